#include "cli/convert_command.h"

#include <cstdio>
#include <cstdlib>

#include "cli/options.h"
#include "cli/publishing_formats.h"
#include "cli/terminal_progress.h"
#include "hyphenation/hyphenation_passes.h"
#include "text/utf8.h"
#include "richtext/document_file.h"

namespace pexira::cli {
namespace {

const Format& formatFor(const Options& options, const char* option, bool input) {
    const std::optional<std::string> name = options.value(option);
    if (!name) throw UsageError(std::string("missing ") + option + " FORMAT");
    const Format* format = findFormat(*name);
    if (!format) throw UsageError("unknown format \"" + *name + "\" (see pexira-cli formats)");
    if (input ? !format->read : !format->write) {
        throw UsageError("format \"" + *name + "\" cannot be " + (input ? "read" : "written"));
    }
    return *format;
}

double pointSize(const std::optional<std::string>& text, double fallback, const char* option) {
    if (!text) return fallback;
    char* end = nullptr;
    const double size = std::strtod(text->c_str(), &end);
    if (text->empty() || *end != '\0' || !(size > 0 && size <= 1638)) {
        throw UsageError(std::string(option) + " needs a point size, not \"" + *text + "\"");
    }
    return size;
}

std::u16string fontName(const std::string& text, const char* option) {
    std::optional<std::u16string> name = decodeUtf8(text);
    if (!name || name->empty()) throw UsageError(std::string(option) + " needs a font name");
    return *name;
}

// The font tags of the page-layout formats: names and sizes written as given,
// each only for a format that writes it; a size must be a positive number.
void readTagOptions(const Options& options, const Format& to, ConvertOptions& fonts) {
    const std::pair<const char*, std::optional<std::u16string> ConvertOptions::*> tags[] = {
        {"--tag-ml-font", &ConvertOptions::tagMalayalamFont},
        {"--tag-ml-size", &ConvertOptions::tagMalayalamSize},
        {"--tag-en-font", &ConvertOptions::tagEnglishFont},
        {"--tag-en-size", &ConvertOptions::tagEnglishSize},
    };
    for (const auto& [option, field] : tags) {
        const std::optional<std::string> value = options.value(option);
        if (!value) continue;
        if (!readsTagOption(to.name, option)) {
            throw UsageError(std::string(option) + " is not read by --to " + std::string(to.name));
        }
        if (std::string_view(option).ends_with("-size")) pointSize(value, 0, option);
        fonts.*field = fontName(*value, option);
    }
}

std::string readInput(const std::vector<std::string>& positionals) {
    std::string bytes;
    if (positionals.empty() || positionals[0] == "-") {
        char buffer[1 << 16];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) bytes.append(buffer, n);
        if (std::ferror(stdin)) throw InputError("cannot read standard input");
        return bytes;
    }
    const FileResult read = readWholeFile(positionals[0], bytes);
    if (!read.ok) throw InputError(read.error);
    return bytes;
}

}  // namespace

int runConvert(const std::vector<std::string>& args, const ConvertOptions& defaults) {
    const Options options(args,
                          {"--from", "--to", "-o", "--output", "--ml-font", "--ml-size", "--en-font", "--en-size",
                           "--unicode-font", "--tag-ml-font", "--tag-ml-size", "--tag-en-font", "--tag-en-size"},
                          {"--atomic-chillu", "--rehyphenate", "--remove-hyphens"});
    const Format& from = formatFor(options, "--from", true);
    const Format& to = formatFor(options, "--to", false);
    if (options.positionals().size() > 1) throw UsageError("give at most one input file");
    if (options.value("-o") && options.value("--output")) throw UsageError("give -o or --output, not both");
    const std::optional<std::string> output = options.value("-o") ? options.value("-o") : options.value("--output");

    ConvertOptions fonts = defaults;
    if (auto name = options.value("--ml-font")) fonts.malayalam.fontName = fontName(*name, "--ml-font");
    if (auto name = options.value("--en-font")) {
        fonts.english.fontName = fontName(*name, "--en-font");
        fonts.unicodeEnglishFont = fonts.english.fontName;
    }
    if (options.flag("--atomic-chillu")) {
        if (to.name != "unicode" && to.name != "html") throw UsageError("--atomic-chillu needs --to unicode or html");
        fonts.atomicChillu = true;
    }
    if (auto name = options.value("--unicode-font")) {
        if (to.name != "html") throw UsageError("--unicode-font needs --to html");
        fonts.unicodeFont = fontName(*name, "--unicode-font");
    }
    readTagOptions(options, to, fonts);
    fonts.malayalam.pointSize = pointSize(options.value("--ml-size"), fonts.malayalam.pointSize, "--ml-size");
    fonts.english.pointSize = pointSize(options.value("--en-size"), fonts.english.pointSize, "--en-size");

    TerminalProgress progress;
    RichText document = from.read(readInput(options.positionals()), fonts, progress);
    // Hyphenation marks: removed first, then put in afresh.
    const HyphenationPasses passes{options.flag("--remove-hyphens"), options.flag("--rehyphenate")};
    if (!applyHyphenationPasses(document, passes, progress)) throw Cancelled();
    Notes notes;
    const std::string bytes = to.write(document, fonts, progress, notes);

    if (output) {
        const FileResult written = writeFileAtomically(*output, bytes);
        if (!written.ok) throw InputError(written.error);
    } else if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0) {
        throw InputError("cannot write standard output");
    }
    for (const std::string& line : notes.lines) std::fprintf(stderr, "pexira-cli: %s\n", line.c_str());
    return 0;
}

}  // namespace pexira::cli
