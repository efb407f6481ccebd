/*
 * Converts QuarkXPress tagged-text bytes into a RichText in one scan, looking at a seven-character
 * window that moves one character at a time. Inside tags the window is checked for size, font and
 * paragraph tags; text outside tags goes through monoToMlAt in Malayalam runs and is copied in
 * English ones. Characters gather in `pending` and are appended as one run whenever the kind or
 * size is about to change.
 */
#include "publishing/xtg_import.h"

#include <algorithm>
#include <initializer_list>

#include "publishing/mono_paste.h"
#include "text/mltext.h"

namespace pexira::publishing {
namespace {

// The characters that follow "<" at the start of a tag.
constexpr std::u16string_view kTagStarts = u"*f\\z$BI";
constexpr std::u16string_view kParagraphAligns = u"LCRJ";

bool startsWith(MlTextView w, std::u16string_view prefix) { return w.substr(0, prefix.size()) == prefix; }

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The leading decimal number of `text` ("12k0h100" -> 12).
double leadingNumber(MlTextView text) {
    double value = 0;
    std::size_t i = 0;
    // Each step caps the integer part at 1e6, so a long digit run cannot grow without bound; text
    // with no leading digits gives 0.
    for (; i < text.size() && isDigit(text[i]); ++i) value = std::min(value * 10 + (text[i] - u'0'), 1e6);
    if (i < text.size() && text[i] == u'.') {
        double scale = 0.1;
        // Each fraction digit counts a tenth as much as the one before: "14.5pt" gives 14 + 0.5 =
        // 14.5.
        for (++i; i < text.size() && isDigit(text[i]); ++i, scale /= 10) value += (text[i] - u'0') * scale;
    }
    return value;
}

struct FontRule {
    std::u16string_view name;
    bool prefix;  // the name starts the window; else the window is the name
    XtgFontKind kind;
    bool endsIteration;
};

// Tested in this order; the first that matches decides.
constexpr FontRule kFontRules[] = {
    {u"Times", true, XtgFontKind::English, true},     {u"Mono760", false, XtgFontKind::Malayalam, false},
    {u"Mono761", false, XtgFontKind::Malayalam, false}, {u"Mono662", false, XtgFontKind::Malayalam, false},
    {u"Mono_P", true, XtgFontKind::English, true},    {u"Mono", true, XtgFontKind::Malayalam, false},
    {u"Univ", true, XtgFontKind::English, true},      {u"ITC", true, XtgFontKind::English, true},
    {u"Ari", true, XtgFontKind::English, true},       {u"Coop", true, XtgFontKind::English, true},
};

}  // namespace

RichText importXtg(std::string_view bytes, XtgFontKind& kind, const XtgImportFonts& fonts) {
    MlText text;
    text.reserve(bytes.size());
    for (char b : bytes) {
        if (b != '\r' && b != '\n') text += charOfCode(std::uint8_t(b));
    }

    RichText document;
    double size = 12;
    CharFormat format;
    // Built at flush time from `kind` and `size`, which is why every change to either is preceded
    // by flush().
    auto currentFormat = [&]() -> const CharFormat& {
        format.fontName = kind == XtgFontKind::Malayalam ? fonts.malayalam : fonts.english;
        format.pointSize = size;
        return format;
    };
    MlText pending;  // text in the current format, not yet appended
    auto flush = [&] {
        if (!pending.empty()) document.append(pending, currentFormat());
        pending.clear();
    };
    pending.reserve(text.size());

    bool inTag = false;
    const MlTextView all = text;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const MlTextView w = all.substr(i, 7);
        if (inTag) {
            // Size: a double quote, "z" and a digit end the window.
            if (w.size() == 7 && w[4] == u'"' && w[5] == u'z' && isDigit(w[6])) {
                flush();
                // The number starts at the digit, i + 6: for a tail "z14> with the quote at i + 4
                // it reads 14, then clamped to 1–1638 pt.
                size = std::clamp(leadingNumber(all.substr(i + 6, 32)), 1.0, 1638.0);
            }
            const FontRule* rule = nullptr;
            for (const FontRule& r : kFontRules) {
                // Exact rules need all seven window characters to match; "Mono_P" is tested before
                // the "Mono" prefix, which would otherwise claim it.
                if (r.prefix ? startsWith(w, r.name) : w == r.name) {
                    rule = &r;
                    break;
                }
            }
            if (rule) {
                if (rule->kind != kind) flush();
                kind = rule->kind;
                if (rule->endsIteration) continue;
            }
        }
        if (w.size() >= 4 && w[0] == u'<' && w[3] == u'>' && kParagraphAligns.find(w[2]) != MlTextView::npos) {
            flush();
            document.appendBreak(BreakKind::Paragraph, currentFormat());
        }
        if (startsWith(w.substr(1), u"\\@")) {
            // "@" is what the export writes for Malayalam "E".
            if (kind == XtgFontKind::Malayalam) monoToMlAt(u"@", 0, PasteMode::Mono, pending);
            else pending += u'@';
        }
        char16_t c = all[i];
        if (c == u'<') {
            inTag = i + 1 < all.size() && kTagStarts.find(all[i + 1]) != MlTextView::npos;
            // "<" followed by two backslashes is an escaped backslash, taken as a single backslash
            // of text rather than a tag.
            if (startsWith(all.substr(i + 1), u"\\\\")) {
                inTag = false;
                c = u'\\';
                i += 2;
            }
        } else if (inTag && c == u'>') {
            inTag = false;
        }
        if (!inTag) {
            // (An escaped backslash leaves i on its second backslash.)
            if (kind == XtgFontKind::Malayalam) i = monoToMlAt(all, i, PasteMode::Mono, pending);
            else if (c != u'>') pending += c;
        }
        // Tested at the index reached after conversion; the tag adds the hyphenation mark to the
        // current run.
        if (startsWith(all.substr(i), u"<\\d>")) pending += kHyphenationMark;
    }
    flush();
    return document;
}

}  // namespace pexira::publishing
