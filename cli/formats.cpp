#include "cli/formats.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>

#include "cli/export_formats.h"
#include "cli/import_formats.h"
#include "cli/legacy_fonts.h"
#include "cli/publishing_formats.h"
#include "cli/terminal_progress.h"

#include "settings/settings_catalogue.h"
#include "text/mltext.h"
#include "text/utf8.h"
#include "richtext/breaks.h"
#include "richtext/progress.h"
#include "richtext/rtf.h"
#include "unicode/ml_to_unicode.h"
#include "unicode/unicode_page.h"
#include "unicode/unicode_to_ml.h"

namespace pexira::cli {
namespace {

// What the reader found wrong with a document it still read: a warning on
// standard error, or an error when the data it names is not there.
RichText readRtfDocument(std::string_view bytes, const ConvertOptions& options, Progress&) {
    if (!looksLikeRtf(bytes)) throw InputError("the input is not RTF (it does not start with {\\rtf)");
    RtfReadReport report;
    RichText document = readRtf(bytes, options.english, &report);
    if (report.truncatedBinary) throw InputError("truncated binary data");
    if (report.endedEarly) std::fputs("pexira-cli: The document ends early; part of it may be missing.\n", stderr);
    if (report.flattened) {
        std::fputs("pexira-cli: The document's groups are nested too deeply; the deepest were flattened and may "
                   "have lost some formatting.\n",
                   stderr);
    }
    return document;
}

std::string writeRtfDocument(const RichText& document, const ConvertOptions&, Progress&, Notes&) {
    return writeRtf(document);
}

// Whether every line break of the bytes is CR LF already: looked for with
// memchr, which is quicker than the character-by-character test of the text.
bool onlyCrLfBreaks(std::string_view bytes) {
    for (const char wanted : {'\r', '\n'}) {
        const char* const begin = bytes.data();
        const char* const end = begin + bytes.size();
        for (const char* p = begin; (p = static_cast<const char*>(std::memchr(p, wanted, std::size_t(end - p))));
             ++p) {
            const bool paired = wanted == '\r' ? p + 1 < end && p[1] == '\n' : p > begin && p[-1] == '\r';
            if (!paired) return false;
        }
    }
    return true;
}

std::u16string mlttText(std::string_view bytes, const ConvertOptions&, Progress&) {
    // No byte reads as U+2028 or U+2029, so CR and LF are the only breaks.
    MlText text = textOfBytes(bytes);
    return onlyCrLfBreaks(bytes) ? std::move(text) : withNormalBreaks(std::move(text));
}

RichText readMltt(std::string_view bytes, const ConvertOptions& options, Progress& progress) {
    return RichText::adoptPlain(mlttText(bytes, options, progress), options.malayalam);
}

std::string writeMlttText(std::u16string&& text, const CharFormat*, const ConvertOptions&, Progress&, Notes& notes) {
    return bytesOf(text, notes);
}

std::string writeMltt(const RichText& document, const ConvertOptions&, Progress&, Notes& notes) {
    return bytesOf(document.text(), notes);
}

// UTF-8 input, a leading byte-order mark skipped.
std::u16string decodedUnicode(std::string_view bytes) {
    std::optional<std::u16string> text = decodeUtf8SkippingBom(bytes);
    if (!text) throw InputError("the input is not valid UTF-8");
    return std::move(*text);
}

std::u16string utf8Text(std::string_view bytes, const ConvertOptions&, Progress&) {
    return withNormalBreaks(decodedUnicode(bytes));
}

RichText readUtf8Text(std::string_view bytes, const ConvertOptions& options, Progress& progress) {
    return RichText::adoptPlain(utf8Text(bytes, options, progress), options.english);
}

// Encoded a window at a time, so that no second copy of the whole text is made.
std::string utf8TextBytes(std::u16string_view text) {
    constexpr std::size_t kWindow = 1 << 16;
    std::string out;
    out.reserve(text.size() * 3);
    std::u16string window(kWindow + 1, u'\0');
    for (std::size_t i = 0; i < text.size();) {
        std::size_t w = 0;
        // A window never ends between the two halves of a surrogate pair.
        while (i < text.size() &&
               (w < kWindow || (window[w - 1] >= 0xD800 && window[w - 1] <= 0xDBFF && text[i] >= 0xDC00 &&
                                text[i] <= 0xDFFF))) {
            window[w] = text[i++];
            w += window[w] != u'\r';
        }
        appendUtf8(out, std::u16string_view(window).substr(0, w));
    }
    return out;
}

std::string writeUtf8TextOf(std::u16string&& text, const CharFormat*, const ConvertOptions&, Progress&, Notes&) {
    return utf8TextBytes(text);
}

std::string writeUtf8Text(const RichText& document, const ConvertOptions&, Progress&, Notes&) {
    return utf8TextBytes(document.text());
}

// The Unicode text of a document handed to `sink` a piece at a time (so that
// the whole of it is never held in UTF-16): viramas tidied, the runs whose
// font name begins with "ML-" converted, the rest copied, CR LF breaks, one
// CR LF added.
void convertToUnicode(const RichText& document, const ConvertOptions& options, Progress& progress,
                      const std::function<void(std::u16string&&)>& sink) {
    std::optional<RichText> tidied;
    if (!convertMlToUnicodeInPieces(viramasTidied(document, tidied), 0, 0, MlToUnicodeOptions{options.atomicChillu},
                                    progress, 1 << 16, sink)) {
        throw Cancelled();
    }
}

// The same for a text all in one font.
void convertTextToUnicode(std::u16string&& text, const CharFormat& font, const ConvertOptions& options,
                          Progress& progress, const std::function<void(std::u16string&&)>& sink) {
    if (isMalayalamFont(font.fontName)) tidyViramasInText(text);
    if (!convertMlTextToUnicodeInPieces(text, isMalayalamFontExactCase(font.fontName),
                                        MlToUnicodeOptions{options.atomicChillu}, progress, 1 << 16, sink)) {
        throw Cancelled();
    }
}

std::string writeUnicode(const RichText& document, const ConvertOptions& options, Progress& progress, Notes&) {
    std::string out;
    out.reserve(document.size() * 6);
    convertToUnicode(document, options, progress, [&](std::u16string&& piece) { appendUtf8(out, piece); });
    return out;
}

std::string writeUnicodeText(std::u16string&& text, const CharFormat* font, const ConvertOptions& options,
                             Progress& progress, Notes&) {
    std::string out;
    out.reserve(text.size() * 6);
    convertTextToUnicode(std::move(text), *font, options, progress,
                         [&](std::u16string&& piece) { appendUtf8(out, piece); });
    return out;
}

std::string writeHtml(const RichText& document, const ConvertOptions& options, Progress& progress, Notes&) {
    UnicodeHtmlPageWriter page(options.unicodeFont, document.size() * 2);
    convertToUnicode(document, options, progress, [&](std::u16string&& piece) { page.add(piece); });
    return page.finish();
}

std::string writeHtmlText(std::u16string&& text, const CharFormat* font, const ConvertOptions& options,
                          Progress& progress, Notes&) {
    UnicodeHtmlPageWriter page(options.unicodeFont, text.size() * 2);
    convertTextToUnicode(std::move(text), *font, options, progress, [&](std::u16string&& piece) { page.add(piece); });
    return page.finish();
}

// Unicode text as ML-TT glyphs in the Malayalam and English fonts, without
// the line break the conversion puts in front.
RichText glyphsOfUnicode(std::u16string_view text, const ConvertOptions& options, Progress& progress) {
    UnicodeToMlOptions fonts{options.malayalam, options.english};
    fonts.english.fontName = options.unicodeEnglishFont;
    UnicodeToMlResult result = convertUnicodeToMl(text, fonts, progress);
    if (result.cancelled) throw Cancelled();
    RichText glyphs = std::move(result.text);
    const std::size_t firstBreak = glyphs.text().find(u"\r\n");
    if (firstBreak != std::u16string::npos) glyphs.erase(firstBreak, 2);
    return glyphs;
}

RichText readUnicode(std::string_view bytes, const ConvertOptions& options, Progress& progress) {
    return glyphsOfUnicode(decodedUnicode(bytes), options, progress);
}

// The glyphs of glyphsOfUnicode() without their fonts.
std::u16string glyphTextOfUnicode(std::u16string_view text, Progress& progress) {
    std::optional<MlText> glyphs = convertUnicodeToMlText(text, progress);
    if (!glyphs) throw Cancelled();
    const std::size_t firstBreak = glyphs->find(u"\r\n");
    if (firstBreak != std::u16string::npos) glyphs->erase(firstBreak, 2);
    return std::move(*glyphs);
}

std::u16string unicodeText(std::string_view bytes, const ConvertOptions&, Progress& progress) {
    return glyphTextOfUnicode(decodedUnicode(bytes), progress);
}

// The bytes as 8-bit text with "%" escapes of UTF-8.
std::u16string decodedEscapes(std::string_view bytes) {
    std::optional<std::u16string> text = decodeUtf8EscapedBytes(bytes);
    if (!text) throw InputError("the input is not valid UTF-8 once its % escapes are decoded");
    return std::move(*text);
}

// The result is plain text in the Malayalam font.
RichText readUtf8Escaped(std::string_view bytes, const ConvertOptions& options, Progress& progress) {
    return RichText::plain(glyphsOfUnicode(decodedEscapes(bytes), options, progress).text(), options.malayalam);
}

std::u16string utf8EscapedText(std::string_view bytes, const ConvertOptions&, Progress& progress) {
    return glyphTextOfUnicode(decodedEscapes(bytes), progress);
}

CharFormat defaultFont(const settings::Setting& name, const settings::Setting& size) {
    CharFormat f;
    f.fontName = settings::defaultValue(name).toStdU16String();
    f.pointSize = settings::leadingNumber(settings::defaultValue(size));
    return f;
}

}  // namespace

std::string bytesOf(std::u16string_view text, Notes& notes) {
    std::size_t replaced = 0;
    std::string bytes = bytesOfText(text, &replaced);
    if (replaced > 0) {
        notes.lines.push_back(std::to_string(replaced) +
                              " character(s) without a Windows-1252 byte were written as \"?\"");
    }
    return bytes;
}

ConvertOptions defaultConvertOptions() {
    ConvertOptions options;
    options.malayalam = defaultFont(settings::keys::Font, settings::keys::FontSize);
    options.english = defaultFont(settings::keys::FontE, settings::keys::FontSizeE);
    options.unicodeFont = settings::defaultValue(settings::keys::UnicodeFont).toStdU16String();
    return options;
}

std::vector<Format> coreFormats() {
    return {
        {"rtf", "Rich Text Format document" + legacyFontNote(), readRtfDocument, writeRtfDocument, "rtf"},
        {"mltt", "raw ML-TT bytes, one Malayalam run in, the plain text's bytes out (CR LF breaks)", readMltt,
         writeMltt, "bin", mlttText, TextFont::malayalam, writeMlttText},
        {"text", "UTF-8 plain text, one English run in, the plain text out (LF breaks)", readUtf8Text,
         writeUtf8Text, "txt", utf8Text, TextFont::english, writeUtf8TextOf},
        {"unicode",
         "UTF-8 Unicode Malayalam: in, ML-TT glyphs in the Malayalam and English fonts; out, the runs in ML- fonts "
         "converted (CR LF breaks, --atomic-chillu)",
         readUnicode, writeUnicode, "txt", unicodeText, TextFont::several, writeUnicodeText, true},
        {"html", "the Unicode text as a UTF-8 HTML page (--atomic-chillu, --unicode-font NAME)", nullptr, writeHtml,
         "html", nullptr, TextFont::several, writeHtmlText, true},
        {"utf8-escaped", "UTF-8 bytes with % escapes, as pasted 8-bit text; plain text in the Malayalam font",
         readUtf8Escaped, nullptr, "bin", utf8EscapedText, TextFont::malayalam},
    };
}

std::vector<Format> combineFormats(const std::vector<std::vector<Format>>& families) {
    std::vector<Format> combined;
    for (const std::vector<Format>& family : families) {
        for (const Format& f : family) {
            auto same = std::find_if(combined.begin(), combined.end(),
                                     [&](const Format& c) { return c.name == f.name; });
            if (same == combined.end()) {
                combined.push_back(f);
                continue;
            }
            if ((same->read && f.read) || (same->write && f.write)) {
                throw std::logic_error("two readers or two writers for format " + std::string(f.name));
            }
            if (!same->read) {
                same->read = f.read;
                same->readText = f.readText;
                same->textFont = f.textFont;
            }
            if (!same->write && f.write) {
                same->write = f.write;
                same->writeText = f.writeText;
                same->writeTextTakesFont = f.writeTextTakesFont;
                same->extension = f.extension;
            }
            same->description += "; " + f.description;
        }
    }
    return combined;
}

const CharFormat* textFontOf(const Format& reader, const ConvertOptions& options) {
    switch (reader.textFont) {
        case TextFont::malayalam: return &options.malayalam;
        case TextFont::english: return &options.english;
        case TextFont::several: break;
    }
    return nullptr;
}

const std::vector<Format>& formats() {
    static const std::vector<Format> table = combineFormats({coreFormats(), importFormats(), exportFormats(), publishingFormats()});
    return table;
}

const Format* findFormat(std::string_view name) {
    for (const Format& f : formats()) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

}  // namespace pexira::cli
