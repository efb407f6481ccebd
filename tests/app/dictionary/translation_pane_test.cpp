// The translation pane in the main window: the toggles, Paste to translate
// (F7) and a double-click on a word.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include "app/dictionary/dictionary_menu.h"
#include "app/dictionary/dictionary_dialog.h"
#include "app/editor_widget.h"
#include "app/main_window.h"
#include "settings/memory_settings_store.h"
#include "tests/app/scripted_dialogs.h"
#include "tests/dictionary/dictionary_fixtures.h"

namespace pexira {
namespace {

// Builds a two-word dictionary in a temporary folder, then a shown, active main window that owns
// the ScriptedDialogs and uses that dictionary.
class TranslationPaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("engmal.db"));
        // Rows are tab-separated: a word, then its meanings. "water" has two meanings, which the
        // double-click test counts.
        testing::importList(path, "water\tവെള്ളം\tജലം\nis\tആകുന്നു\n");
        // The window takes ownership; `dialogs` keeps a raw pointer that stays valid as long as
        // `window` lives.
        auto d = std::make_unique<ScriptedDialogs>();
        dialogs = d.get();
        window = std::make_unique<MainWindow>(settings, std::move(d));
        window->load();
        window->show();
        window->activateWindow();
        // press() sends keys to the focus widget, so the window must be active and the editor
        // focused before a test presses F7.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->editorWidget().setFocus();
        // The dictionary commands are found as a child of the window and pointed at the test
        // database.
        commands = window->findChild<DictionaryCommands*>();
        ASSERT_NE(commands, nullptr);
        commands->setDatabasePath(path);
        pane = window->findChild<QTextEdit*>(QStringLiteral("RTB_English"));
        frame = window->findChild<QGroupBox*>();
    }
    // A key as the keyboard sends it: to the widget with the focus.
    void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    // Double-clicks the pane's text at `position` and returns the meanings
    // the dictionary showed, or nothing when no dictionary opened.
    std::optional<QStringList> doubleClickAt(int position) {
        QTextCursor c(pane->document());
        c.setPosition(position);
        // One pixel right of the centre of the cursor rectangle at `position` lands on the
        // character after that position.
        const QPoint at = pane->cursorRect(c).center() + QPoint(1, 0);
        std::optional<QStringList> shown;
        // The dictionary opens as a modal dialog, and mouseDClick does not return while it runs. A
        // 10 ms timer polls from inside that modal loop, takes the meanings, and rejects the
        // dialog so the click can return.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* d = qobject_cast<DictionaryDialog*>(QApplication::activeModalWidget())) {
                if (d->meanings().isEmpty()) return;  // the hand-over has not run yet
                shown = d->meanings();
                d->reject();
            }
        });
        poll.start(10);
        QTest::mouseDClick(pane->viewport(), Qt::LeftButton, {}, at);
        // 300 ms leaves time for the dialog to open, be filled and be rejected; if no dialog
        // opened, `shown` stays empty.
        QTest::qWait(300);
        return shown;
    }

    // Declared before `window`, so the database folder and settings are destroyed after the window
    // that uses them.
    QTemporaryDir dir;
    MemorySettingsStore settings;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<MainWindow> window;
    DictionaryCommands* commands = nullptr;
    QTextEdit* pane = nullptr;
    QGroupBox* frame = nullptr;
};

// Horizontal and vertical are exclusive, yet both can be off: triggering the checked vertical
// again unchecks it, which hides the frame and the Paste to translate action.
TEST_F(TranslationPaneTest, TogglesShowThePaneAndPasteToTranslate) {
    QAction* horizontal = window->action("translationHorizontal");
    QAction* vertical = window->action("translationVertical");
    QAction* paste = window->action("editPasteTranslate");
    EXPECT_FALSE(paste->isVisible());
    horizontal->trigger();
    EXPECT_TRUE(horizontal->isChecked());
    EXPECT_TRUE(paste->isVisible());
    EXPECT_TRUE(frame->isVisible());
    vertical->trigger();
    EXPECT_FALSE(horizontal->isChecked());
    EXPECT_TRUE(vertical->isChecked());
    EXPECT_TRUE(paste->isVisible());
    vertical->trigger();
    EXPECT_FALSE(vertical->isChecked());
    EXPECT_FALSE(paste->isVisible());
    EXPECT_FALSE(frame->isVisible());
}

// The clipboard offers both plain text and bold HTML. F7 does nothing while the pane is hidden;
// once the pane shows, only the plain text is pasted, so the first fragment is not bold.
TEST_F(TranslationPaneTest, F7PastesPlainTextOnlyWhileThePaneShows) {
    auto* mime = new QMimeData;
    mime->setText(QStringLiteral("The water is cold."));
    mime->setHtml(QStringLiteral("<b>The water is cold.</b>"));
    // The clipboard takes ownership of `mime`.
    QGuiApplication::clipboard()->setMimeData(mime);

    press(Qt::Key_F7);
    EXPECT_TRUE(pane->document()->isEmpty());

    window->action("translationHorizontal")->trigger();
    press(Qt::Key_F7);
    EXPECT_EQ(pane->document()->firstBlock().text(), QStringLiteral("The water is cold."));
    EXPECT_FALSE(pane->document()->firstBlock().begin().fragment().charFormat().font().bold());
}

// Position 11 falls in "is" and position 6 in "water". The short word opens no dictionary and
// hands over no word; "water" opens it with both meanings.
TEST_F(TranslationPaneTest, DoubleClickOnAWordOpensTheDictionaryOnIt) {
    window->action("translationVertical")->trigger();
    pane->setPlainText(QStringLiteral("The water is cold."));
    QTest::qWait(50);

    EXPECT_EQ(doubleClickAt(11), std::nullopt);  // "is": too short
    EXPECT_EQ(commands->handedOverWord(), QString());

    const std::optional<QStringList> water = doubleClickAt(6);
    ASSERT_TRUE(water.has_value());
    EXPECT_EQ(water->size(), 2);
    EXPECT_EQ(commands->handedOverWord(), QStringLiteral("water"));

    // The handed-over word stays: Tools > Dictionary looks it up again.
    std::optional<QStringList> again;
    // Tools > Dictionary also opens a modal dialog, so a single-shot timer inside its loop reads
    // the meanings and closes it before trigger() returns.
    QTimer::singleShot(100, [&] {
        if (auto* d = qobject_cast<DictionaryDialog*>(QApplication::activeModalWidget())) {
            again = d->meanings();
            d->reject();
        }
    });
    window->action("toolsDictionary")->trigger();
    EXPECT_EQ(again, water);
}

// Opens the dictionary once with Always on top off and once with it on; the dialog's stay-on-top
// flag must follow the toggle each time.
TEST_F(TranslationPaneTest, TheDictionaryStaysOnTopWithTheWindow) {
    for (const bool onTop : {false, true}) {
        if (onTop) window->action("toolsAlwaysOnTop")->trigger();
        ASSERT_EQ(window->action("toolsAlwaysOnTop")->isChecked(), onTop);
        std::optional<bool> topmost;
        QTimer::singleShot(100, [&] {
            if (auto* d = qobject_cast<DictionaryDialog*>(QApplication::activeModalWidget())) {
                topmost = d->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
                d->reject();
            }
        });
        window->action("toolsDictionary")->trigger();
        EXPECT_EQ(topmost, onTop);
    }
}

}  // namespace
}  // namespace pexira

// QApplication must exist before MainWindow and the other widgets are made.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
