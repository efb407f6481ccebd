#include "detect/detect.h"

#include <algorithm>

#include "detect/syllables.h"
#include "import/paste_from.h"
#include "richtext/memory_editor.h"
#include "text/mltext.h"
#include "text/utf8.h"
#include "unicode/ml_to_unicode.h"

namespace pexira::detect {
namespace {

const CharFormat kMalayalam{u"ML-Pexira", 12.0};

bool isSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == 0xA0; }

bool isMalayalamLetter(char16_t c) { return (c >= 0x0D00 && c <= 0x0D7F) || c == 0x200C || c == 0x200D; }

// Words end at spaces, line breaks and ASCII punctuation.
bool endsWord(char16_t c) { return c < 0x7F ? !((c | 0x20) >= 'a' && (c | 0x20) <= 'z') : c == 0xA0; }

// The share of the Malayalam words (two characters or more, at least one of
// them Malayalam) that the list knows; a word with a letter of another
// script in it is not known.
double knownWordShare(std::u16string_view text, const WordList& words) {
    std::size_t total = 0;
    std::size_t known = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (endsWord(text[pos])) {
            ++pos;
            continue;
        }
        std::size_t end = pos;
        while (end < text.size() && !endsWord(text[end])) ++end;
        const std::u16string_view word = text.substr(pos, end - pos);
        if (word.size() >= 2 && std::any_of(word.begin(), word.end(), isMalayalamLetter)) {
            ++total;
            if (std::all_of(word.begin(), word.end(), isMalayalamLetter) && words.knows(word)) ++known;
        }
        pos = end;
    }
    return total == 0 ? 0.0 : double(known) / double(total);
}

// The member's paste into an empty document in the Malayalam font, read back
// as Unicode: the text the user would see after pasting with it.
std::u16string unicodeReading(const import::Member& member, const import::ClipboardContent& content) {
    MemoryEditor editor(BaseFont{kMalayalam.fontName, kMalayalam.pointSize});
    const import::PasteOptions options{kMalayalam, false, u"Times New Roman"};
    SilentProgress pasting;
    import::pasteFrom(editor, member, content, options, pasting);
    SilentProgress reading;
    return convertMlToUnicode(editor.document(), 0, 0, MlToUnicodeOptions{}, reading).value_or(u"");
}

// The beginning of the text on one line: each run of spaces and line breaks one space.
std::u16string shownSample(std::u16string_view unicode) {
    std::u16string out;
    for (char16_t c : unicode) {
        if (out.size() >= kShownLength) break;
        if (isSpace(c)) {
            if (!out.empty() && out.back() != u' ') out += u' ';
        } else if (c >= 0x20 && c != 0x7F) {
            out += c;
        }
    }
    while (!out.empty() && out.back() == u' ') out.pop_back();
    return out;
}

// A piece of about `length` characters from `from`, ending at the last space
// or line break inside it (or where the length runs out when it has none).
std::u16string_view pieceAt(std::u16string_view text, std::size_t from, std::size_t length) {
    // Start after a space, so that a look-ahead sequence is not cut at its start.
    if (from > 0) {
        const std::size_t space = text.find_first_of(u" \r\n", from);
        if (space != std::u16string_view::npos && space < from + length / 2) from = space + 1;
    }
    std::u16string_view piece = text.substr(from, length);
    if (from + piece.size() < text.size()) {
        const std::size_t space = piece.find_last_of(u" \r\n");
        if (space != std::u16string_view::npos && space > 0) piece = piece.substr(0, space);
    }
    return piece;
}

bool readsUnicode(const import::Member& member) { return member.route == import::Route::Unicode; }

bool holdsMalayalamLetters(std::u16string_view text) {
    return std::any_of(text.begin(), text.end(), [](char16_t c) { return c >= 0x0D00 && c <= 0x0D7F; });
}

}  // namespace

std::u16string readingOf(const import::Member& member, const DetectSource& source) {
    import::ClipboardContent content;
    content.eightBitText = source.eightBitText.value_or(u"");
    content.unicodeText = source.unicodeText.value_or(u"");
    return unicodeReading(member, content);
}

DetectSource sourceOfBytes(std::string_view bytes) {
    DetectSource source;
    std::u16string& eightBit = source.eightBitText.emplace();
    eightBit.reserve(bytes.size());
    for (char b : bytes) {
        if (b != '\0') eightBit += charOfCode(static_cast<unsigned char>(b));
    }
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    const std::string_view text = bytes.starts_with(kBom) ? bytes.substr(kBom.size()) : bytes;
    if (std::optional<std::u16string> unicode = decodeUtf8(text)) {
        source.unicodeText = std::move(*unicode);
    } else {
        source.unicodeText = eightBit;
    }
    return source;
}

double scoreUnicode(std::u16string_view unicode, const WordList* words) {
    const double syllables = countSyllables(unicode).share();
    if (!words || words->empty()) return syllables;
    return (syllables + knownWordShare(unicode, *words)) / 2;
}

std::u16string sampleOf(std::u16string_view text) {
    if (text.size() <= kSampleLength) return std::u16string(text);
    const std::size_t piece = kSampleLength / 3;
    std::u16string out;
    out.reserve(kSampleLength + 4);
    out += pieceAt(text, 0, piece);
    out += u"\r\n";
    out += pieceAt(text, (text.size() - piece) / 2, piece);
    out += u"\r\n";
    out += pieceAt(text, text.size() - piece, piece);
    return out;
}

std::vector<Candidate> rankEncodings(const DetectSource& source, const WordList* words) {
    import::ClipboardContent content;
    if (source.eightBitText) content.eightBitText = sampleOf(*source.eightBitText);
    if (source.unicodeText) content.unicodeText = sampleOf(*source.unicodeText);
    std::vector<Candidate> ranked;
    const bool isUnicode = source.unicodeText && holdsMalayalamLetters(content.unicodeText);
    if (isUnicode) {
        ranked.push_back(Candidate{"unicode", nullptr, scoreUnicode(content.unicodeText, words),
                                   shownSample(content.unicodeText)});
    }
    for (const import::Member& member : import::members()) {
        if (!member.available()) continue;
        if (readsUnicode(member) ? !source.unicodeText || isUnicode : !source.eightBitText) continue;
        const std::u16string unicode = unicodeReading(member, content);
        ranked.push_back(Candidate{member.cliName, &member, scoreUnicode(unicode, words), shownSample(unicode)});
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
    return ranked;
}

std::vector<Candidate> recognisedEncodings(const DetectSource& source, const WordList* words) {
    std::vector<Candidate> ranked = rankEncodings(source, words);
    std::erase_if(ranked, [](const Candidate& c) { return c.score <= kRecognisedAbove; });
    return ranked;
}

}  // namespace pexira::detect
