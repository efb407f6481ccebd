/*
 * Parses a word list into entries that pair an English word with its meanings as ML-TT glyphs,
 * stopping at the first bad line. parseWordList cuts the bytes into lines, decodes each one from
 * UTF-8, skips blank and comment lines, and hands the rest to entryOf. entryOf splits a line at
 * its TABs, trims each field of spaces and converts each meaning with meaningGlyphs. An error
 * carries the 1-based line number and a reason in UTF-8.
 */
#include "dictionary/word_list.h"

#include "dictionary/meaning_text.h"
#include "text/utf8.h"

namespace pexira {
namespace {

std::u16string_view trimSpaces(std::u16string_view s) {
    while (!s.empty() && s.front() == u' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == u' ') s.remove_suffix(1);
    return s;
}

std::vector<std::u16string_view> fields(std::u16string_view line) {
    std::vector<std::u16string_view> out;
    for (;;) {
        const std::size_t tab = line.find(u'\t');
        // Every TAB makes a field, so "a<TAB><TAB>b" gives "a", "" and "b", and a trailing TAB
        // gives an empty last field; the caller skips empty ones.
        out.push_back(trimSpaces(line.substr(0, tab)));
        if (tab == std::u16string_view::npos) return out;
        line.remove_prefix(tab + 1);
    }
}

const char* problemText(MeaningProblem problem) {
    switch (problem) {
        case MeaningProblem::LatinOrDigit:
            return "holds a Latin letter or a digit";
        case MeaningProblem::ControlCharacter:
            return "holds a control character";
        case MeaningProblem::NoGlyph:
            break;
    }
    return "holds a character without an ML-TT glyph";
}

bool isBlank(std::u16string_view line) { return line.find_first_not_of(u" \t") == std::u16string_view::npos; }

// The entry of one line, or why there is none.
std::variant<WordListEntry, std::string> entryOf(std::u16string_view line) {
    if (line.find(u'\t') == std::u16string_view::npos) return std::string("no TAB after the English word");
    const std::vector<std::u16string_view> parts = fields(line);
    if (parts.front().empty()) return std::string("no English word before the first TAB");
    WordListEntry entry{std::u16string(parts.front()), {}};
    for (std::size_t i = 1; i < parts.size(); ++i) {
        if (parts[i].empty()) continue;
        MeaningGlyphs m = meaningGlyphs(parts[i]);
        if (m.problem) {
            // One refused meaning rejects the whole line, and the reason quotes that meaning.
            return "meaning \"" + encodeUtf8(parts[i]) + "\" " + problemText(*m.problem);
        }
        entry.meanings.push_back(std::move(m.glyphs));
    }
    if (entry.meanings.empty()) return std::string("no meaning after the English word");
    return entry;
}

}  // namespace

std::variant<std::vector<WordListEntry>, WordListError> parseWordList(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    std::vector<WordListEntry> entries;
    int lineNumber = 0;
    while (!bytes.empty()) {
        ++lineNumber;
        const std::size_t lf = bytes.find('\n');
        std::string_view raw = bytes.substr(0, lf);
        // With no LF left, the rest is the last line; a final LF ends the loop without an extra
        // empty line.
        bytes.remove_prefix(lf == std::string_view::npos ? bytes.size() : lf + 1);
        if (raw.ends_with('\r')) raw.remove_suffix(1);
        const std::optional<std::u16string> line = decodeUtf8(raw);
        if (!line) return WordListError{lineNumber, "not valid UTF-8"};
        const std::u16string_view text = trimSpaces(*line);
        // Only spaces are trimmed before the "#" test, so a line that opens with a TAB is not a
        // comment and fails in entryOf for having no English word.
        if (isBlank(text) || text.starts_with(u'#')) continue;
        auto entry = entryOf(*line);
        if (auto* reason = std::get_if<std::string>(&entry)) return WordListError{lineNumber, std::move(*reason)};
        entries.push_back(std::move(std::get<WordListEntry>(entry)));
    }
    return entries;
}

}  // namespace pexira
