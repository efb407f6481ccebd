/*
 * Imports Panchami bytes as rich text: the bytes become codes with a CR opening each line and are
 * scanned as PML in its Panchami form. insertPanchami puts the import in place of a range of a
 * copy of the document and rehyphenates the whole. A cancel in either step gives no result, and
 * the caller's document is unchanged.
 */
#include "publishing/panchami_import.h"

#include "hyphenation/hyphenation_passes.h"
#include "import/pml.h"

namespace pexira::publishing {
namespace {

// Each line behind a CR of its own; a line end that ends the file starts no
// further line.
import::Codes codesOfLines(std::string_view bytes) {
    import::Codes codes;
    codes.reserve(bytes.size() + 1);
    codes += u'\r';
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char b = bytes[i];
        if (b == '\r' || b == '\n') {
            // CR LF is one line end: "a\r\nb\n" gives CR a CR b, and the final LF adds nothing.
            if (b == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            if (i + 1 < bytes.size()) codes += u'\r';
        } else if (b != '\0') {
            // NUL bytes are dropped; other bytes keep their value 0-255 as the code.
            codes += char16_t(static_cast<unsigned char>(b));
        }
    }
    return codes;
}

}  // namespace

std::optional<RichText> ImportPanchami(std::string_view bytes, const PanchamiFonts& fonts, Progress& progress) {
    ProgressScope scope(progress, kImportingPanchamiStatus);
    import::PmlScanResult scan =
        import::scanPml(codesOfLines(bytes), import::PmlForm::Panchami, fonts.malayalam, fonts.english, progress);
    if (scan.cancelled) return std::nullopt;
    return std::move(scan.text);
}

std::optional<RichText> insertPanchami(RichText document, std::size_t pos, std::size_t length,
                                       std::string_view bytes, const PanchamiFonts& fonts, Progress& progress) {
    ProgressScope scope(progress, kImportingPanchamiStatus);
    const std::optional<RichText> text = ImportPanchami(bytes, fonts, progress);
    if (!text) return std::nullopt;
    document.replace(pos, length, *text);
    HyphenationResult marked = Rehyphenate(document, progress);
    if (marked.cancelled) return std::nullopt;
    return std::move(marked.text);
}

}  // namespace pexira::publishing
