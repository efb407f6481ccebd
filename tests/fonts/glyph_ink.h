// Which ML-TT codes the display font has a glyph for, and which of those
// glyphs have ink, read from the font file itself: a drawing of each such code
// alone must show ink exactly for these. Needs a QGuiApplication.
#pragma once

#include <QPainterPath>
#include <QRawFont>
#include <QString>

#include <bitset>
#include <cstdint>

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

}  // namespace pexira::testing
