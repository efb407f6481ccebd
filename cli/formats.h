// The file formats pexira-cli converts between: a table of readers and writers.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "richtext/progress.h"
#include "richtext/richtext.h"

namespace pexira::cli {

// Input that cannot be converted (exit status 1).
struct InputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Fonts given to text that arrives without any, and the choices of the
// Unicode formats.
struct ConvertOptions {
    CharFormat malayalam;
    CharFormat english;
    // The English font of text read from Unicode (at the size of `english`).
    std::u16string unicodeEnglishFont = u"Arial";
    // Unicode output: chillus as the atomic characters U+0D7A-U+0D7E.
    bool atomicChillu = false;
    // The font face of the HTML page.
    std::u16string unicodeFont;
    // The font tags of the page-layout formats (--tag-*), written as given;
    // empty: the format's own default.
    std::optional<std::u16string> tagMalayalamFont;
    std::optional<std::u16string> tagMalayalamSize;
    std::optional<std::u16string> tagEnglishFont;
    std::optional<std::u16string> tagEnglishSize;
};

// The fonts of the settings catalogue's defaults (never the user's settings).
ConvertOptions defaultConvertOptions();

// What a writer wants the user to know besides its output.
struct Notes {
    std::vector<std::string> lines;
};

// Text as its Windows-1252 bytes; a character without one is written as "?"
// and counted in a note.
std::string bytesOf(std::u16string_view text, Notes& notes);

// Long conversions report to `progress` and throw Cancelled (cli/terminal_progress.h) when stopped.
// A reader or writer may carry what it converts with (the registry member a
// family's formats are made from).
using FormatReader = std::function<RichText(std::string_view bytes, const ConvertOptions& options, Progress& progress)>;
using FormatWriter = std::function<std::string(const RichText& document, const ConvertOptions& options,
                                               Progress& progress, Notes& notes)>;

// Plain formats carry no runs, so a conversion between two of them needs
// only the text: readText gives the text of the document read() gives, with
// CR LF breaks, and writeText the bytes write() gives for any document of
// that text. A writer whose bytes depend on the font as well (the Unicode
// writers convert only text in ML- fonts) is given the one font of the
// text; the others are given none.
using TextReader = std::u16string (*)(std::string_view bytes, const ConvertOptions& options, Progress& progress);
using TextWriter = std::string (*)(std::u16string&& text, const CharFormat* font, const ConvertOptions& options,
                                   Progress& progress, Notes& notes);

// Which font of the options read() puts the whole of its text in, or
// whether its text comes in several fonts.
enum class TextFont : std::uint8_t { several, malayalam, english };

struct Format {
    std::string_view name;
    std::string description;
    FormatReader read;    // null when the format is output only
    FormatWriter write;   // null when the format is input only
    // The file name extension of what the writer writes (convert -d names
    // its files with it): raw bytes unless the format says otherwise.
    std::string_view extension = "bin";
    TextReader readText = nullptr;   // set only by a plain format's reader
    TextFont textFont = TextFont::several;
    TextWriter writeText = nullptr;  // set only by a writer whose output depends on the text and its font alone
    bool writeTextTakesFont = false;  // whether writeText needs the font (then only from a one-font reader)
};

// The font a plain reader's text is in, or none when it comes in several.
const CharFormat* textFontOf(const Format& reader, const ConvertOptions& options);

// The formats of one family of converters. Two families may list the same
// name, one reading and one writing it: formats() makes them one format with
// both directions and both descriptions.
std::vector<Format> coreFormats();
std::vector<Format> combineFormats(const std::vector<std::vector<Format>>& families);

// Every format, in the order the families list them.
const std::vector<Format>& formats();
const Format* findFormat(std::string_view name);

}  // namespace pexira::cli
