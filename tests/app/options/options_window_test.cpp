// Format > Set Font and Tools > Options in the main window, driven through
// the menu entries with the modal dialogs answered as they open.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "app/editor_widget.h"
#include "app/main_window.h"
#include "app/options/fonts_dialog.h"
#include "app/options/options_dialog.h"
#include "settings/memory_settings_store.h"
#include "tests/app/scripted_dialogs.h"

namespace pexira {
namespace {

// The main window gets its own scripted dialogs. Focus goes to the editor so that typed keys reach
// it.
class OptionsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<MainWindow>(settings, std::make_unique<ScriptedDialogs>());
        window->load();
        window->show();
        window->editorWidget().setFocus();
    }
    // Triggers the entry and hands the modal dialog it opens to `answer`.
    template <typename Dialog>
    bool answer(const char* id, const std::function<void(Dialog&)>& answer) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* shown = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (!shown) return;
            seen = true;
            answer(*shown);
            if (shown->isVisible()) shown->reject();
        });
        window->action(id)->trigger();
        return seen;
    }

    MemorySettingsStore settings;
    std::unique_ptr<MainWindow> window;
};

// The text is "kdk", then Caps Lock, then "ab". The flags are cleared so the test can see Set Font
// raise them again. With everything selected and size 24 chosen, only the Malayalam-font text is
// reformatted: position 0 becomes ML-Pexira 24, while the last character stays Times New Roman 10.
// The caret then sits at the end with nothing selected.
TEST_F(OptionsWindowTest, SetFontReformatsTheSelectionAndMarksTheDocument) {
    QTest::keyClicks(&window->editorWidget(), "kdk");
    QTest::keyClick(&window->editorWidget(), Qt::Key_CapsLock);
    QTest::keyClicks(&window->editorWidget(), "ab");
    const std::size_t length = window->editor().length();
    ASSERT_GE(length, 3u);
    window->document().modified = window->document().backupPending = false;
    window->editor().setSelection(0, window->editor().length());
    ASSERT_TRUE(window->action("formatSetFont")->isEnabled());
    EXPECT_EQ(window->action("formatSetFont")->shortcut(), QKeySequence("Ctrl+T"));
    ASSERT_TRUE(answer<FontsDialog>("formatSetFont", [](FontsDialog& d) {
        d.findChild<QComboBox*>("cmbMlSize")->setCurrentText("24");
        QTest::mouseClick(d.findChild<QPushButton*>("cmdOk"), Qt::LeftButton);
    }));
    EXPECT_EQ(settings.read("FontSize", "?"), "24");
    EXPECT_EQ(window->engine().fonts().malayalam.pointSize, 24);
    EXPECT_EQ(window->editor().formatAt(0).pointSize, 24);
    EXPECT_EQ(window->editor().formatAt(0).fontName, u"ML-Pexira");
    EXPECT_EQ(window->editor().formatAt(length - 1).fontName, u"Times New Roman");
    EXPECT_EQ(window->editor().formatAt(length - 1).pointSize, 10);
    EXPECT_EQ(window->editor().selectionLength(), 0u);
    EXPECT_EQ(window->editor().selectionStart(), window->editor().length());
    EXPECT_TRUE(window->document().modified);
    EXPECT_TRUE(window->document().backupPending);
}

// Autoformat is a toggle: the first trigger disables Set Font and the second enables it again.
TEST_F(OptionsWindowTest, SetFontIsOffWhileAutoformatIsOn) {
    window->action("formatAutoformat")->trigger();
    EXPECT_FALSE(window->action("formatSetFont")->isEnabled());
    window->action("formatAutoformat")->trigger();
    EXPECT_TRUE(window->action("formatSetFont")->isEnabled());
}

// Clicking Enable inside the open dialog stops the window's backup timer at once. The stored "0"
// stays even though answer() then rejects the dialog.
TEST_F(OptionsWindowTest, OptionsEnableStartsAndStopsTheBackupTimer) {
    settings.write("AutoBackup", "1");
    ASSERT_TRUE(answer<OptionsDialog>("toolsOptions", [&](OptionsDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Options");
        EXPECT_TRUE(window->autoBackupTimer().isActive());
        d.findChild<QCheckBox*>("chkEnable")->click();
        EXPECT_FALSE(window->autoBackupTimer().isActive());
    }));
    EXPECT_EQ(settings.read("AutoBackup", "?"), "0");
}

}  // namespace
}  // namespace pexira

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
