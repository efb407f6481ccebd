/*
 * Turns the arguments of the convert command into a Conversion and runs it. The formats are
 * checked first, then the batch plan, which hands the whole run to runBatch. Font and tag options
 * are then laid over the defaults. A single file is read, converted in memory, and written either
 * atomically to -o/--output or in chunks to standard output. Calls to progress.check between the
 * steps are where a Ctrl+C stops the command, and notes reach standard error only once the output
 * is complete.
 */
#include "cli/convert_command.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "cli/batch_convert.h"
#include "cli/conversion.h"
#include "cli/legacy_fonts.h"
#include "cli/options.h"
#include "cli/read_input.h"
#include "cli/publishing_formats.h"
#include "cli/terminal_progress.h"
#include "text/utf8.h"
#include "richtext/document_file.h"

namespace pexira::cli {
namespace {

// `input` chooses whether the format needs a reader (--from) or a writer (--to). A missing option,
// an unknown name or a missing direction each throw UsageError.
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

// An absent option keeps `fallback`. Otherwise the whole text must parse as a number in (0, 1638]:
// "12" gives 12, "12pt" stops end at 'p', and "0" or "nan" fail the range test. The empty check is
// needed because strtod on "" leaves end on the terminator.
double pointSize(const std::optional<std::string>& text, double fallback, const char* option) {
    if (!text) return fallback;
    char* end = nullptr;
    const double size = std::strtod(text->c_str(), &end);
    if (text->empty() || *end != '\0' || !(size > 0 && size <= 1638)) {
        throw UsageError(std::string(option) + " needs a point size, not \"" + *text + "\"");
    }
    return size;
}

// Text that decodeUtf8 rejects and an empty name both throw UsageError, so a returned name is
// never empty.
std::u16string fontName(const std::string& text, const char* option) {
    std::optional<std::u16string> name = decodeUtf8(text);
    if (!name || name->empty()) throw UsageError(std::string(option) + " needs a font name");
    return *name;
}

// The font tags of the page-layout formats: names and sizes written as given,
// each only for a format that writes it; a size must be a positive number.
void readTagOptions(const Options& options, const Format& to, ConvertOptions& fonts) {
    // Pointers to members let one loop fill each optional field of ConvertOptions from its own
    // option.
    const std::pair<const char*, std::optional<std::u16string> ConvertOptions::*> tags[] = {
        {"--tag-ml-font", &ConvertOptions::tagMalayalamFont},
        {"--tag-ml-size", &ConvertOptions::tagMalayalamSize},
        {"--tag-en-font", &ConvertOptions::tagEnglishFont},
        {"--tag-en-size", &ConvertOptions::tagEnglishSize},
    };
    for (const auto& [option, field] : tags) {
        const std::optional<std::string> value = options.value(option);
        if (!value) continue;
        // A tag option given for a format that does not read it is refused rather than ignored.
        if (!readsTagOption(to.name, option)) {
            throw UsageError(std::string(option) + " is not read by --to " + std::string(to.name));
        }
        // A size is only validated here; the field keeps the text as given, so "10.5" is stored as
        // written.
        if (std::string_view(option).ends_with("-size")) pointSize(value, 0, option);
        fonts.*field = fontName(*value, option);
    }
}

// Standard output is written as it is: stopped at the next chunk by Ctrl+C.
void writeStandardOutput(std::string_view bytes, const TerminalProgress& progress) {
    // Writing in 1 MiB chunks limits how much goes out after a Ctrl+C before the next check stops
    // it.
    constexpr std::size_t kChunk = std::size_t(1) << 20;
    for (std::size_t done = 0; done < bytes.size(); done += kChunk) {
        progress.check();
        const std::size_t n = std::min(kChunk, bytes.size() - done);
        if (std::fwrite(bytes.data() + done, 1, n, stdout) != n) {
            progress.check();  // a signal that interrupted the write is a cancel, not an error
            throw InputError("cannot write standard output");
        }
    }
    // fflush can fail after every fwrite succeeded, so its result is checked too.
    if (std::fflush(stdout) != 0) {
        progress.check();
        throw InputError("cannot write standard output");
    }
}

}  // namespace

int runConvert(const std::vector<std::string>& args, const ConvertOptions& defaults) {
    // The first list holds the options read with value(), the second the flags read with flag().
    const Options options(args,
                          {"--from", "--to", "-o", "--output", "--ml-font", "--ml-size", "--en-font", "--en-size",
                           "--unicode-font", "--tag-ml-font", "--tag-ml-size", "--tag-en-font", "--tag-en-size", "-d",
                           "--output-dir", "--jobs"},
                          {"--atomic-chillu", "--rehyphenate", "--remove-hyphens", "--legacy-fonts"});
    const Format& from = formatFor(options, "--from", true);
    const Format& to = formatFor(options, "--to", false);
    const std::optional<BatchPlan> batch = planBatch(options, to);
    // planBatch has already checked -d against -o and the inputs; without -d only one positional
    // input is allowed.
    if (!batch && options.positionals().size() > 1) throw UsageError("give at most one input file (or -d FOLDER)");
    if (options.value("-o") && options.value("--output")) throw UsageError("give -o or --output, not both");
    // Both together were refused just above, so whichever one is present gives the output path.
    const std::optional<std::string> output = options.value("-o") ? options.value("-o") : options.value("--output");

    ConvertOptions fonts = defaults;
    if (auto name = options.value("--ml-font")) fonts.malayalam.fontName = fontName(*name, "--ml-font");
    // The English font name also becomes unicodeEnglishFont.
    if (auto name = options.value("--en-font")) {
        fonts.english.fontName = fontName(*name, "--en-font");
        fonts.unicodeEnglishFont = fonts.english.fontName;
    }
    // These options are refused for target formats they do not apply to, rather than silently
    // ignored.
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

    // One busy state for the whole command: a Ctrl+C at any moment until the
    // output is in place stops it, and nothing is written.
    TerminalProgress progress;
    ProgressScope whole(progress, u"Converting");
    const Conversion conversion{&from, &to, fonts,
                                HyphenationPasses{options.flag("--remove-hyphens"), options.flag("--rehyphenate")},
                                legacyFontsOption(options, from)};
    if (batch) return runBatch(*batch, conversion, progress);
    Notes notes;
    std::string bytes;
    {
        const std::string input = readInput(options.positionals(), progress);
        TerminalProgress::testStep("read");
        progress.check();
        bytes = convertBytes(conversion, input, progress, notes);
    }
    TerminalProgress::testStep("converted");
    progress.check();

    if (output) {
        // A cancelled write becomes Cancelled, and a failed one becomes InputError carrying the
        // writer's message.
        WriteControl control;
        control.cancelled = [&] { return progress.cancelled() || TerminalProgress::interrupted(); };
        control.step = TerminalProgress::testStep;
        const FileResult written = writeFileAtomically(*output, bytes, control);
        if (written.cancelled) throw Cancelled();
        if (!written.ok) throw InputError(written.error);
    } else {
        writeStandardOutput(bytes, progress);
        TerminalProgress::testStep("renamed");
    }
    whole.finish();
    // Only a conversion that reached this point prints its notes, since every cancel or error
    // throws before here.
    for (const std::string& line : notes.lines) std::fprintf(stderr, "pexira-cli: %s\n", line.c_str());
    // An interrupt that arrived after the last check stopped nothing; it is only reported.
    if (TerminalProgress::interrupted()) {
        std::fprintf(stderr, "pexira-cli: the conversion had already finished when it was interrupted; the output "
                             "is complete\n");
    }
    return 0;
}

}  // namespace pexira::cli
