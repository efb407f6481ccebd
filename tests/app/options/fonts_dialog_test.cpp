// The Set Default Fonts dialog and the reformatting of a selection with the
// chosen fonts.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "app/options/default_fonts.h"
#include "app/options/fonts_dialog.h"
#include "settings/memory_settings_store.h"
#include "richtext/memory_editor.h"

namespace pexira {
namespace {

// Tests four things: splitting installed font names into Malayalam and English lists, how the Set
// Default Fonts dialog loads and saves its four settings, its Defaults, OK and Cancel buttons, and
// applyDefaultFonts on an editor selection. The dialog tests share a fixture that builds the
// dialog from an in-memory settings store. Tests must fill that store before open(), because the
// dialog reads it when it is built. The editor test checks each character's format and the undo
// history after each selection case.
TEST(FontFamilies, SplitByTheirFirstThreeLettersUpperCased) {
    const FontFamilies split = splitFontFamilies(
        {"Times New Roman", "ml-x", "ML-Pexira", "Ml-Old", "MLX", "Arial", QString("Cut") + QChar(0) + "here", "ML"});
    // Only names whose first three characters upper-case to "ML-" count as Malayalam, whatever
    // their case, and each list is sorted ignoring case.
    EXPECT_EQ(split.malayalam, (QStringList{"Ml-Old", "ML-Pexira", "ml-x"}));
    // "MLX" and "ML" lack the hyphen, so they stay English, and the name with an embedded NUL is
    // cut at it to "Cut".
    EXPECT_EQ(split.english, (QStringList{"Arial", "Cut", "ML", "MLX", "Times New Roman"}));
}

class FontsDialogTest : public ::testing::Test {
protected:
    void open() {
        dialog = std::make_unique<FontsDialog>(QStringList{"ML-Pexira", "ML-Other", "Arial", "Times New Roman"},
                                               settings, false);
        dialog->show();
    }
    QComboBox* list(const char* name) { return dialog->findChild<QComboBox*>(name); }
    void click(const char* name) { QTest::mouseClick(dialog->findChild<QPushButton*>(name), Qt::LeftButton); }

    MemorySettingsStore settings;
    std::unique_ptr<FontsDialog> dialog;
};

TEST_F(FontsDialogTest, ShowsTheStoredFontsEvenWhenNotInstalled) {
    settings.write("Font", "ML-Gone");
    settings.write("FontSizeE", "11");
    open();
    EXPECT_EQ(dialog->windowTitle(), "Set Default Fonts");
    EXPECT_EQ(list("cmbMlFont")->currentText(), "ML-Gone");
    // With no stored FontE or FontSize, the dialog falls back to Times New Roman and 12.
    EXPECT_EQ(list("cmbEnFont")->currentText(), "Times New Roman");
    EXPECT_EQ(list("cmbMlSize")->currentText(), "12");
    EXPECT_EQ(list("cmbEnSize")->currentText(), "11");
    click("cmdOk");
    // OK writes all four keys, including the shown fallbacks that were never stored.
    EXPECT_EQ(settings.read("Font", "?"), "ML-Gone");
    EXPECT_EQ(settings.read("FontE", "?"), "Times New Roman");
    EXPECT_EQ(settings.read("FontSize", "?"), "12");
    EXPECT_EQ(settings.read("FontSizeE", "?"), "11");
}

TEST_F(FontsDialogTest, DefaultsChooseTheDisplayFontAndOkReturnsTheChoice) {
    settings.write("Font", "ML-Other");
    settings.write("FontE", "Arial");
    settings.write("FontSize", "30");
    open();
    click("cmdDefaults");
    EXPECT_EQ(list("cmbMlFont")->currentText(), "ML-Pexira");
    EXPECT_EQ(list("cmbEnFont")->currentText(), "Times New Roman");
    EXPECT_EQ(list("cmbMlSize")->currentText(), "12");
    EXPECT_EQ(list("cmbEnSize")->currentText(), "10");
    // Defaults only resets the combo boxes; the store keeps the old value until OK is clicked.
    EXPECT_EQ(settings.read("Font", "?"), "ML-Other");
    list("cmbEnSize")->setCurrentText("18");
    click("cmdOk");
    const TypingFonts chosen = dialog->chosen();
    EXPECT_EQ(chosen.malayalam.name, u"ML-Pexira");
    EXPECT_EQ(chosen.malayalam.pointSize, 12);
    EXPECT_EQ(chosen.english.name, u"Times New Roman");
    EXPECT_EQ(chosen.english.pointSize, 18);
}

TEST_F(FontsDialogTest, CancelWritesNothing) {
    open();
    list("cmbMlFont")->setCurrentText("ML-Other");
    click("cmdCancel");
    // Cancel leaves the store with no keys at all, not even defaults.
    EXPECT_EQ(settings.size(), 0);
}

TEST(ApplyDefaultFonts, GivesEachRunItsLanguagesFontAsOneStep) {
    const CharFormat ml{u"ML-Old", 20, true, false, false, false, 0};
    const CharFormat en{u"Arial", 9, false, true, false, false, 0x112233};
    const TypingFonts fonts{{u"ML-Pexira", 14}, {u"Times New Roman", 11}};
    struct Case {
        std::size_t start, length;
        bool changes;
    };
    // The first five characters use one format and the last five use the other; {2, 5} spans both
    // runs, while the single-character and empty selections are expected to return false and
    // change nothing.
    for (const Case c : {Case{0, 10, true}, Case{2, 5, true}, Case{3, 1, false}, Case{4, 0, false}}) {
        // The trace shows start * 100 + length, so {2, 5} is reported as 205.
        SCOPED_TRACE(c.start * 100 + c.length);
        MemoryEditor editor;
        RichText text;
        text.append(u"ABCDE", ml);
        text.append(u"abcde", en);
        editor.replaceRange(0, 0, text);
        // Clearing the undo history here leaves only applyDefaultFonts' own work on it, so one
        // undo must empty it.
        editor.clearUndo();
        editor.setSelection(c.start, c.length);
        EXPECT_EQ(applyDefaultFonts(editor, fonts), c.changes);
        for (std::size_t i = 0; i < 10; ++i) {
            // For {2, 5}, characters 2 to 6 get the new fonts: for example character 4 becomes
            // ML-Pexira 14 and character 5 becomes Times New Roman 11.
            const bool inside = c.changes && i >= c.start && i < c.start + c.length;
            const CharFormat& was = i < 5 ? ml : en;
            const CharFormat now = editor.formatAt(i);
            const ModeFont& font = i < 5 ? fonts.malayalam : fonts.english;
            EXPECT_EQ(now.fontName, inside ? font.name : was.fontName) << i;
            EXPECT_EQ(now.pointSize, inside ? font.pointSize : was.pointSize) << i;
            // Only font and size change.
            EXPECT_EQ(now.bold, was.bold);
            EXPECT_EQ(now.color, was.color);
        }
        if (!c.changes) continue;
        // After a change the selection collapses to a caret at its old end.
        EXPECT_EQ(editor.selectionStart(), c.start + c.length);
        EXPECT_EQ(editor.selectionLength(), 0u);
        editor.undo();
        // A single undo restores both runs, so the change across two languages was recorded as one
        // step.
        EXPECT_FALSE(editor.canUndo());
        EXPECT_EQ(editor.formatAt(4), ml);
        EXPECT_EQ(editor.formatAt(5), en);
    }
}

}  // namespace
}  // namespace pexira
