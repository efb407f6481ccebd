#include "cli/legacy_fonts.h"

#include "cli/terminal_progress.h"
#include "legacy/legacy_conversion.h"
#include "text/utf8.h"

namespace pexira::cli {

const legacy::FontTable* legacyFontsOption(const Options& options, const Format& from) {
    if (!options.flag("--legacy-fonts")) return nullptr;
    if (from.name != "rtf") throw UsageError("--legacy-fonts needs --from rtf");
    static const legacy::FontTable table = legacy::FontTable::builtIn();
    return &table;
}

void convertLegacyRuns(RichText& document, const legacy::FontTable& table, const ConvertOptions& options,
                       Progress& progress, Notes& notes) {
    std::optional<legacy::LegacyResult> result = legacy::convertLegacyFonts(
        document, table, legacy::LegacyOptions{options.malayalam.fontName, options.english.fontName}, progress);
    if (!result) throw Cancelled();
    document = std::move(result->text);
    if (!result->report.hasLegacyRuns()) notes.lines.push_back("no runs in legacy Malayalam fonts");
    for (std::string& line : legacy::reportLines(result->report)) notes.lines.push_back(std::move(line));
}

std::string legacyFontNote() {
    std::string out = "; --legacy-fonts converts the runs in these legacy Malayalam fonts (\"*\" any text, numbered "
                      "variants included) through the format named:";
    const legacy::FontTable table = legacy::FontTable::builtIn();
    const char* separator = " ";
    for (const legacy::FontPattern& p : table.patterns()) {
        out += separator + encodeUtf8(p.pattern) + " (" + std::string(p.member->cliName) + ")";
        separator = ", ";
    }
    return out;
}

}  // namespace pexira::cli
