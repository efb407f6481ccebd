// Documents in legacy fonts made from real Malayalam: words of the
// distribution's spelling dictionary (package hunspell-ml), put into ML-TT by
// the Unicode engine and into each "Copy to..." encoding by its converter.
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "export/copy_to_font.h"
#include "export/correct_chandrakala.h"
#include "import/paste_from.h"
#include "richtext/memory_editor.h"
#include "richtext/richtext.h"
#include "text/utf8.h"
#include "unicode/ml_to_unicode.h"
#include "unicode/unicode_to_ml.h"

namespace pexira::test {

inline const CharFormat kMalayalam{u"ML-Pexira", 12.0};

// ML-TT of Unicode text, in the Malayalam font, without the line break the
// conversion begins with.
inline RichText mlttOf(std::u16string_view unicode) {
    SilentProgress progress;
    UnicodeToMlOptions options;
    options.malayalam = kMalayalam;
    const RichText converted = convertUnicodeToMl(unicode, options, progress).text;
    return converted.slice(2, converted.size() - 2);
}

// The Unicode of a document (Malayalam runs converted, English copied),
// without the line break the conversion ends with.
inline std::u16string unicodeOf(const RichText& document) {
    SilentProgress progress;
    RichText tidied = document;
    tidyViramas(tidied);
    std::u16string text = convertMlToUnicode(tidied, 0, 0, {}, progress).value();
    return text.substr(0, text.size() - 2);
}

// The bytes (as characters) a "Copy to..." target makes of ML-TT text, after
// the chandrakala correction as the whole-document export runs it.
inline std::u16string copyTo(const RichText& mltt, const CopyToMember& member) {
    SilentProgress progress;
    RichText corrected = mltt;
    if (member.corrects) correctChandrakala(corrected);
    return copyToFont(corrected, member, {}, progress).value();
}

// What the member's "Paste from..." entry puts into an empty editor for the
// text: the way a user converts a piece by hand.
inline RichText pastedByHand(const import::Member& member, std::u16string_view text) {
    MemoryEditor editor{BaseFont{u"Times New Roman", 10}};
    FormatChange malayalam;
    malayalam.fontName = kMalayalam.fontName;
    malayalam.pointSize = kMalayalam.pointSize;
    editor.changeInsertionFormat(malayalam);
    SilentProgress progress;
    import::ClipboardContent content;
    content.eightBitText = text;
    content.unicodeText = text;
    import::pasteFrom(editor, member, content, import::PasteOptions{kMalayalam, false, u"Times New Roman"}, progress);
    return editor.document();
}

// Words of the spelling dictionary that come back unchanged through ML-TT (the
// few that cannot are the Unicode engine's business, not this one's), every
// `step`-th entry. Empty without the dictionary.
inline std::vector<std::u16string> dictionaryWords(std::size_t step) {
    std::vector<std::u16string> words;
    for (const char* path : {"/usr/share/hunspell/ml_IN.dic", "/usr/share/myspell/dicts/ml_IN.dic"}) {
        std::ifstream in(path);
        if (!in) continue;
        std::string line;
        std::getline(in, line);  // the word count
        for (std::size_t n = 0; std::getline(in, line); ++n) {
            if (n % step != 0) continue;
            const std::optional<std::u16string> word = decodeUtf8(line.substr(0, line.find('/')));
            if (!word || word->empty() || unicodeOf(mlttOf(*word)) != *word) continue;
            words.push_back(*word);
        }
        break;
    }
    return words;
}

// Sentences of `perSentence` dictionary words, each ended by a full stop.
inline std::vector<std::u16string> sentences(const std::vector<std::u16string>& words, std::size_t perSentence) {
    std::vector<std::u16string> out;
    for (std::size_t i = 0; i + perSentence <= words.size(); i += perSentence) {
        std::u16string s;
        for (std::size_t k = 0; k < perSentence; ++k) s += (k ? u" " : u"") + words[i + k];
        out.push_back(s + u".");
    }
    return out;
}

}  // namespace pexira::test
