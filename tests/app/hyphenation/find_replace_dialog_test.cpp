// The Find & Replace dialog driven as a user drives it, on the Qt editor, with
// its questions and messages answered here; and the "Auto Hyphen" toggle.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>

#include <memory>
#include <vector>

#include "app/dialogs.h"
#include "app/hyphenation/auto_hyphen.h"
#include "app/hyphenation/find_replace_dialog.h"
#include "qtdocument/qt_editor.h"
#include "settings/memory_settings_store.h"
#include "richtext/progress.h"

namespace pexira {
namespace {

const CharFormat kMl{u"ML-Pexira", 12.0, false, false, false, false, 0};
const CharFormat kEn{u"Times New Roman", 10.0, false, false, false, false, 0};

// Records every message; the dialog must ask nothing else.
class RecordingDialogs final : public Dialogs {
public:
    void information(const QString& text, const QString& title) override { messages.push_back(title + ": " + text); }
    void warning(const QString& title, const QString& text) override { messages.push_back(title + ": " + text); }
    void error(const QString& title, const QString& text) override { messages.push_back(title + ": " + text); }
    std::optional<QString> inputText(const QString& title, const QString& prompt, const QString&) override {
        ADD_FAILURE() << "unexpected input box " << title.toStdString() << ": " << prompt.toStdString();
        return std::nullopt;
    }
    Answer askYesNoCancel(const QString& text) override {
        ADD_FAILURE() << "unexpected question " << text.toStdString();
        return Answer::Cancel;
    }
    bool askYesNo(const QString& title, const QString& text) override {
        ADD_FAILURE() << "unexpected question " << title.toStdString() << ": " << text.toStdString();
        return false;
    }
    QString openFileName(const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&) override { return {}; }
    QString saveFileNameWithFilter(const QString&, const QStringList&, int&) override { return {}; }

    std::vector<QString> messages;
};

class FindReplaceDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        edit = std::make_unique<QTextEdit>();
        editor = std::make_unique<QtEditor>(*edit);
        editor->setBaseFont(BaseFont{u"ML-Pexira", 12.0, false, false});
        dialog = new FindReplaceDialog(*editor, dialogs, edit.get(), &progress);
        dialog->setConfirm([this](const QString& title, const QString& text) {
            questions.push_back(title + ": " + text);
            return answer;
        });
        QObject::connect(dialog, &FindReplaceDialog::documentChanged, [this] { ++changes; });
        dialog->show();
    }
    void TearDown() override {
        delete dialog.data();
        editor.reset();
        edit.reset();
    }

    template <typename T>
    T* child(const char* name) {
        T* found = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLineEdit* findBox() { return child<QLineEdit>("txtFind"); }
    QLineEdit* replaceBox() { return child<QLineEdit>("txtReplace"); }
    void click(const char* name) { child<QPushButton>(name)->click(); }
    bool replaceEnabled() { return child<QPushButton>("cmdReplace")->isEnabled(); }
    void typeFind(const QString& text) {
        findBox()->setText(text);
        findBox()->setCursorPosition(int(text.size()));
    }
    std::pair<std::size_t, std::size_t> selection() const {
        return {editor->selectionStart(), editor->selectionLength()};
    }

    std::unique_ptr<QTextEdit> edit;
    std::unique_ptr<QtEditor> editor;
    RecordingDialogs dialogs;
    SilentProgress progress;
    QPointer<FindReplaceDialog> dialog;
    std::vector<QString> questions;
    bool answer = true;
    int changes = 0;
};

using Selection = std::pair<std::size_t, std::size_t>;

TEST_F(FindReplaceDialogTest, ShowsItsControlsAsTheyStartOut) {
    EXPECT_EQ(dialog->windowTitle(), "Find & Replace");
    EXPECT_FALSE(dialog->isModal());
    EXPECT_FALSE(dialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    QStringList labels;
    for (const QLabel* label : dialog->findChildren<QLabel*>()) labels << label->text();
    EXPECT_TRUE(labels.contains("F&ind What:"));
    EXPECT_TRUE(labels.contains("R&eplace"));
    const std::pair<const char*, const char*> buttons[] = {
        {"cmdFind", "&Find"}, {"cmdReplace", "&Replace"}, {"cmdReplaceAll", "Replace &All"}, {"cmdClose", "&Close"}};
    for (const auto& [name, caption] : buttons) EXPECT_EQ(child<QPushButton>(name)->text(), caption);
    EXPECT_FALSE(replaceEnabled());
    EXPECT_TRUE(child<QPushButton>("cmdReplaceAll")->isEnabled());
    EXPECT_EQ(child<QCheckBox>("Check1")->text(), "&Whole Word Only");
    EXPECT_FALSE(child<QCheckBox>("Check1")->isChecked());
    EXPECT_EQ(child<QCheckBox>("Check2")->text(), "Case &Sensitive");
    EXPECT_TRUE(child<QCheckBox>("Check2")->isChecked());
    EXPECT_TRUE(child<QCheckBox>("Check2")->isHidden());
    for (QLineEdit* box : {findBox(), replaceBox()}) {
        EXPECT_EQ(box->font().family(), "ML-Pexira");
        EXPECT_EQ(box->font().pointSizeF(), 11.25);
    }
    EXPECT_EQ(dialog->state().lastMatch(), -1);

    dialog->hide();
    dialog->setStaysOnTop(true);
    EXPECT_TRUE(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(FindReplaceDialogTest, FindWalksTheMatchesReportsTheMissAndStartsAgain) {
    editor->setRichText(RichText::plain(u"I-am I-am", kMl));
    typeFind("Iam");
    click("cmdFind");
    EXPECT_EQ(selection(), Selection(0, 4)) << "the match with its mark";
    EXPECT_TRUE(replaceEnabled());
    click("cmdFind");
    EXPECT_EQ(selection(), Selection(5, 4));
    EXPECT_TRUE(dialogs.messages.empty());
    click("cmdFind");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0], "Pexira!: Text Not Found!");
    EXPECT_FALSE(replaceEnabled());
    click("cmdFind");
    EXPECT_EQ(selection(), Selection(0, 4));
    EXPECT_TRUE(replaceEnabled());
}

TEST_F(FindReplaceDialogTest, FindGivesTheSearchTextAtMostOneMarkPerClick) {
    editor->setRichText(RichText::plain(u"IaI-aIa-IaIa", kMl));
    typeFind("IaIaIaIaIa");
    click("cmdFind");
    EXPECT_EQ(findBox()->text(), "IaIaIa-IaIa");
    EXPECT_EQ(findBox()->cursorPosition(), 11);
    EXPECT_EQ(selection(), Selection(0, 12));
    click("cmdFind");
    EXPECT_EQ(findBox()->text(), "IaIaIa-IaIa");
}

TEST_F(FindReplaceDialogTest, WholeWordOnlyTakesMarksAndLigaturesAsPartsOfTheWord) {
    // "I¡-am": KA, the KA-KA ligature, a mark, MA, the AA sign.
    editor->setRichText(RichText::plain(u"I\u00A1-amw I\u00A1-am.", kMl));
    child<QCheckBox>("Check1")->setChecked(true);
    typeFind("am");
    click("cmdFind");
    EXPECT_EQ(dialogs.messages.size(), 1u) << "after a mark is inside a word";
    typeFind(QString::fromUtf16(u"I\u00A1am"));
    click("cmdFind");
    EXPECT_EQ(selection(), Selection(7, 5));
}

TEST_F(FindReplaceDialogTest, CaseIsAlwaysMatched) {
    editor->setRichText(RichText::plain(u"A", kMl));
    typeFind("a");
    click("cmdFind");
    EXPECT_EQ(dialogs.messages.size(), 1u) << "MA found the vowel A";
}

TEST_F(FindReplaceDialogTest, ReplaceAsksFirstAndReplacesTheSelectionInItsFormat) {
    CharFormat bold = kMl;
    bold.bold = true;
    RichText doc = RichText::plain(u"Ia ", kMl);
    doc.append(u"I-am", bold);
    editor->setRichText(doc);
    typeFind("Iam");
    replaceBox()->setText("X");
    click("cmdFind");
    ASSERT_EQ(selection(), Selection(3, 4));

    answer = false;
    click("cmdReplace");
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "Confirm Replace: Replace Selected text?");
    EXPECT_EQ(editor->plainText(), u"Ia I-am");
    EXPECT_EQ(changes, 0);

    answer = true;
    click("cmdReplace");
    EXPECT_EQ(editor->plainText(), u"Ia X");
    EXPECT_TRUE(editor->formatAt(3).bold);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(replaceEnabled());
    EXPECT_EQ(dialog->state().lastMatch(), 3);
}

TEST_F(FindReplaceDialogTest, ReplaceAllReplacesEveryOccurrenceAtOnce) {
    RichText doc = RichText::plain(u"I-am sI-am ", kMl);
    doc.append(u"Iam", kEn);
    editor->setRichText(doc);
    typeFind("Iam");
    click("cmdFind");
    child<QCheckBox>("Check1")->setChecked(true);  // not asked for by Replace All
    replaceBox()->setText("X");
    click("cmdReplaceAll");
    EXPECT_EQ(editor->plainText(), u"X sX X");
    EXPECT_EQ(editor->formatAt(5).fontName, u"Times New Roman");
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(dialog->state().lastMatch(), 0);
    editor->undo();
    EXPECT_EQ(editor->plainText(), u"I-am sI-am Iam");

    typeFind("zz");
    click("cmdReplaceAll");
    EXPECT_EQ(changes, 1);
}

TEST_F(FindReplaceDialogTest, TheBoxesHoldCode0xADAsTheEditorDoes) {
    editor->setRichText(RichText::plain(u"Ia\u00ADm", kMl));
    typeFind(QString::fromUtf16(u"a\u00ADm"));
    EXPECT_EQ(findBox()->text(), QString::fromUtf16(u"a\uF0ADm")) << "U+00AD is drawn as nothing";
    click("cmdFind");
    EXPECT_EQ(selection(), Selection(1, 3));
}

TEST_F(FindReplaceDialogTest, NothingHappensWhileALongCommandRuns) {
    editor->setRichText(RichText::plain(u"Iam Iam", kMl));
    editor->setSelection(7, 0);
    typeFind("Iam");
    replaceBox()->setText("X");
    progress.begin(u"Please wait.... Rehyphenating Text");
    click("cmdFind");
    click("cmdReplace");
    click("cmdReplaceAll");
    progress.finish(u"");
    EXPECT_EQ(editor->plainText(), u"Iam Iam");
    EXPECT_EQ(selection(), Selection(7, 0));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(questions.empty());
    click("cmdFind");
    EXPECT_EQ(selection(), Selection(0, 3));
}

TEST_F(FindReplaceDialogTest, EscAndCloseUnloadTheDialog) {
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(findBox(), &esc);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());

    dialog = new FindReplaceDialog(*editor, dialogs, edit.get(), &progress);
    dialog->show();
    EXPECT_EQ(dialog->state().lastMatch(), -1);
    click("cmdClose");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
}

TEST(AutoHyphen, TogglesSavesAndNamesTheState) {
    MemorySettingsStore store;
    EXPECT_FALSE(toggleAutoHyphen(true, store));
    EXPECT_EQ(store.read("Hyphenation", "?"), "Off");
    EXPECT_TRUE(toggleAutoHyphen(false, store));
    EXPECT_EQ(store.read("Hyphenation", "?"), "On");
    EXPECT_EQ(hyphenationStatusText(true), "Hyphenation: On");
    EXPECT_EQ(hyphenationStatusText(false), "Hyphenation: Off");
}

}  // namespace
}  // namespace pexira

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
