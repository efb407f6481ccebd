// Which legacy encoding a text is in: the text converted with every
// "Paste from..." member that can read it, each result read as Unicode and
// scored by how much of it is well-formed Malayalam and how many of its words
// a Malayalam word list knows.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "detect/word_list.h"
#include "import/members.h"

namespace pexira::detect {

// The text as the members read it. A member whose view is missing is not tried.
struct DetectSource {
    // 8-bit text, one Windows-1252 character per byte: for the 8-bit members
    // (and ML-TTKarthika, which reads 8-bit text when there is no rich text).
    std::optional<std::u16string> eightBitText;
    // Unicode text: for the members that read the clipboard's Unicode text.
    std::optional<std::u16string> unicodeText;
};

// The source a file or standard input gives: the 8-bit members read its
// bytes (NULs dropped), as `pexira-cli convert --from NAME` does; the Unicode
// members read it as UTF-8 (a leading byte-order mark skipped) when it is
// valid UTF-8, else as 8-bit text, each byte its Windows-1252 character, as
// the clipboard shows 8-bit text.
DetectSource sourceOfBytes(std::string_view bytes);

struct Candidate {
    std::string_view name;                   // the pexira-cli format name
    const import::Member* member = nullptr;  // null for "unicode": text already in Unicode
    double score = 0;       // 0 to 1
    std::u16string sample;  // the beginning of the Unicode reading, on one line
};

// A score at or below this is no Malayalam encoding.
constexpr double kRecognisedAbove = 0.7;
// Longer texts are scored on a sample of about this many characters: three
// pieces, from the start, the middle and the end.
constexpr std::size_t kSampleLength = 3000;
// Characters of Candidate::sample.
constexpr std::size_t kShownLength = 40;

// The score of a Unicode text: the share of its characters in well-formed
// syllables, averaged with the share of its Malayalam words that `words`
// knows when a word list is given (and not empty).
double scoreUnicode(std::u16string_view unicode, const WordList* words);

// The Unicode that pasting the source with the member gives (the whole
// source: the caller samples it).
std::u16string readingOf(const import::Member& member, const DetectSource& source);

// At most about kSampleLength characters of `text`, cut at spaces or line breaks.
std::u16string sampleOf(std::u16string_view text);

// Every member that can read the source, best first; equal scores keep the
// order of the "Paste from..." menu. Unicode text that holds Malayalam
// letters is Unicode already: it is scored as it is, as "unicode" (the first
// entry of the menu), and the members that read Unicode text are not tried,
// since no legacy font's text holds those letters.
std::vector<Candidate> rankEncodings(const DetectSource& source, const WordList* words);

// The candidates scoring above kRecognisedAbove, best first.
std::vector<Candidate> recognisedEncodings(const DetectSource& source, const WordList* words);

}  // namespace pexira::detect
