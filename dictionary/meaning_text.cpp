/*
 * Converts a dictionary meaning between Unicode Malayalam and ML-TT glyph text with the program's
 * two converters. meaningGlyphs first checks each code point, then converts and checks that the
 * glyphs encode to bytes without substitutes. meaningUnicode wraps glyph text as a one-format
 * document and converts it back. Both strip the line break their converter adds.
 */
#include "dictionary/meaning_text.h"

#include <QChar>
#include <QList>
#include <QString>

#include "richtext/progress.h"
#include "richtext/richtext.h"
#include "unicode/ml_to_unicode.h"
#include "unicode/unicode_to_ml.h"

namespace pexira {
namespace {

bool isLatinOrDigit(char32_t c) {
    return QChar::isDigit(c) || (QChar::isLetter(c) && QChar::script(c) == QChar::Script_Latin);
}

std::optional<MeaningProblem> characterProblem(std::u16string_view text) {
    const QString s = QString::fromRawData(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
    // toUcs4 joins surrogate pairs, so each check sees a whole code point; the first offending
    // character decides which problem is reported.
    for (const char32_t c : s.toUcs4()) {
        // QChar::isDigit accepts every decimal digit, Malayalam digits included.
        if (isLatinOrDigit(c)) return MeaningProblem::LatinOrDigit;
        if (QChar::category(c) == QChar::Other_Control) return MeaningProblem::ControlCharacter;
    }
    return std::nullopt;
}

}  // namespace

MeaningGlyphs meaningGlyphs(std::u16string_view unicode) {
    MeaningGlyphs result;
    if ((result.problem = characterProblem(unicode))) return result;
    SilentProgress progress;
    MlText glyphs = convertUnicodeToMl(unicode, UnicodeToMlOptions{}, progress).text.text();
    // The conversion starts its text with a line break.
    if (glyphs.starts_with(u"\r\n")) glyphs.erase(0, 2);
    std::size_t replaced = 0;
    const std::string bytes = bytesOfText(glyphs, &replaced);
    // An empty result, a replaced character or a "?" byte all mean that some character had no
    // glyph code.
    if (bytes.empty() || replaced > 0 || bytes.find('?') != std::string::npos) {
        result.problem = MeaningProblem::NoGlyph;
        return result;
    }
    result.glyphs = std::move(glyphs);
    return result;
}

std::u16string meaningUnicode(MlTextView glyphs) {
    const RichText document = RichText::plain(glyphs, CharFormat{u"ML-Pexira", 12.0});
    std::optional<RichText> tidied;
    SilentProgress progress;
    std::u16string text = convertMlToUnicode(viramasTidied(document, tidied), 0, 0, MlToUnicodeOptions{}, progress).value_or(u"");
    // The conversion ends its text with a line break.
    if (text.ends_with(u"\r\n")) text.resize(text.size() - 2);
    return text;
}

}  // namespace pexira
