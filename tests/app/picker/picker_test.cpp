// The character picker: every button clicked on the Qt editor, the edge cases
// of Backspace, Enter and a selection, and Tools > Character Picker.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QImage>
#include <QScreen>
#include <QTextEdit>
#include <QWindow>

#include <map>

#include "app/main_window.h"
#include "app/picker/chart_picture.h"
#include "app/picker/chart_window.h"
#include "app/picker/keyboard_chart.h"
#include "app/picker/picker_window.h"
#include "qtdocument/qt_document.h"
#include "qtdocument/qt_editor.h"
#include "settings/memory_settings_store.h"
#include "tests/app/scripted_dialogs.h"
#include "input/key_table.h"
#include "text/mltext.h"

namespace pexira {
namespace {

// The font returned by the picker's callback; every glyph a click types must carry it.
const ModeFont kMl{u"ML-Pexira", 14};
// The picker's caption, which no click changes.
const QString kPickerCaption = QStringLiteral("Malayalam Character Picker");
// The format of English text placed before a click, checked afterwards to show it was not changed.
const CharFormat kEn{u"Times New Roman", 10.0, false, false, false, false, 0};

// Builds text one byte code at a time through charOfCode.
MlText codes(std::initializer_list<int> list) {
    MlText text;
    for (int c : list) text += charOfCode(std::uint8_t(c));
    return text;
}

// What each typing button types, worked out from the rows of the picker as
// ranges of codes.
std::map<int, MlText> expectedOutputs() {
    // Irregular or multi-code buttons are listed one by one, and runs of buttons typing
    // consecutive codes come from the ranges. Button 20 lies in {14, 28, 0x49} and types 0x49 + 20
    // - 14 = 0x4F; button 132 lies in {125, 132, 0xDD} and types 0xE4. Indices 0 to 150 minus 147
    // and 148 give the 149 entries.
    std::map<int, MlText> out{
        {0, codes({0x41})},        {1, codes({0x42})},        {2, codes({0x43})},  {3, codes({0x43, 0x75})},
        {4, codes({0x44})},        {5, codes({0x44, 0x75})},  {6, codes({0x46})},  {7, codes({0x47})},
        {8, codes({0x73, 0x46})},  {9, codes({0x48})},        {10, codes({0x48, 0x6D})},
        {11, codes({0x48, 0x75})}, {12, codes({0x41, 0x77})}, {13, codes({0x41, 0x78})},
        {41, codes({0x65})},       {42, codes({0x68})},       {43, codes({0x69})},
        {44, codes({0x6A})},       {45, codes({0x6B})},       {46, codes({0x6C})}, {47, codes({0x66})},
        {48, codes({0x64})},       {49, codes({0x67})},       {149, codes({0x75})}, {150, codes({0x45})},
        {133, codes({0xC9})},      {138, codes({0xCD})},      {139, codes({0x22})}, {140, codes({0x27})},
        {109, u"."}, {134, u","}, {135, u";"}, {136, u":"}, {137, u"?"}, {145, u"*"}, {146, u" "},
        {141, u"+"}, {142, u"="}, {143, u"("}, {144, u")"},
    };
    const struct {
        int first, last, code;
    } ranges[] = {{14, 28, 0x49}, {29, 40, 0x58}, {50, 64, 0x6D},  {65, 79, 0xA1},
                  {80, 94, 0xB0}, {95, 108, 0xBF}, {110, 124, 0xCE}, {125, 132, 0xDD}};
    for (const auto& r : ranges) {
        for (int i = r.first; i <= r.last; ++i) out[i] = codes({r.code + i - r.first});
    }
    return out;
}

// The QTextEdit is declared before the QtEditor that wraps it, so it is built first and destroyed
// last. changes counts each call of the picker's change callback.
class PickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        editor.setBaseFont(BaseFont{u"Times New Roman", 10, false, false});
        picker = std::make_unique<PickerWindow>(editor, [] { return kMl; }, [this] { ++changes; });
        picker->show();
    }
    // Clearing undo afterwards means a test's undo() reverts only its own clicks.
    void setText(const RichText& text) {
        editor.replaceRange(0, editor.length(), text);
        editor.clearUndo();
    }
    void click(int index) { QTest::mouseClick(picker->button(index), Qt::LeftButton); }
    std::u16string text() const { return editor.textRange(0, editor.length()); }

    QTextEdit edit;
    QtEditor editor{edit};
    std::unique_ptr<PickerWindow> picker;
    int changes = 0;
};

TEST_F(PickerTest, EveryButtonTypesItsCodesAsOneStepAndTheCaptionStays) {
    EXPECT_EQ(picker->windowTitle(), kPickerCaption);
    const std::map<int, MlText> expected = expectedOutputs();
    ASSERT_EQ(expected.size(), 149u);  // all but Backspace and Enter
    for (const auto& [index, output] : expected) {
        SCOPED_TRACE(index);
        setText(RichText());
        click(index);
        EXPECT_EQ(text(), output);
        EXPECT_EQ(editor.formatAt(0).fontName, kMl.name);
        EXPECT_EQ(editor.formatAt(0).pointSize, kMl.pointSize);
        EXPECT_EQ(picker->windowTitle(), kPickerCaption);
        // The caret lands just after the inserted codes, for example at 2 for a two-code button.
        EXPECT_EQ(editor.selectionStart(), output.size());
        editor.undo();
        EXPECT_EQ(text(), u"");
    }
    // One change notification per click, 149 in all.
    EXPECT_EQ(changes, 149);
}

TEST_F(PickerTest, GlyphCaptionsAreDrawnInTheDisplayFont) {
    EXPECT_EQ(picker->button(14)->text(), QString(QChar(0x49)));
    EXPECT_EQ(picker->button(14)->font().family(), "ML-Pexira");
    // 0xAD shows through its stand-in.
    EXPECT_EQ(picker->button(77)->text(), QString(QChar(kSoftHyphenStandIn)));
    EXPECT_EQ(picker->button(147)->text(), "Backspace ");
    EXPECT_EQ(picker->button(148)->text(), "Enter");
    EXPECT_EQ(picker->button(146)->text(), "Space Bar");
    EXPECT_EQ(picker->button(77)->focusPolicy(), Qt::NoFocus);
}

// A selection is not replaced. The glyph goes in after it and "ab" keeps its English format.
TEST_F(PickerTest, TheSelectionStaysAndTheGlyphFollowsIt) {
    setText(RichText::plain(u"ab", kEn));
    editor.setSelection(0, 2);
    click(14);
    EXPECT_EQ(text(), u"ab" + codes({0x49}));
    EXPECT_EQ(editor.formatAt(0), kEn);
    EXPECT_EQ(editor.formatAt(2).fontName, kMl.name);
    editor.undo();
    EXPECT_EQ(text(), u"ab");
}

// Button 56 types 0x73, from the range starting at 50 with code 0x6D. The picker stores codes in
// click order and does not move the sign after the letter.
TEST_F(PickerTest, NoReorderingTheESignGoesFirst) {
    setText(RichText());
    click(56);
    click(14);
    EXPECT_EQ(text(), codes({0x73, 0x49}));
}

// Backspace at the start deletes nothing but still counts as a change. With the caret at 3, after
// the "\r\n" pair, one click removes both characters, leaving "ab".
TEST_F(PickerTest, BackspaceDeletesBeforeTheCaretAndNothingAtTheStart) {
    setText(RichText::plain(u"IJ", kEn));
    editor.setSelection(0, 0);
    click(147);
    EXPECT_EQ(text(), u"IJ");
    EXPECT_EQ(picker->windowTitle(), kPickerCaption);
    EXPECT_EQ(changes, 1);

    editor.setSelection(2, 0);
    click(147);
    EXPECT_EQ(text(), u"I");
    setText(RichText::plain(u"a\r\nb", kEn));
    editor.setSelection(3, 0);
    click(147);
    EXPECT_EQ(text(), u"ab");
}

// Enter replaces the selected "ab" with "\r\n" as a single undo step.
TEST_F(PickerTest, EnterReplacesTheSelectionByALineBreak) {
    setText(RichText::plain(u"xaby", kEn));
    editor.setSelection(1, 2);
    click(148);
    EXPECT_EQ(text(), u"x\r\ny");
    EXPECT_EQ(picker->windowTitle(), kPickerCaption);
    editor.undo();
    EXPECT_EQ(text(), u"xaby");
}

TEST(PickerMenu, CtrlKOpensTheTopmostPickerAndMaximisesTheWindow) {
    MemorySettingsStore settings;
    MainWindow window(settings, std::make_unique<ScriptedDialogs>());
    window.load();
    window.show();
    QAction* entry = window.action("toolsPicker");
    ASSERT_TRUE(entry->isEnabled());
    EXPECT_EQ(entry->shortcut(), QKeySequence("Ctrl+K"));
    entry->trigger();
    auto* picker = window.findChild<PickerWindow*>();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->isVisible());
    EXPECT_TRUE(picker->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
    window.document().modified = false;
    const QString before = picker->windowTitle();
    EXPECT_EQ(before, kPickerCaption);
    // Button 15 types 0x4A, one past button 14's 0x49.
    QTest::mouseClick(picker->button(15), Qt::LeftButton);
    EXPECT_EQ(window.editor().textRange(0, window.editor().length()), codes({0x4A}));
    EXPECT_EQ(picker->windowTitle(), before);
    EXPECT_EQ(picker->windowHandle()->title(), before);
    EXPECT_TRUE(window.document().modified);
    EXPECT_TRUE(window.document().backupPending);
    // A second trigger reuses the open picker instead of making another.
    entry->trigger();
    EXPECT_EQ(window.findChildren<PickerWindow*>().size(), 1);
}

// The layouts whose charts are checked here against their key tables.
constexpr KeyboardLayout kChartLayouts[] = {KeyboardLayout::Inscript, KeyboardLayout::Typewriter,
                                            KeyboardLayout::Gist};

// Only ASCII letters swap case, by adding or subtracting 32: 'k' becomes 'K'. Digits and
// punctuation are returned unchanged.
char16_t otherCase(char16_t c) {
    if (c >= u'a' && c <= u'z') return char16_t(c - 32);
    if (c >= u'A' && c <= u'Z') return char16_t(c + 32);
    return c;
}

// What the key table says for the character that arrives, or the character
// itself when the table lets it through untouched.
MlText tableOutput(KeyboardLayout layout, char16_t arrives) {
    const KeyTable& table = keyTable(layout);
    return goesThroughTable(table, arrives) ? lookUpKey(table, arrives).output : MlText(1, arrives);
}

// Each key's chart output must match the table entry for the opposite-case character. That is why
// the lower-case k key shows its "K" entry.
TEST(KeyboardCharts, EveryKeyShowsItsTableOutputAfterCaseInversion) {
    for (KeyboardLayout layout : kChartLayouts) {
        SCOPED_TRACE(int(layout));
        int keys = 0;
        for (const auto& row : chart::rows(layout)) {
            for (const chart::Key& key : row) {
                ++keys;
                EXPECT_EQ(key.unshiftedOutput, tableOutput(layout, otherCase(key.unshifted))) << char(key.unshifted);
                EXPECT_EQ(key.shiftedOutput, tableOutput(layout, otherCase(key.shifted))) << char(key.shifted);
            }
        }
        EXPECT_EQ(keys, 47);
    }
    // The k key of Inscript types KA, its "K" entry.
    EXPECT_EQ(chart::rows(KeyboardLayout::Inscript)[2][7].unshifted, u'k');
    EXPECT_EQ(chart::rows(KeyboardLayout::Inscript)[2][7].unshiftedOutput, codes({0x49}));
    // "typed character" shows the character; "none" stays blank.
    EXPECT_EQ(chart::output(KeyboardLayout::Gist, u'('), u"(");
    EXPECT_EQ(chart::output(KeyboardLayout::Inscript, u'>'), u"");
}

// Each chart's picture is sampled at every second pixel in both directions, and more than 200
// pixels with gray below 128 count as drawn. Opening a chart unmaximises the main window and
// places it at the screen's top-left at full screen width. Escape hides the chart and maximises
// the window again.
TEST(KeyboardCharts, EachChartRendersAndPlacesTheWindows) {
    MemorySettingsStore settings;
    MainWindow window(settings, std::make_unique<ScriptedDialogs>());
    window.load();
    window.showMaximized();
    const struct {
        const char* id;
        const char* caption;
    } entries[] = {{"chartInscript", "Inscript (ISM) Keyboard Layout"},
                   {"chartTypewriter", "Malayalam Typewriter Keyboard Layout"},
                   {"chartGist", "GIST Keyboard Layout"},
                   {"chartPanchami", "Panchami Keyboard Layout"},
                   {"chartPanchari", "Panchari Keyboard Layout"},
                   {"chartVarityper", "Varityper Phonetic Keyboard Layout"}};
    for (const auto& e : entries) {
        SCOPED_TRACE(e.id);
        window.action(e.id)->trigger();
        auto* chart = window.findChild<ChartWindow*>();
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(chart->windowTitle(), e.caption);
        EXPECT_TRUE(chart->isVisible());
        const QImage image = chart->picture()->grab().toImage();
        ASSERT_FALSE(image.isNull());
        int dark = 0;
        for (int y = 0; y < image.height(); y += 2) {
            for (int x = 0; x < image.width(); x += 2) dark += qGray(image.pixel(x, y)) < 128;
        }
        EXPECT_GT(dark, 200);
        const int dpi = chart->logicalDpiX();
        // The window is 150 twips wider than the picture, converted with integer division: at 96
        // dpi, 150 * 96 / 1440 = 10 pixels.
        EXPECT_EQ(chart->width(), chart->picture()->width() + 150 * dpi / 1440);
        EXPECT_FALSE(window.windowState() & Qt::WindowMaximized);
        EXPECT_EQ(window.pos(), window.screen()->geometry().topLeft());
        EXPECT_EQ(window.width(), window.screen()->geometry().width());
    }
    QTest::keyClick(window.findChild<ChartWindow*>(), Qt::Key_Escape);
    EXPECT_FALSE(window.findChild<ChartWindow*>()->isVisible());
    EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
}

}  // namespace
}  // namespace pexira

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
