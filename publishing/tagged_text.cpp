#include "publishing/tagged_text.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "publishing/mono_scan.h"
#include "publishing/run_cursor.h"
#include "publishing/tables/tagged_text_data.h"

namespace pexira::publishing {
namespace {

constexpr std::u16string_view kBusy = u"Please wait..... Exporting as Adobe Indesign Tagged Text Format!";
constexpr std::u16string_view kStep = u"Please wait... Exporting....";

// The first three letters of a font name, upper-cased: a font tag is written
// where this changes.
std::u16string fontKind(std::u16string_view name) {
    std::u16string kind(name.substr(0, 3));
    for (char16_t& c : kind) {
        if (c >= u'a' && c <= u'z') c = char16_t(c - u'a' + u'A');
    }
    return kind;
}

bool joinsBefore(char16_t c) { return kJoinerBefore.find(c) != std::u16string_view::npos; }
bool joinsAfter(char16_t c) { return kJoinerAfter.find(c) != std::u16string_view::npos; }

MlText doubleBackslashes(MlTextView text) {
    MlText out;
    out.reserve(text.size() + text.size() / 16);
    for (char16_t c : text) {
        out += c;
        if (c == u'\\') out += c;
    }
    return out;
}

// Walks the characters with progress and cancel, telling `visit` each
// position and whether its font kind differs from the one before.
template <class Visit>
bool walk(const RichText& document, Progress& progress, Visit visit) {
    progress.setStatus(kStep);
    const MlTextView text = document.text();
    std::u16string lastKind;
    const CharFormat* lastFormat = nullptr;
    RunCursor formats(document);
    for (std::size_t i = 0; i < text.size(); ++i) {
        progress.setPosition(i + 1, text.size());
        if (progress.cancelled()) return false;
        const CharFormat& format = formats.at(i);
        bool kindChanged = false;
        if (&format != lastFormat) {
            std::u16string kind = fontKind(format.fontName);
            kindChanged = lastFormat == nullptr || kind != lastKind;
            lastKind = std::move(kind);
            lastFormat = &format;
        }
        visit(i, format, kindChanged);
    }
    return true;
}

// A joiner's place in the text and the glyphs on either side of it (0 past
// either end), so that a rule passes over most joiners without reading the
// text.
struct JoinerPlace {
    std::size_t at;
    char16_t before;
    char16_t after;
};

void readNeighbours(MlTextView text, JoinerPlace& joiner) {
    const std::size_t afterAt = joiner.at + kJoiner.size();
    joiner.before = joiner.at > 0 ? text[joiner.at - 1] : u'\0';
    joiner.after = afterAt < text.size() ? text[afterAt] : u'\0';
}

struct TextSpan {
    std::size_t start;
    std::size_t length;
};

}  // namespace

std::optional<MlText> exportFmlTagged(const RichText& document, FmlFlavour flavour, const FmlTagFonts& fonts,
                                      Progress& progress) {
    ProgressScope scope(progress, kBusy);
    const MlText malayalamTag = flavour == FmlFlavour::Fml
                                    ? u"<cLeading:" + fonts.malayalamSize + u"><cFont:" + fonts.malayalamFont +
                                          u"><cSize:" + fonts.malayalamSize + u">"
                                    : MlText(u"<cLeading:12><cFont:EG Revathi><cSize:12>");
    const MlText englishTag = u"<cLeading:12><cFont:" + fonts.englishFont + u"><cSize:8>";
    const char16_t adReplacement = flavour == FmlFlavour::Fml ? u'\u00EF' : u'|';

    const MlTextView text = document.text();
    MlText body;
    body.reserve(text.size() + text.size() / 4 + 64);
    bool bold = false;
    bool italic = false;
    const bool done = walk(document, progress, [&](std::size_t i, const CharFormat& format, bool kindChanged) {
        if (format.bold && !bold) body += u"<cTypeface:Bold>", bold = true;
        else if (!format.bold && bold) body += u"<cTypeface:>", bold = false;
        if (format.italic && !italic) body += u"<cTypeface:Italic>", italic = true;
        else if (!format.italic && italic) body += u"<cTypeface:>", italic = false;
        const bool malayalam = isMalayalamFont(format.fontName);
        if (kindChanged) body += malayalam ? malayalamTag : englishTag;
        char16_t c = text[i];
        if (!malayalam) {
            body += c;
            return;
        }
        if (c == u'\u00AD') c = adReplacement;
        if (joinsBefore(c)) body += kJoiner;
        body += c;
        if (joinsAfter(c)) body += kJoiner;
    });
    if (!done) return std::nullopt;
    MlText file(kTaggedTextHeader);
    file += doubleBackslashes(body);
    file += u"\r\n";
    return file;
}

std::optional<MlText> exportMbiTagged(const RichText& document, const MbiTagFonts& fonts, Progress& progress) {
    ProgressScope scope(progress, kBusy);
    const MlText malayalamTag =
        u"<cLeading:9><cFont:" + fonts.malayalamFont + u"><cSize:" + fonts.malayalamSize + u">";
    const MlText englishTag = u"<cLeading:9><cFont:" + fonts.englishFont + u"><cSize:" + fonts.englishSize + u">";
    const MonoTableSet& mbi = MonoTableSet::mbi();

    const MlTextView text = document.text();
    MlText file(kTaggedTextHeader);
    file.reserve(file.size() + text.size() + text.size() / 4 + 64);
    // No MBI glyph is AD, so the FML replacement of AD never applies to
    // Malayalam output, and English text is left as it is.
    const bool done = walk(document, progress, [&](std::size_t i, const CharFormat& format, bool kindChanged) {
        const bool malayalam = isMalayalamFont(format.fontName);
        if (kindChanged) file += malayalam ? malayalamTag : englishTag;
        const char16_t c = text[i];
        if (!malayalam) {
            appendEscaped(file, text.substr(i, 1), GlyphEscape::InDesign);
            return;
        }
        const int code = codeOfChar(c);
        if (joinsBefore(c)) file += kJoiner;
        if (code >= 0) appendEscaped(file, mbi.glyph(std::uint8_t(code)), GlyphEscape::InDesign);
        if (joinsAfter(c)) file += kJoiner;
    });
    if (!done) return std::nullopt;
    file = applyMbiLigatures(std::move(file));
    file += u"\r\n";
    return file;
}

MlText applyMbiLigatures(MlText text) {
    // Every pattern holds the joiner, and joiners stand at least eight
    // characters apart: a rule is tried only where a joiner stands, and the
    // joiners' positions are carried through each rule's replacements. No
    // replacement is longer than its pattern, so each rule rewrites the text
    // in place, behind the place it reads.
    std::vector<JoinerPlace> joiners;
    for (std::size_t at = text.find(kJoiner); at != MlText::npos; at = text.find(kJoiner, at + 1)) {
        joiners.push_back({at, 0, 0});
    }
    for (JoinerPlace& joiner : joiners) readNeighbours(text, joiner);
    std::vector<TextSpan> replaced;
    for (const Replacement& rule : kMbiLigatures) {
        const std::size_t anchor = rule.from.find(kJoiner);
        if (anchor == std::u16string_view::npos) throw std::logic_error("an MBI ligature without the joiner");
        if (anchor == 0 || rule.from.size() <= anchor + kJoiner.size()) {
            throw std::logic_error("an MBI ligature without a glyph on both sides of the joiner");
        }
        if (rule.to.size() > rule.from.size()) throw std::logic_error("an MBI ligature longer than its pattern");
        const char16_t before = rule.from[anchor - 1];
        const char16_t after = rule.from[anchor + kJoiner.size()];
        // The glyphs next to the joiner rule out most places before the
        // whole pattern is compared; `from` is where the unread text starts.
        const auto matchesAt = [&](const JoinerPlace& joiner, std::size_t from) {
            return joiner.before == before && joiner.after == after && joiner.at >= anchor &&
                   joiner.at - anchor >= from &&
                   MlTextView(text).substr(joiner.at - anchor, rule.from.size()) == rule.from;
        };
        // Most rules match nowhere.
        std::size_t first = 0;
        while (first < joiners.size() && !matchesAt(joiners[first], 0)) ++first;
        if (first == joiners.size()) continue;

        const std::size_t joinerInResult = rule.to.find(kJoiner);
        std::size_t from = joiners[first].at - anchor;  // the text before it stays where it is
        std::size_t write = from;
        std::size_t kept = first;  // joiners[0, kept) are this rule's
        replaced.clear();
        for (std::size_t k = first; k < joiners.size(); ++k) {
            const JoinerPlace joiner = joiners[k];
            if (joiner.at < from) continue;  // inside the last replacement
            if (!matchesAt(joiner, from)) {
                joiners[kept++] = {joiner.at - (from - write), joiner.before, joiner.after};
                continue;
            }
            const std::size_t at = joiner.at - anchor;
            std::copy(text.begin() + std::ptrdiff_t(from), text.begin() + std::ptrdiff_t(at),
                      text.begin() + std::ptrdiff_t(write));
            write += at - from;
            if (joinerInResult != std::u16string_view::npos) joiners[kept++] = {write + joinerInResult, 0, 0};
            std::copy(rule.to.begin(), rule.to.end(), text.begin() + std::ptrdiff_t(write));
            replaced.push_back({write, rule.to.size()});
            write += rule.to.size();
            from = at + rule.from.size();
        }
        std::copy(text.begin() + std::ptrdiff_t(from), text.end(), text.begin() + std::ptrdiff_t(write));
        text.resize(write + (text.size() - from));
        joiners.resize(kept);
        // Only the joiners next to a replacement can have new neighbours.
        std::size_t r = 0;
        for (JoinerPlace& joiner : joiners) {
            while (r < replaced.size() && replaced[r].start + replaced[r].length + 1 < joiner.at) ++r;
            if (r < replaced.size() && replaced[r].start <= joiner.at + kJoiner.size()) readNeighbours(text, joiner);
        }
    }
    return text;
}

MlText replaceInMalayalam(const RichText& document, char16_t from, char16_t to) {
    MlText text = document.text();
    for (const RichText::Run& run : document.runs()) {
        if (!isMalayalamFont(run.format->fontName)) continue;
        for (std::size_t i = run.start; i < run.start + run.length; ++i) {
            if (text[i] == from) text[i] = to;
        }
    }
    return text;
}

}  // namespace pexira::publishing
