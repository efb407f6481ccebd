#include "cli/type_command.h"

#include <algorithm>
#include <cstdio>

#include "cli/options.h"
#include "input/input_engine.h"
#include "input/key_script.h"
#include "input/layouts.h"
#include "text/mltext.h"
#include "text/utf8.h"
#include "richtext/memory_editor.h"
#include "richtext/rtf.h"

namespace pexira::cli {
namespace {

const std::set<std::string> kValued = {"--layout", "--hyphenation"};
const std::set<std::string> kFlags = {"--raw", "--rtf"};

bool isOption(const std::string& arg) {
    const std::string name = arg.substr(0, arg.find('='));
    return kValued.count(name) > 0 || kFlags.count(name) > 0;
}

std::string lowerCase(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    return text;
}

// The window's part, for a document without a window: the Font Type keys
// act on the editor, a statistics box goes to standard error, and the rest
// (status bar, clipboard, menus) has nothing to show.
class CommandLineShell final : public ShellRequests {
public:
    CommandLineShell(Editor& editor, const TypingFonts& fonts) : editor_(editor), fonts_(fonts) {}

    void runCommand(ShellCommand command) override { runFontCommand(editor_, command, fonts_); }
    void showStatistics(std::size_t words, std::size_t size) override {
        std::fprintf(stderr, "pexira-cli: Statistics: Total words: %zu, Total size: %zu\n", words, size);
    }
    void showMessage(std::string_view text) override {
        std::fprintf(stderr, "pexira-cli: %.*s\n", int(text.size()), text.data());
    }

private:
    Editor& editor_;
    const TypingFonts& fonts_;
};

std::string hexOf(const std::string& bytes) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 3 + 1);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0) out += ' ';
        const auto b = std::uint8_t(bytes[i]);
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    out += '\n';
    return out;
}

}  // namespace

int runType(const std::vector<std::string>& args, const ConvertOptions& fonts) {
    // KEYS comes last. It may begin with "-": the last argument is taken as
    // KEYS when it is no option of this command (or after "--").
    std::vector<std::string> rest = args;
    std::optional<std::string> keysArgument;
    if (std::find(rest.begin(), rest.end(), "--") == rest.end() && !rest.empty() && rest.back().size() > 1 &&
        rest.back()[0] == '-' && !isOption(rest.back())) {
        keysArgument = rest.back();
        rest.pop_back();
    }
    const Options options(rest, kValued, kFlags);
    if (keysArgument && !options.positionals().empty()) throw UsageError("give the keys as one argument");
    if (!keysArgument) {
        if (options.positionals().empty()) throw UsageError("missing KEYS");
        if (options.positionals().size() > 1) {
            throw UsageError("give the keys as one argument (quote it when it holds spaces)");
        }
        keysArgument = options.positionals()[0];
    }

    const std::optional<std::string> layoutName = options.value("--layout");
    if (!layoutName) throw UsageError("missing --layout LAYOUT");
    const std::optional<KeyboardLayout> layout = layoutOfName(*layoutName);
    if (!layout) {
        throw UsageError("unknown layout \"" + *layoutName +
                         "\" (inscript, gist, typewriter, panchari, varityper, panchami, english or 1-7)");
    }
    bool hyphenation = true;
    if (const std::optional<std::string> value = options.value("--hyphenation")) {
        const std::string v = lowerCase(*value);
        if (v != "on" && v != "off") throw UsageError("--hyphenation takes on or off, not \"" + *value + "\"");
        hyphenation = v == "on";
    }
    if (options.flag("--raw") && options.flag("--rtf")) throw UsageError("give --raw or --rtf, not both");

    const std::optional<std::u16string> script = decodeUtf8(*keysArgument);
    if (!script) throw InputError("the keys are not valid UTF-8");
    std::vector<ScriptKey> keys;
    try {
        keys = parseKeyScript(*script);
    } catch (const KeyScriptError& e) {
        throw InputError(e.what());
    }

    const TypingFonts typingFonts{{fonts.malayalam.fontName, fonts.malayalam.pointSize},
                                  {fonts.english.fontName, fonts.english.pointSize}};
    // The editor's own font is the Malayalam one, as in the program's window.
    MemoryEditor editor(BaseFont{fonts.malayalam.fontName, fonts.malayalam.pointSize, false, false});
    CommandLineShell shell(editor, typingFonts);
    ScriptedKeyboard keyboard(shell);
    InputEngine engine(editor, keyboard, typingFonts);
    keyboard.attach(engine);
    engine.setHyphenation(hyphenation);
    engine.startUp(*layout);
    keyboard.type(keys);

    std::string output;
    if (options.flag("--rtf")) {
        output = writeRtf(editor.richText());
    } else {
        output = bytesOfText(editor.plainText());
        if (!options.flag("--raw")) output = hexOf(output);
    }
    if (std::fwrite(output.data(), 1, output.size(), stdout) != output.size() || std::fflush(stdout) != 0) {
        throw InputError("cannot write standard output");
    }
    return 0;
}

}  // namespace pexira::cli
