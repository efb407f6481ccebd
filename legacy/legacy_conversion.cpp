#include "legacy/legacy_conversion.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "import/corrections.h"
#include "import/replacements.h"
#include "import/source_text.h"
#include "text/mltext.h"
#include "text/utf8.h"

namespace pexira::legacy {
namespace {

using import::Member;

// A stretch of source text of one family inside one paragraph.
struct Stretch {
    std::size_t start;
    std::size_t length;
    const Member* member;
};

bool isBreak(char16_t c) { return c == u'\r' || c == u'\n'; }

// The code an 8-bit member reads for a character: its Windows-1252 byte, or
// the low byte of the private-use U+F000-U+F0FF that symbol fonts' text is
// often stored as; -1 for neither.
int eightBitCode(char16_t c) {
    if (c >= 0xF000 && c <= 0xF0FF) return c & 0xFF;
    return codeOfChar(c);
}

// A character the member's route cannot give it: kept as it is.
bool passesThrough(const Member& member, char16_t c) {
    if (c == u'\0') return true;
    return member.route != import::Route::Unicode && eightBitCode(c) < 0;
}

template <typename T>
void addOnce(std::vector<T>& list, const T& item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// Runs classified by family, stretches cut at breaks, and the report.
class Survey {
public:
    Survey(const RichText& document, const FontTable& table) {
        const std::u16string& text = document.text();
        for (const RichText::Run& run : document.runs()) {
            const std::u16string& font = run.format->fontName;
            const Member* member = memberOf(table, font);
            if (!member) {
                const std::u16string_view runText = std::u16string_view(text).substr(run.start, run.length);
                const bool onlyBreaks = runText.find_first_not_of(u"\r\n") == std::u16string_view::npos;
                if (!isMalayalamFont(font) && !onlyBreaks) addOnce(report.unknownFonts, font);
                continue;
            }
            FamilyCount& count = countOf(member);
            addOnce(count.fonts, font);
            for (std::size_t i = run.start, end = run.start + run.length; i < end;) {
                if (isBreak(text[i])) {
                    ++i;
                    continue;
                }
                std::size_t j = i;
                while (j < end && !isBreak(text[j])) ++j;
                count.characters += j - i;
                if (!stretches.empty() && stretches.back().member == member &&
                    stretches.back().start + stretches.back().length == i) {
                    stretches.back().length += j - i;
                } else {
                    stretches.push_back({i, j - i, member});
                }
                i = j;
            }
        }
    }

    LegacyReport report;
    std::vector<Stretch> stretches;

private:
    const Member* memberOf(const FontTable& table, const std::u16string& font) {
        const auto found = cache_.find(font);
        if (found != cache_.end()) return found->second;
        return cache_.emplace(font, table.memberOf(font)).first->second;
    }
    FamilyCount& countOf(const Member* member) {
        for (FamilyCount& c : report.families) {
            if (c.member == member) return c;
        }
        return report.families.emplace_back(FamilyCount{member, 0, {}});
    }

    std::unordered_map<std::u16string, const Member*> cache_;
};

// What one conversion keeps between stretches: the document's runs, the
// formats of converted text, each made once, and the source the member reads.
class Context {
public:
    Context(const RichText& document, const LegacyOptions& options, Progress& progress)
        : document(document), progress(progress), runs_(document.runs()) {
        sourceOptions.stopOnCancel = false;
        sourceOptions.lookupReportsProgress = false;  // the position is set stretch by stretch
        sourceOptions.replacements = import::ReplacementsOn::FormattedText;
        sourceOptions.malayalam.fontName = options.malayalamFont;
        sourceOptions.englishFont = options.englishFont;
        malayalamFont_ = options.malayalamFont;
    }

    const RichText& document;
    Progress& progress;
    import::SourceOptions sourceOptions;
    import::SourceText source;  // refilled for each clean part

    // A source format with the Malayalam font.
    const CharFormat& converted(const CharFormat* source) {
        const auto found = converted_.find(source);
        if (found != converted_.end()) return found->second;
        CharFormat format = *source;
        format.fontName = malayalamFont_;
        return converted_.emplace(source, std::move(format)).first->second;
    }

    // The source format at each position from `start`: call with increasing
    // positions inside one stretch after seek(start).
    void seek(std::size_t pos) {
        run_ = std::size_t(std::upper_bound(runs_.begin(), runs_.end(), pos,
                                            [](std::size_t p, const RichText::Run& r) { return p < r.start; }) -
                           runs_.begin() - 1);
    }
    const CharFormat* formatAt(std::size_t pos) {
        while (pos >= runs_[run_].start + runs_[run_].length) ++run_;
        return runs_[run_].format;
    }

private:
    std::vector<RichText::Run> runs_;
    std::size_t run_ = 0;
    std::unordered_map<const CharFormat*, CharFormat> converted_;
    std::u16string malayalamFont_;
};

// Text with no character that passes through, converted by the member: the
// codes it reads, each in its source format with the Malayalam font. Nothing
// when cancelled.
std::optional<RichText> convertClean(const Member& member, Context& context, std::size_t start, std::size_t length) {
    const std::u16string_view text = std::u16string_view(context.document.text()).substr(start, length);
    import::SourceText& source = context.source;
    source.clear();
    source.codes.reserve(length);
    context.seek(start);
    const CharFormat* last = nullptr;
    for (std::size_t i = 0; i < length; ++i) {
        source.codes += member.route == import::Route::Unicode ? text[i] : char16_t(eightBitCode(text[i]));
        const CharFormat* format = context.formatAt(start + i);
        if (format != last) {
            source.runs.push_back({0, &context.converted(format)});
            last = format;
        }
        ++source.runs.back().length;
    }
    import::Converted converted = import::convertSource(member, source, context.sourceOptions, context.progress);
    if (converted.cancelled) return std::nullopt;
    return std::move(converted.text);
}

// One stretch: its clean parts converted, the characters between kept.
std::optional<RichText> convertStretch(const Stretch& s, Context& context) {
    const Member& member = *s.member;
    const RichText& document = context.document;
    const std::u16string& text = document.text();
    RichText out;
    std::size_t i = s.start;
    const std::size_t end = s.start + s.length;
    while (i < end) {
        std::size_t j = i;
        while (j < end && !passesThrough(member, text[j])) ++j;
        if (j > i) {
            std::optional<RichText> converted = convertClean(member, context, i, j - i);
            if (!converted) return std::nullopt;
            out.append(*converted);
        }
        if (j < end) {
            context.seek(j);
            out.append(std::u16string_view(text).substr(j, 1), context.converted(context.formatAt(j)));
        }
        i = j + 1;
    }
    if (member.corrections) {
        import::TextRange all{0, out.size()};
        import::applyCorrections(out, all);
    }
    return out;
}

}  // namespace

std::vector<std::u16string> LegacyReport::legacyFontNames() const {
    std::vector<std::u16string> names;
    for (const FamilyCount& f : families) {
        for (const std::u16string& font : f.fonts) addOnce(names, font);
    }
    return names;
}

LegacyReport surveyLegacyFonts(const RichText& document, const FontTable& table) {
    return Survey(document, table).report;
}

std::optional<LegacyResult> convertLegacyFonts(const RichText& document, const FontTable& table,
                                               const LegacyOptions& options, Progress& progress) {
    Survey survey(document, table);
    ProgressScope scope(progress, u"Please wait... Converting the legacy fonts.");
    LegacyResult result;
    result.report = std::move(survey.report);
    if (survey.stretches.empty()) {
        result.text = document;
        return result;
    }
    Context context(document, options, progress);
    RichText& out = result.text;
    out.reserve(document.size() + document.size() / 4);
    std::size_t pos = 0;
    for (const Stretch& s : survey.stretches) {
        progress.setPosition(s.start, document.size());
        if (progress.cancelled()) return std::nullopt;
        if (s.start > pos) out.append(document.slice(pos, s.start - pos));
        std::optional<RichText> converted = convertStretch(s, context);
        if (!converted) return std::nullopt;
        // A piece at the start of the text would otherwise give its paragraph the default alignment.
        converted->setLastParagraphAlignment(document.alignmentAt(s.start));
        out.append(*converted);
        pos = s.start + s.length;
    }
    if (pos < document.size()) out.append(document.slice(pos, document.size() - pos));
    progress.setPosition(document.size(), document.size());
    return result;
}

std::vector<std::string> reportLines(const LegacyReport& report) {
    std::vector<std::string> lines;
    for (const FamilyCount& f : report.families) {
        std::string fonts;
        for (const std::u16string& font : f.fonts) fonts += (fonts.empty() ? "" : ", ") + encodeUtf8(font);
        lines.push_back(f.member->title().substr(f.member->title().find(' ') + 1) + " (" + fonts +
                        "): " + std::to_string(f.characters) + " characters converted");
    }
    if (!report.unknownFonts.empty()) {
        std::string fonts;
        for (const std::u16string& font : report.unknownFonts) fonts += (fonts.empty() ? "" : ", ") + encodeUtf8(font);
        lines.push_back("fonts not known as legacy Malayalam fonts, kept as English: " + fonts);
    }
    return lines;
}

}  // namespace pexira::legacy
