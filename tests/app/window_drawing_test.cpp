// What the window's editor draws: every ML-TT code alone, in the display
// font, grabbed from the screen. Ink where the font has a glyph with ink for
// the code, and nowhere else: the text may be right while nothing is drawn.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QImage>

#include <string>

#include "app/editor_widget.h"
#include "app/main_window.h"
#include "richtext/richtext.h"
#include "settings/memory_settings_store.h"
#include "tests/app/scripted_dialogs.h"
#include "tests/fonts/glyph_ink.h"

namespace pexira {
namespace {

long darkPixels(const QImage& image) {
    long n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += qGray(image.pixel(x, y)) < 128;
    return n;
}

TEST(WindowDrawing, EveryCodeAloneShowsInkExactlyWhereTheDisplayFontHasSome) {
    ASSERT_GE(QFontDatabase::addApplicationFont(QStringLiteral(PEXIRA_FONT_FILE)), 0);
    const testing::FontInk font = testing::inkOfCodes(QStringLiteral(PEXIRA_FONT_FILE));
    ASSERT_TRUE(font.inked[0xAD]) << "the font has no ink for NNA+TTA";
    ASSERT_TRUE(font.mapped[0x2D] && !font.inked[0x2D]) << "the hyphenation mark is not an empty glyph";

    MemorySettingsStore settings;
    MainWindow window(settings, std::make_unique<ScriptedDialogs>());
    window.load();
    window.resize(700, 400);
    window.show();
    // No caret in the pictures.
    window.editorWidget().setCursorWidth(0);
    const auto shown = [&](const std::u16string& text) {
        window.editor().setRichText(RichText::plain(text, CharFormat{u"ML-Pexira", 36.0}));
        QApplication::processEvents();
        return darkPixels(window.editorWidget().viewport()->grab().toImage());
    };
    ASSERT_EQ(shown(u""), 0) << "an empty editor shows ink";

    testing::InkMismatches wrong;
    // Codes the font has no glyph for are drawn by Qt in another font: not checked here.
    for (int code = 0x20; code <= 0xFF; ++code) {
        if (!font.mapped[std::size_t(code)]) continue;
        const long ink = shown(std::u16string(1, charOfCode(std::uint8_t(code))));
        wrong.add(font, code, ink);
    }
    EXPECT_EQ(testing::hexList(wrong.unseen), "") << "codes the font draws that the editor shows without ink";
    EXPECT_EQ(testing::hexList(wrong.unexpected), "") << "codes without ink in the font that the editor shows with ink";
}

}  // namespace
}  // namespace pexira
