/*
 * Finds and replaces text in a RichText. Each search builds a Matcher that records which
 * characters lie in Malayalam-font runs. Its find scans forward and asks matchAt at each position.
 * matchAt compares character by character, or passes over hyphenation marks with acrossMarks, and
 * then checks the whole-word boundaries. findMatch snaps the start position first. replaceAllText
 * reuses one Matcher and rebuilds the document from slices of the original and formatted
 * replacement pieces.
 */
#include "richtext/search.h"

#include <vector>

#include "text/mltext.h"

namespace pexira {
namespace {

// Digits are not letters here; isWordCharacter accepts them before it calls this.
bool isEnglishLetter(char16_t c) {
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) return true;
    if (c < 0xC0) return c == 0xAA || c == 0xB5 || c == 0xBA;
    if (c <= 0xFF) return c != 0xD7 && c != 0xF7;
    // Beyond Latin-1: everything but the punctuation and symbol blocks.
    return !(c >= 0x2000 && c <= 0x2BFF) && !(c >= 0x3000 && c <= 0x303F) && !(c >= 0xE000 && c <= 0xF8FF) &&
           c < 0xFE00;
}

// Upper case maps to lower, for example 'A' (0x41) to 'a' (0x61). Callers fold both sides, so the
// comparison is symmetric.
char16_t foldCase(char16_t c) {
    if (c >= u'A' && c <= u'Z') return char16_t(c + 0x20);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return char16_t(c + 0x20);
    switch (c) {
        case 0x160: return 0x161;  // Š
        case 0x152: return 0x153;  // Œ
        case 0x17D: return 0x17E;  // Ž
        case 0x178: return 0xFF;   // Ÿ
        default: return c;
    }
}

// The text of a document with, for each character, whether it lies in a
// Malayalam run: what matching needs, computed once per search.
class Matcher {
public:
    // Every character of a run in a Malayalam font is flagged.
    explicit Matcher(const RichText& doc) : text_(doc.text()), malayalam_(text_.size(), false) {
        for (const RichText::Run& run : doc.runs()) {
            if (isMalayalamFont(run.format->fontName)) {
                std::fill_n(malayalam_.begin() + std::ptrdiff_t(run.start), run.length, true);
            }
        }
    }

    bool isWordChar(std::size_t pos) const { return isWordCharacter(text_[pos], malayalam_[pos]); }

    // Length of the match that starts at pos, or npos.
    std::size_t matchAt(std::size_t pos, std::u16string_view needle, SearchOptions options) const {
        // Mark skipping applies only when the needle holds something besides marks; otherwise the
        // needle is compared as it stands, after a bounds check.
        std::size_t end;
        if (options.acrossMarks && hasTextBesideMarks(needle)) {
            end = matchAcrossMarks(pos, needle, options);
        } else {
            if (pos + needle.size() > text_.size()) return npos;
            for (std::size_t i = 0; i < needle.size(); ++i) {
                if (!sameChar(pos + i, needle[i], options)) return npos;
            }
            end = pos + needle.size();
        }
        if (end == npos) return npos;
        // For "cat" found in "cats", end is 3 and 's' is a word character, so there is no match.
        if (options.wholeWord) {
            if (pos > 0 && isWordChar(pos - 1)) return npos;
            if (end < text_.size() && isWordChar(end)) return npos;
        }
        return end - pos;
    }

    TextMatch find(std::u16string_view needle, std::size_t from, SearchOptions options) const {
        // An empty needle never matches. A needle longer than the text can still match with
        // acrossMarks, because its marks may match nothing.
        if (needle.empty() || (needle.size() > text_.size() && !options.acrossMarks)) return {};
        for (std::size_t pos = from; pos < text_.size(); ++pos) {
            const std::size_t length = matchAt(pos, needle, options);
            if (length != npos) return {long(pos), length};
        }
        return {};
    }

private:
    static constexpr std::size_t npos = std::size_t(-1);

    static bool hasTextBesideMarks(std::u16string_view needle) {
        return needle.find_first_not_of(kHyphenationMark) != std::u16string_view::npos;
    }

    // Only marks in Malayalam runs are passed over; marks in English runs are compared.
    bool isSkippedMark(std::size_t pos) const { return text_[pos] == kHyphenationMark && malayalam_[pos]; }

    bool sameChar(std::size_t pos, char16_t n, SearchOptions options) const {
        const char16_t d = text_[pos];
        if (d == n) return true;
        // Case folding is never applied inside Malayalam runs.
        return !options.matchCase && !malayalam_[pos] && foldCase(d) == foldCase(n);
    }

    // End of the match at pos with marks ignored, or npos. The needle holds
    // at least one character other than a mark.
    std::size_t matchAcrossMarks(std::size_t pos, std::u16string_view needle, SearchOptions options) const {
        // A match may not begin on a skipped mark.
        if (isSkippedMark(pos)) return npos;
        std::size_t p = pos;
        for (const char16_t n : needle) {
            if (n == kHyphenationMark) {
                // Optional: it takes an English "-" when one is here (left
                // alone, that "-" could only be matched by another "-" of the
                // search text, which then takes it instead).
                if (p < text_.size() && text_[p] == kHyphenationMark && !malayalam_[p]) ++p;
                continue;
            }
            while (p < text_.size() && isSkippedMark(p)) ++p;
            if (p == text_.size() || !sameChar(p, n, options)) return npos;
            ++p;
        }
        return p;
    }

    const std::u16string& text_;
    std::vector<bool> malayalam_;
};

}  // namespace

bool isWordCharacter(char16_t c, bool inMalayalamRun) {
    if ((c >= u'0' && c <= u'9')) return true;
    if (inMalayalamRun) {
        if (c == kHyphenationMark) return true;
        // In Malayalam runs the test uses the character's byte code from codeOfChar, not the
        // char16_t itself.
        const int code = codeOfChar(c);
        return code >= 0x41 && code <= 0xFF && code != 0xA0;
    }
    return isEnglishLetter(c);
}

TextMatch findMatch(const RichText& doc, std::u16string_view text, std::size_t from, SearchOptions options) {
    return Matcher(doc).find(text, doc.snap(from), options);
}

long findText(const RichText& doc, std::u16string_view text, std::size_t from, SearchOptions options) {
    return findMatch(doc, text, from, options).position;
}

ReplaceResult replaceAllText(const RichText& doc, std::u16string_view find, std::u16string_view replacement,
                             SearchOptions options) {
    ReplaceResult result;
    // One Matcher serves every match, since the document does not change while the new text is
    // built.
    const Matcher matcher(doc);
    std::size_t done = 0;
    for (TextMatch match = matcher.find(find, 0, options); match.found();
         match = matcher.find(find, done, options)) {
        const auto at = std::size_t(match.position);
        result.text.append(doc.slice(done, at - done));
        // The replacement takes the format of the first matched character and the alignment at
        // that position.
        RichText piece = RichText::plain(replacement, doc.formatAt(at));
        piece.setAlignment(0, piece.size(), doc.alignmentAt(at));
        result.text.append(piece);
        done = at + match.length;
        ++result.count;
    }
    if (result.count == 0) {
        // With no match the result is a copy of the document.
        result.text = doc;
    } else {
        result.text.append(doc.slice(done, doc.size() - done));
    }
    return result;
}

}  // namespace pexira
