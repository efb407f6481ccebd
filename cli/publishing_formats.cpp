#include "cli/publishing_formats.h"

#include <optional>
#include <string>

#include "cli/terminal_progress.h"
#include "export/correct_chandrakala.h"
#include "import/corrections.h"
#include "publishing/mono_paste.h"
#include "publishing/mono_export.h"
#include "publishing/panchami_import.h"
#include "publishing/tagged_text.h"
#include "publishing/xtg_import.h"
#include "text/mltext.h"

namespace pexira::cli {
namespace {

using namespace pexira::publishing;

struct TagOptions {
    std::string_view format;
    bool mlFont, mlSize, enFont, enSize;
};

constexpr TagOptions kTagOptions[] = {
    {"mono-xtg", true, true, true, true},
    {"indesign-mbi", true, true, true, true},
    {"indesign-fml", true, true, true, false},
    {"indesign-eg", false, false, true, false},
};

RichText corrected(const RichText& document) {
    RichText copy = document;
    correctChandrakala(copy);
    return copy;
}

template <class T>
T valueOr(const std::optional<std::u16string>& given, T fallback) {
    return given ? *given : fallback;
}

std::string writeMono(const RichText& document, const ConvertOptions&, Progress&, Notes& notes) {
    return bytesOf(ml2Mono(corrected(document)) + u"\r\n", notes);
}

std::string writeMonoXtg(const RichText& document, const ConvertOptions& options, Progress& progress,
                         Notes& notes) {
    XtgFonts fonts;
    fonts.malayalamFont = valueOr(options.tagMalayalamFont, fonts.malayalamFont);
    fonts.malayalamSize = valueOr(options.tagMalayalamSize, fonts.malayalamSize);
    fonts.englishFont = valueOr(options.tagEnglishFont, fonts.englishFont);
    fonts.englishSize = valueOr(options.tagEnglishSize, fonts.englishSize);
    std::optional<MlText> text = ml2MonoXtg(corrected(document), fonts, progress);
    if (!text) throw Cancelled();
    return bytesOf(*text + u"\r\n", notes);
}

std::string writeMbi(const RichText& document, const ConvertOptions&, Progress&, Notes& notes) {
    return bytesOf(ml2Mbi(corrected(document), false), notes);
}

std::string writeFml(const RichText& document, const ConvertOptions&, Progress&, Notes& notes) {
    return bytesOf(replaceInMalayalam(corrected(document), u'\u00AD', u'\u00EF'), notes);
}

std::string writeFmlTagged(const RichText& document, FmlFlavour flavour, const ConvertOptions& options,
                           Progress& progress, Notes& notes) {
    FmlTagFonts fonts;
    fonts.malayalamFont = valueOr(options.tagMalayalamFont, fonts.malayalamFont);
    fonts.malayalamSize = valueOr(options.tagMalayalamSize, fonts.malayalamSize);
    fonts.englishFont = valueOr(options.tagEnglishFont, fonts.englishFont);
    std::optional<MlText> text = exportFmlTagged(corrected(document), flavour, fonts, progress);
    if (!text) throw Cancelled();
    return bytesOf(*text, notes);
}

std::string writeInDesignFml(const RichText& document, const ConvertOptions& options, Progress& progress,
                             Notes& notes) {
    return writeFmlTagged(document, FmlFlavour::Fml, options, progress, notes);
}

std::string writeInDesignEg(const RichText& document, const ConvertOptions& options, Progress& progress,
                            Notes& notes) {
    return writeFmlTagged(document, FmlFlavour::Eg, options, progress, notes);
}

std::string writeInDesignMbi(const RichText& document, const ConvertOptions& options, Progress& progress,
                             Notes& notes) {
    MbiTagFonts fonts;
    fonts.malayalamFont = valueOr(options.tagMalayalamFont, fonts.malayalamFont);
    fonts.malayalamSize = valueOr(options.tagMalayalamSize, fonts.malayalamSize);
    fonts.englishFont = valueOr(options.tagEnglishFont, fonts.englishFont);
    fonts.englishSize = valueOr(options.tagEnglishSize, fonts.englishSize);
    std::optional<MlText> text = exportMbiTagged(corrected(document), fonts, progress);
    if (!text) throw Cancelled();
    return bytesOf(*text, notes);
}

// What "Paste from" leaves in an empty editor whose font is the Malayalam
// font: the converted clipboard text, then (Mono and MBI) the corrections.
template <PasteMode Mode>
RichText readMono(std::string_view bytes, const ConvertOptions& options, Progress&) {
    RichText document = RichText::plain(monoToMl(textOfBytes(bytes), Mode), options.malayalam);
    import::TextRange inserted{0, document.size()};
    import::applyCorrections(document, inserted);
    return document;
}

RichText readFml(std::string_view bytes, const ConvertOptions& options, Progress&) {
    return RichText::plain(fmlToMl(textOfBytes(bytes)), options.malayalam);
}

// File > Import... of an .xtg file, starting in the Malayalam font kind.
RichText readXtg(std::string_view bytes, const ConvertOptions&, Progress&) {
    XtgFontKind kind = XtgFontKind::Malayalam;
    return importXtg(bytes, kind);
}

// File > Import... of a .pan file into an empty document: Latin text in the
// English font at the Malayalam size, then the whole rehyphenated.
RichText readPanchami(std::string_view bytes, const ConvertOptions& options, Progress& progress) {
    CharFormat english = options.malayalam;
    english.fontName = options.english.fontName;
    std::optional<RichText> document =
        insertPanchami(RichText(), 0, 0, bytes, PanchamiFonts{options.malayalam, english}, progress);
    if (!document) throw Cancelled();
    return std::move(*document);
}

}  // namespace

std::vector<Format> publishingFormats() {
    return {
        {"mono", "the Convert > Copy to... entry \"3. Mono\" with export type TXT: the Mono font's glyph codes; "
         "read: Paste from \"3. Mono\"",
         readMono<PasteMode::Mono>, writeMono, "txt"},
        {"mono-xtg",
         "the Convert > Copy to... entry \"3. Mono\" with export type XTG: QuarkXPress tagged text in the Mono "
         "font (--tag-ml-font, --tag-ml-size, --tag-en-font, --tag-en-size); read: File > Import... of an .xtg "
         "file",
         readXtg, writeMonoXtg, "xtg"},
        {"mbi", "the Convert > Copy to... entry \"4. Mbi\" for the whole document: the MBI font's glyph codes; "
         "read: Paste from \"4. MBI\"",
         readMono<PasteMode::Mbi>, writeMbi},
        {"fml", "the Convert > Copy to... entry \"5. FML\" for the whole document; read: Paste from \"5. FML or "
         "GIST-ML\"",
         readFml, writeFml},
        {"indesign-fml",
         "File > Export... as InDesign tagged text, FML (--tag-ml-font, --tag-ml-size, --tag-en-font)", nullptr,
         writeInDesignFml, "txt"},
        {"indesign-mbi",
         "File > Export... as InDesign tagged text, MBI (--tag-ml-font, --tag-ml-size, --tag-en-font, "
         "--tag-en-size)",
         nullptr, writeInDesignMbi, "txt"},
        {"indesign-eg", "File > Export... as InDesign tagged text, EG (--tag-en-font)", nullptr, writeInDesignEg,
         "txt"},
        {"pan",
         "File > Import... of a Panchami text file (.pan): Latin text in the English font (--en-font) at the "
         "Malayalam size, each line after a line break, then rehyphenated",
         readPanchami, nullptr},
    };
}

bool readsTagOption(std::string_view format, std::string_view option) {
    for (const TagOptions& row : kTagOptions) {
        if (row.format != format) continue;
        if (option == "--tag-ml-font") return row.mlFont;
        if (option == "--tag-ml-size") return row.mlSize;
        if (option == "--tag-en-font") return row.enFont;
        if (option == "--tag-en-size") return row.enSize;
    }
    return false;
}

}  // namespace pexira::cli
