// Finding and replacing text in the rich-text model.
#pragma once

#include <cstddef>
#include <string_view>

#include "richtext/richtext.h"

namespace pexira {

struct SearchOptions {
    bool wholeWord = false;
    bool matchCase = false;
    // Hyphenation marks ("-") are ignored when comparing: those of Malayalam
    // runs are passed over, and each "-" of the search text may match a "-"
    // of an English run or nothing. A match starts and ends on a compared
    // character and covers the marks between. A search text made only of
    // marks is matched as it stands.
    bool acrossMarks = false;
};

// Where a match lies in the document; position -1 when there is none.
struct TextMatch {
    long position = -1;
    std::size_t length = 0;

    bool found() const { return position >= 0; }
};

// The word characters of whole-word matching and of word moves: in Malayalam
// runs the codes 0x41-0xFF other than 0xA0, the digits and the hyphenation
// mark; in English runs letters and digits.
bool isWordCharacter(char16_t c, bool inMalayalamRun);

// Position of the first match at or after `from`, or -1. Without matchCase,
// letters of English runs compare without case; text in Malayalam runs is
// never folded. With wholeWord, the characters next to the match are not
// word characters: in Malayalam runs the codes 0x41-0xFF other than 0xA0,
// the digits and the hyphenation mark; in English runs letters and digits.
long findText(const RichText& doc, std::u16string_view text, std::size_t from, SearchOptions options);

// The first match at or after `from` with its length, which differs from the
// search text's when marks are ignored.
TextMatch findMatch(const RichText& doc, std::u16string_view text, std::size_t from, SearchOptions options);

struct ReplaceResult {
    RichText text;
    std::size_t count = 0;
};

// Replaces every match, left to right, each replacement in the format of the
// first character it replaces (with acrossMarks, the marks inside a match go
// with it).
ReplaceResult replaceAllText(const RichText& doc, std::u16string_view find, std::u16string_view replacement,
                             SearchOptions options);

}  // namespace pexira
