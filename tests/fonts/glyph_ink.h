// Which ML-TT codes the display font has a glyph for, and which of those
// glyphs have ink, read from the font file itself: a drawing of each such code
// alone must show ink exactly for these. Needs a QGuiApplication.
#pragma once

#include <QPainterPath>
#include <QRawFont>
#include <QString>

#include <bitset>
#include <cstdint>
#include <cstdio>
#include <string>

#include "text/mltext.h"

namespace pexira::testing {

// The character Qt is given for an ML-TT code: its Windows-1252 character,
// 0xAD at the stand-in the editor and the printer hold it as.
inline QChar drawnCharOfCode(std::uint8_t code) {
    return code == 0xAD ? QChar(u'\uF0AD') : QChar(charOfCode(code));
}

struct FontInk {
    std::bitset<256> mapped;  // the font has a glyph for the code
    std::bitset<256> inked;   // and that glyph has an outline
};

inline FontInk inkOfCodes(const QString& fontFile) {
    const QRawFont font(fontFile, 48);
    FontInk ink;
    for (int code = 0; code < 256; ++code) {
        const QList<quint32> glyphs = font.glyphIndexesForString(QString(drawnCharOfCode(std::uint8_t(code))));
        const bool mapped = glyphs.size() == 1 && glyphs[0] != 0;
        ink.mapped[std::size_t(code)] = mapped;
        ink.inked[std::size_t(code)] = mapped && !font.pathForGlyph(glyphs[0]).isEmpty();
    }
    return ink;
}

// Codes as "AD 2D": what a failed check names.
inline std::string hexList(const std::string& codes) {
    std::string out;
    char buf[4];
    for (unsigned char c : codes) {
        std::snprintf(buf, sizeof buf, "%02X", c);
        out += (out.empty() ? "" : " ") + std::string(buf);
    }
    return out;
}

// The codes a drawing showed wrongly: no ink where the font's glyph has
// some, or ink where it has none.
struct InkMismatches {
    std::string unseen, unexpected;

    void add(const FontInk& font, int code, long ink) {
        if (font.inked[std::size_t(code)] && ink == 0) unseen += char(code);
        if (!font.inked[std::size_t(code)] && ink > 0) unexpected += char(code);
    }
};

}  // namespace pexira::testing
