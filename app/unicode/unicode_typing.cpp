#include "app/unicode/unicode_typing.h"

#include <algorithm>

#include "unicode/unicode_to_ml.h"

namespace pexira {
namespace {

// The glyphs of Unicode text typed at the caret: the conversion without the
// line break it begins with.
RichText glyphsOf(std::u16string_view unicode, const UnicodeCommandSettings& settings) {
    SilentProgress quiet;
    RichText converted = convertFromUnicode(unicode, settings, quiet).text;
    if (converted.text().starts_with(u"\r\n")) converted = converted.slice(2, converted.size() - 2);
    return converted;
}

// Whether the conversion gives `c` glyph codes, as the paste keeps it.
bool hasGlyphCodes(char16_t c) {
    const MlText glyphs = unicodeToMlGlyph(c);
    return std::all_of(glyphs.begin(), glyphs.end(), [](char16_t g) { return codeOfChar(g) >= 0; });
}

}  // namespace

std::size_t UnicodeTyping::type(Editor& editor, std::u16string_view unicode, const UnicodeCommandSettings& settings) {
    std::u16string typed;
    typed.reserve(unicode.size());
    std::copy_if(unicode.begin(), unicode.end(), std::back_inserter(typed), hasGlyphCodes);
    const std::size_t dropped = unicode.size() - typed.size();

    const std::size_t caret = editor.selectionStart();
    const bool goesOn = !pending_.empty() && editor.selectionLength() == 0 && caret == end_ &&
                        caret >= glyphs_.size() && editor.textRange(caret - glyphs_.size(), glyphs_.size()) == glyphs_;
    if (!goesOn) {
        pending_.clear();
        glyphs_.clear();
    }
    if (typed.empty()) return dropped;

    pending_ += typed;
    const RichText glyphs = glyphsOf(pending_, settings);
    {
        UndoStep step(editor);
        if (goesOn) {
            editor.replaceRange(caret - glyphs_.size(), glyphs_.size(), glyphs);
        } else {
            editor.replaceRange(caret, editor.selectionLength(), glyphs);
        }
    }
    end_ = editor.selectionStart();
    glyphs_ = glyphs.text();

    // Letters typed later change nothing before a space or a break: only the
    // syllables after the last one are kept for converting again.
    const std::size_t last = pending_.find_last_of(u" \t\r\n");
    if (last != std::u16string::npos) {
        pending_.erase(0, last + 1);
        glyphs_ = pending_.empty() ? MlText() : glyphsOf(pending_, settings).text();
        if (!glyphs.text().ends_with(glyphs_)) {
            pending_.clear();
            glyphs_.clear();
        }
    }
    return dropped;
}

}  // namespace pexira
