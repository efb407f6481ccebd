// The keyboard charts of the six Malayalam layouts: every key shows what the
// typing engine types for it, and every chart, opened from its entry in
// Help > Keyboard Layouts, draws each key's output inside that key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QMenu>

#include "app/main_window.h"
#include "app/picker/chart_picture.h"
#include "app/picker/chart_window.h"
#include "app/picker/keyboard_chart.h"
#include "richtext/memory_editor.h"
#include "qtdocument/qt_document.h"
#include "settings/memory_settings_store.h"
#include "tests/app/scripted_dialogs.h"
#include "tests/fonts/glyph_ink.h"
#include "tests/input/typist.h"

namespace pexira {
namespace {

struct Chart {
    KeyboardLayout layout;
    const char* entry;    // the menu entry's id
    const char* caption;  // the menu entry's caption
    const char* title;    // the chart window's caption
};

// In the order of the Help > Keyboard Layouts menu.
const Chart kCharts[] = {
    {KeyboardLayout::Inscript, "chartInscript", "Inscript (ISM)", "Inscript (ISM) Keyboard Layout"},
    {KeyboardLayout::Typewriter, "chartTypewriter", "Typewriter", "Malayalam Typewriter Keyboard Layout"},
    {KeyboardLayout::Gist, "chartGist", "GIST", "GIST Keyboard Layout"},
    {KeyboardLayout::Panchami, "chartPanchami", "Panchami", "Panchami Keyboard Layout"},
    {KeyboardLayout::Panchari, "chartPanchari", "Panchari", "Panchari Keyboard Layout"},
    {KeyboardLayout::Varityper, "chartVarityper", "Varityper Phonetic", "Varityper Phonetic Keyboard Layout"},
};

// What the typing engine types for one key pressed in a new document, in the
// layout as the program starts with it (Malayalam mode).
std::string typedAlone(KeyboardLayout layout, char16_t key) {
    Typist typist(std::make_unique<MemoryEditor>(), layout);
    const char script[] = {char(key), key == u'{' ? '{' : '\0', '\0'};
    typist.type(script);
    return typist.hex();
}

std::string keyName(char16_t key) { return std::string("key ") + char(key); }

TEST(KeyboardCharts, EveryKeyShowsWhatTheEngineTypesForItAlone) {
    for (const Chart& chart : kCharts) {
        SCOPED_TRACE(chart.caption);
        int keys = 0;
        int typing = 0;
        for (const auto& row : chart::rows(chart.layout)) {
            for (const chart::Key& key : row) {
                ++keys;
                for (const auto& [typed, shown] : {std::pair{key.unshifted, &key.unshiftedOutput},
                                                   std::pair{key.shifted, &key.shiftedOutput}}) {
                    EXPECT_EQ(hexOf(*shown), typedAlone(chart.layout, typed)) << keyName(typed);
                }
                typing += !key.unshiftedOutput.empty();
                typing += !key.shiftedOutput.empty();
            }
        }
        EXPECT_EQ(keys, 47);
        // All but the few keys a layout leaves empty.
        EXPECT_GE(typing, 88);
    }
    // The phonetic layouts as their tables give them: Panchari and Varityper
    // see letters in the other case, Panchami as typed.
    const struct {
        KeyboardLayout layout;
        char16_t key;
        const char* codes;
    } worked[] = {
        {KeyboardLayout::Panchari, u'k', "47"},        // its "K" row: EE
        {KeyboardLayout::Panchari, u'c', "52"},        // "C": NYA
        {KeyboardLayout::Panchari, u'C', "48 75"},     // "c": AU
        {KeyboardLayout::Varityper, u'f', "62"},       // "F": YA
        {KeyboardLayout::Varityper, u'F', "AD"},       // "f": NNA + TTA
        {KeyboardLayout::Varityper, u'P', "22 22"},    // "p"
        {KeyboardLayout::Varityper, u'/', "76"},       // the joining virama
        {KeyboardLayout::Panchami, u'a', "41"},        // "a": A
        {KeyboardLayout::Panchami, u'A', "78"},        // "A": visarga
        {KeyboardLayout::Panchami, u'B', ""},          // "B" types nothing
    };
    for (const auto& w : worked) {
        SCOPED_TRACE(keyName(w.key));
        EXPECT_EQ(hexOf(chart::output(w.layout, w.key)), w.codes);
    }
}

// Dark pixels in a part of the image: glyphs are drawn black, the key's own
// characters grey.
int ink(const QImage& image, const QRect& part) {
    int dark = 0;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x) dark += qGray(image.pixel(x, y)) < 96;
    }
    return dark;
}

bool anyInked(const MlText& output, const testing::FontInk& font) {
    return std::any_of(output.begin(), output.end(), [&font](char16_t c) {
        const int code = codeOfChar(c);
        return code >= 0 && font.inked[std::size_t(code)];
    });
}

// The codes of an output that are drawn without ink in its part of the
// chart: each code is looked for between the pen positions before and after
// it (codes the font draws with no outline, or with no advance, are not).
std::string unseenCodes(const QImage& image, const QRect& part, const MlText& output,
                        const testing::FontInk& font) {
    const QFontMetricsF metrics(ChartPicture::glyphFont());
    std::string unseen;
    for (std::size_t i = 0; i < output.size(); ++i) {
        const int code = codeOfChar(output[i]);
        const double from = metrics.horizontalAdvance(toQtText(output.substr(0, i)));
        const double to = metrics.horizontalAdvance(toQtText(output.substr(0, i + 1)));
        if (code < 0 || !font.inked[std::size_t(code)] || to - from < 2) continue;
        const QRect glyph(part.left() + int(from), part.top(), int(to - from) + 1, part.height());
        if (ink(image, glyph) == 0) unseen += char(code);
    }
    return unseen;
}

class ChartWindows : public ::testing::Test {
protected:
    void SetUp() override {
        window.load();
        window.showMaximized();
    }

    MemorySettingsStore settings;
    MainWindow window{settings, std::make_unique<ScriptedDialogs>()};
};

TEST_F(ChartWindows, TheMenuListsAChartForEachMalayalamLayout) {
    QMenu* layouts = nullptr;
    for (QMenu* menu : window.findChildren<QMenu*>()) {
        if (menu->title() == "&Keyboard Layouts") layouts = menu;
    }
    ASSERT_NE(layouts, nullptr);
    QStringList captions;
    for (QAction* entry : layouts->actions()) captions << entry->text();
    QStringList expected;
    for (const Chart& chart : kCharts) expected << chart.caption;
    EXPECT_EQ(captions, expected);
    for (const Chart& chart : kCharts) {
        EXPECT_EQ(layouts->actions()[int(&chart - kCharts)], window.action(chart.entry)) << chart.entry;
        EXPECT_TRUE(window.action(chart.entry)->isEnabled()) << chart.entry;
    }
}

TEST_F(ChartWindows, EachChartDrawsEveryKeysOutputInsideTheKey) {
    const testing::FontInk font = testing::inkOfCodes(QStringLiteral(PEXIRA_FONT_FILE));
    for (const Chart& chart : kCharts) {
        SCOPED_TRACE(chart.caption);
        window.action(chart.entry)->trigger();
        auto* shown = window.findChild<ChartWindow*>();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(shown->windowTitle(), chart.title);
        EXPECT_EQ(shown->layout(), chart.layout);

        const QImage image = shown->grab().toImage();
        const QPoint origin = shown->picture()->mapTo(shown, QPoint(0, 0));
        const auto& rows = shown->picture()->keys();
        ASSERT_EQ(rows.size(), 4u);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (std::size_t k = 0; k < rows[r].size(); ++k) {
                const chart::Key& key = rows[r][k];
                const QRect box = ChartPicture::keyBox(r, k).translated(origin);
                ASSERT_TRUE(image.rect().contains(box));
                const struct {
                    const MlText& output;
                    QRect part;
                    char16_t key;
                } halves[] = {{key.shiftedOutput, ChartPicture::shiftedPart(box), key.shifted},
                              {key.unshiftedOutput, ChartPicture::unshiftedPart(box), key.unshifted}};
                for (const auto& half : halves) {
                    if (anyInked(half.output, font)) {
                        EXPECT_GE(ink(image, half.part), 4) << keyName(half.key) << " types " << hexOf(half.output);
                    }
                    EXPECT_EQ(testing::hexList(unseenCodes(image, half.part, half.output, font)), "")
                        << keyName(half.key) << " types " << hexOf(half.output);
                }
            }
        }
    }
}

}  // namespace
}  // namespace pexira

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The display font, as the program loads it at start.
    if (QFontDatabase::addApplicationFont(QStringLiteral(PEXIRA_FONT_FILE)) < 0) {
        std::fprintf(stderr, "the display font %s cannot be loaded\n", PEXIRA_FONT_FILE);
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
