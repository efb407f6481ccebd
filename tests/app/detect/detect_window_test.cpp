// Convert > Paste from... "0. Detect..." in the window, under the offscreen
// platform: the real clipboard, the real dialog answered by the test, and the
// paste of the chosen member compared with that member's own entry.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

#include "app/detect/detect_dialog.h"
#include "app/documents/document_clipboard.h"
#include "app/main_window.h"
#include "settings/memory_settings_store.h"
#include "settings/settings_catalogue.h"
#include "../../detect/sample_texts.h"
#include "../scripted_dialogs.h"

namespace pexira {
namespace {

class DetectWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // The display font is stored before the window is built and loaded, so the window starts
        // from this value rather than from the catalogue's default.
        settings::write(store, settings::keys::Font, QStringLiteral("ML-Test"));
        auto d = std::make_unique<ScriptedDialogs>();
        // A raw pointer is kept before ownership moves into the window, so tests can still read
        // the messages the scripted dialogs recorded, as EnglishIsNoEncoding does.
        dialogs = d.get();
        window = std::make_unique<MainWindow>(store, std::move(d));
        window->load();
        window->show();
        window->editor().setRichText(RichText::plain(u"one ", CharFormat{}));
        // The caret goes after the four characters of "one ", so a paste lands after that text.
        window->editor().setSelection(4, 0);
        // With the undo history empty, the paste is the only undoable step, and the single undo()
        // in pastedWith() takes the editor back to "one ".
        window->editor().clearUndo();
    }

    // Chooses Detect with `answer` run on the dialog once it shows; returns
    // the rows it showed.
    QStringList detect(const std::function<void(DetectDialog&)>& answer) {
        QStringList rows;
        // The modal dialog runs its own event loop inside trigger() below. This zero-delay timer
        // fires within that loop, finds the dialog as the active modal widget, records its rows in
        // order and hands the dialog to `answer`.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<DetectDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            for (int i = 0; i < dialog->list().topLevelItemCount(); ++i) {
                rows << dialog->list().topLevelItem(i)->text(0);
            }
            answer(*dialog);
        });
        window->refresh();
        QAction* action = window->action("pasteDetect");
        // EXPECT rather than ASSERT, so a missing or disabled action is reported and the rows
        // gathered so far are still returned.
        EXPECT_TRUE(action && action->isEnabled());
        if (action) action->trigger();
        return rows;
    }

    // The document after pasting the clipboard with the entry `id` instead.
    RichText pastedWith(std::string_view id) {
        // Undo removes the detected paste. The entry `id` then pastes the same clipboard into the
        // same "one " document, so the result can be compared with what Detect produced.
        window->editor().undo();
        window->action(id)->trigger();
        return window->editor().richText();
    }

    MemorySettingsStore store;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<MainWindow> window;
};

// The same sample Malayalam text, converted to ML-TT and then copied to the named member's
// encoding, as another program would leave it on the clipboard.
MlText copiedTo(std::string_view target) {
    return test::copiedTo(*copyToMemberByCliName(target), test::mlttOf(test::malayalamText(300, 42)));
}

TEST_F(DetectWindow, IsTheFirstEntryOfPasteFrom) {
    const auto* menu = window->findChild<QMenu*>(QStringLiteral("convertPasteFrom"));
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> entries = menu->actions();
    ASSERT_FALSE(entries.isEmpty());
    EXPECT_EQ(entries.front()->objectName(), "pasteDetect");
    EXPECT_EQ(entries.front()->text(), "&0. Detect...");
}

TEST_F(DetectWindow, PastesWithTheBestAsItsOwnEntryDoes) {
    clipboard::putPlainText(copiedTo("mlw"));
    const QStringList rows = detect([](DetectDialog& d) {
        EXPECT_EQ(d.chosen(), 0);
        d.accept();
    });
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.front(), "9. MLW-TTRevathi");
    const RichText detected = window->editor().richText();
    // The size check keeps an empty or near-empty paste from passing the comparison below.
    EXPECT_GT(detected.size(), 100u);
    EXPECT_TRUE(window->document().modified);
    EXPECT_EQ(pastedWith("paste9"), detected);
}

TEST_F(DetectWindow, PastesWithTheRowTheUserChooses) {
    clipboard::putPlainText(copiedTo("mlw"));
    QString second;
    const QStringList rows = detect([&](DetectDialog& d) {
        ASSERT_GE(d.list().topLevelItemCount(), 2);
        d.list().setCurrentItem(d.list().topLevelItem(1));
        second = d.list().topLevelItem(1)->text(0);
        d.accept();
    });
    // The number before the first '.' names the Paste from entry. For example, a row "10.
    // MLB-TTRevathi" gives 10 and the action "paste10".
    const int entry = second.section('.', 0, 0).toInt();
    ASSERT_GE(entry, 6) << second.toStdString();
    const RichText detected = window->editor().richText();
    EXPECT_EQ(pastedWith("paste" + std::to_string(entry)), detected);
}

TEST_F(DetectWindow, CancelPastesNothing) {
    clipboard::putPlainText(copiedTo("manorama"));
    const RichText before = window->editor().richText();
    detect([](DetectDialog& d) { d.reject(); });
    EXPECT_EQ(window->editor().richText(), before);
    EXPECT_FALSE(window->document().modified);
}

TEST_F(DetectWindow, UnicodeMalayalamPastesAsUnicode) {
    const std::u16string unicode = test::malayalamText(200, 8);
    QGuiApplication::clipboard()->setText(QString::fromStdU16String(unicode));
    const QStringList rows = detect([](DetectDialog& d) { d.accept(); });
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.front(), "1. Unicode");
    EXPECT_EQ(pastedWith("pasteUnicode"), window->editor().richText());
}

// The action is triggered directly, without detect(), because no dialog is expected: only the one
// message, with the editor still holding "one ".
TEST_F(DetectWindow, EnglishIsNoEncoding) {
    clipboard::putPlainText(u"The committee met on Tuesday to discuss the budget for the coming year.");
    window->refresh();
    window->action("pasteDetect")->trigger();
    ASSERT_EQ(dialogs->messages.size(), 1);
    EXPECT_EQ(dialogs->messages.front(), "Pexira!: No Malayalam encoding recognised in the text on the clipboard.");
    EXPECT_EQ(window->editor().richText().text(), u"one ");
}

}  // namespace
}  // namespace pexira
