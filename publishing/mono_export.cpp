/*
 * Exports a document's text to Mono or MBI glyph codes: characters in a Malayalam-font run go
 * through a MonoTableSet scan, and the rest are copied. ml2MonoXtg also writes XPress tags,
 * emitting bold and italic tags where the style changes and a font tag only where the font
 * switches.
 */
#include "publishing/mono_export.h"

#include <vector>

#include "publishing/mono_scan.h"
#include "publishing/run_cursor.h"

namespace pexira::publishing {
namespace {

// Whether each character is in a Malayalam font.
std::vector<bool> malayalamFlags(const RichText& text) {
    // Characters that no Malayalam-font run covers stay false.
    std::vector<bool> flags(text.size(), false);
    for (const RichText::Run& run : text.runs()) {
        if (!isMalayalamFont(run.format->fontName)) continue;
        for (std::size_t i = run.start; i < run.start + run.length; ++i) flags[i] = true;
    }
    return flags;
}

MlText scanPlain(const RichText& document, const MonoTableSet& set, GlyphEscape escape) {
    const MlTextView text = document.text();
    const std::vector<bool> malayalam = malayalamFlags(document);
    MlText out;
    out.reserve(text.size() + text.size() / 4);
    for (std::size_t s = 0; s < text.size(); ++s) {
        // convertAt returns the last code it consumed, and the loop's ++ moves past it: a pair
        // matched at 10 returns 11, so scanning resumes at 12.
        if (malayalam[s]) s = set.convertAt(text, s, out, escape);
        else out += text[s];
    }
    return out;
}

// For example Mono760 at 12 gives <f"Mono760"z12>.
MlText fontTag(const std::u16string& font, const std::u16string& size) {
    return u"<f\"" + font + u"\"z" + size + u">";
}

}  // namespace

MlText ml2Mono(const RichText& text) { return scanPlain(text, MonoTableSet::mono(), GlyphEscape::None); }

MlText ml2Mbi(const RichText& text, bool escapes) {
    return scanPlain(text, MonoTableSet::mbi(), escapes ? GlyphEscape::InDesign : GlyphEscape::None);
}

std::optional<MlText> ml2MonoXtg(const RichText& document, const XtgFonts& fonts, Progress& progress) {
    ProgressScope scope(progress, u"Please wait... Exporting to Mono Font.");
    progress.setStatus(u"Please wait... Converting to Mono....");
    const MonoTableSet& set = MonoTableSet::mono();
    const MlTextView text = document.text();
    const std::vector<bool> malayalam = malayalamFlags(document);
    const MlText malayalamTag = fontTag(fonts.malayalamFont, fonts.malayalamSize);
    const MlText englishTag = fontTag(fonts.englishFont, fonts.englishSize);

    MlText out = u"<*J><*p(00.0,00.0,00.0,9.0)>";
    out.reserve(text.size() + text.size() / 4 + 64);
    bool bold = false;
    bool italic = false;
    const MlText* remembered = nullptr;
    RunCursor formats(document);
    for (std::size_t s = 0; s < text.size(); ++s) {
        progress.setPosition(s + 1, text.size());
        // A cancel drops everything written so far.
        if (progress.cancelled()) return std::nullopt;
        const CharFormat& format = formats.at(s);
        if (format.bold && !bold) out += u"<B>", bold = true;
        else if (!format.bold && bold) out += u"<$>", bold = false;
        if (format.italic && !italic) out += u"<I>", italic = true;
        else if (!format.italic && italic) out += u"<$>", italic = false;

        const char16_t c = text[s];
        // The Malayalam tag is written before each sign even when it is already current, and is
        // then remembered, so a following English character writes its own tag again.
        if (c == u'=' || c == u'+') {
            // Signs always stand in the Malayalam font; what follows is
            // compared with that font.
            out += malayalamTag;
            out += c;
            remembered = &malayalamTag;
            continue;
        }
        const MlText* current = malayalam[s] ? &malayalamTag : &englishTag;
        // Tags are compared by value, so if both fonts give the same tag it is written only once.
        if (!remembered || *current != *remembered) out += *current;
        remembered = current;
        if (malayalam[s]) s = set.convertAt(text, s, out, GlyphEscape::XpressTags);
        else appendEscaped(out, text.substr(s, 1), GlyphEscape::XpressTags);
    }
    return out;
}

}  // namespace pexira::publishing
