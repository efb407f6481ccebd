#include "cli/help_text.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "cli/formats.h"
#include "detect/word_list.h"
#include "input/key_script.h"
#include "input/layouts.h"
#include "program_info.h"
#include "text/utf8.h"

namespace pexira::cli {
namespace {

constexpr std::size_t kWidth = 79;        // of a line
constexpr std::size_t kOptionColumn = 25;  // where an option's description starts

struct OptionText {
    std::string names;  // "-o, --output OUT"
    std::string what;
};

struct CommandText {
    std::string_view name;
    std::string_view synopsis;  // after "pexira-cli NAME"
    std::string_view summary;   // one line for the list of commands
    std::string (*description)();
    std::vector<OptionText> (*options)();
};

// `text` broken at spaces into lines of at most kWidth characters, for a
// line that already holds `column` characters; the lines after the first
// start with `indent` spaces.
std::string wrap(const std::string& text, std::size_t indent = 0, std::size_t column = 0) {
    std::string out;
    bool lineHasWord = false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string_view word = std::string_view(text).substr(start, end - start);
        if (lineHasWord && column + 1 + word.size() > kWidth) {
            out += "\n" + std::string(indent, ' ');
            column = indent;
            lineHasWord = false;
        }
        if (lineHasWord) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
        lineHasWord = true;
        start = end + 1;
    }
    return out + "\n";
}

std::string optionLines(const std::vector<OptionText>& options) {
    std::string out;
    for (const OptionText& o : options) {
        std::string head = "  " + o.names;
        head += head.size() + 2 <= kOptionColumn ? std::string(kOptionColumn - head.size(), ' ')
                                                 : "\n" + std::string(kOptionColumn, ' ');
        out += head + wrap(o.what, kOptionColumn, kOptionColumn);
    }
    return out;
}

std::string points(double size) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", size);
    return buffer;
}

std::string formatsDescription() {
    return "Lists the formats of convert, one a line: the name, \"in\", \"out\" or \"both\" (whether convert "
           "reads it, writes it or both) and what it holds, separated by tabs. The rtf line also names the "
           "legacy font families that convert --legacy-fonts knows: each pattern with the format of its family.";
}

std::vector<OptionText> noOptions() { return {}; }

// How -d names its files, from the formats' own extensions: the names of
// the formats that write each extension other than "bin", then "bin" for
// the rest.
std::string batchNames() {
    std::vector<std::pair<std::string_view, std::string>> byExtension;
    for (const Format& f : formats()) {
        if (!f.write || f.extension == "bin") continue;
        auto same = std::find_if(byExtension.begin(), byExtension.end(),
                                 [&](const auto& entry) { return entry.first == f.extension; });
        if (same == byExtension.end()) same = byExtension.insert(byExtension.end(), {f.extension, {}});
        same->second += (same->second.empty() ? "" : ", ") + std::string(f.name);
    }
    std::string text = "The file of IN is DIR/NAME.EXT, NAME being the name of IN without its extension and EXT "
                       "the output format's: ";
    for (const auto& [extension, names] : byExtension) {
        text += std::string(extension) + " for " + names + "; ";
    }
    return text + "bin for the other formats (raw bytes).";
}

std::string convertDescription() {
    std::string names;
    for (const Format& f : formats()) names += (names.empty() ? "" : ", ") + std::string(f.name);
    return "Reads IN (or standard input when IN is missing or \"-\") in one format and writes it in another, "
           "to OUT or standard output, only when the whole conversion has succeeded: a failed conversion "
           "leaves no partial file. Text that arrives without a font gets the Malayalam font (ML-TT glyphs) "
           "or the English font. FORMAT is one of " + names + " (\"pexira-cli formats\" says which can be "
           "read and which written). With -d, converts each IN given into a file of the folder DIR, several "
           "files at a time; a file that cannot be converted is reported with its name and the others are still "
           "converted (exit status 1 when any failed). Ctrl+C keeps the files finished by then and leaves no "
           "half-written one. Two IN whose files in DIR would have the same name are refused before anything "
           "is converted. " + batchNames();
}

std::vector<OptionText> convertOptions() {
    const ConvertOptions defaults = defaultConvertOptions();
    return {
        {"--from FORMAT", "the format of the input"},
        {"--to FORMAT", "the format of the output"},
        {"-o, --output OUT", "write OUT instead of standard output"},
        {"-d, --output-dir DIR",
         "convert every IN given into DIR (made when missing; its parent must exist), at the file names above"},
        {"--jobs N", "with -d, convert N files at a time (default: the number of cores)"},
        {"--ml-font NAME", "font of new Malayalam text (default " + encodeUtf8(defaults.malayalam.fontName) + ")"},
        {"--ml-size POINTS", "its size (default " + points(defaults.malayalam.pointSize) + ")"},
        {"--en-font NAME", "font of new English text (default " + encodeUtf8(defaults.english.fontName) + ")"},
        {"--en-size POINTS", "its size (default " + points(defaults.english.pointSize) + ")"},
        {"--atomic-chillu", "write chillus as the atomic letters U+0D7A-U+0D7E (--to unicode or html)"},
        {"--unicode-font NAME",
         "font face of the HTML page (--to html; default " + encodeUtf8(defaults.unicodeFont) + ")"},
        {"--tag-ml-font NAME", "Malayalam font of the tags (--to mono-xtg, indesign-mbi, indesign-fml)"},
        {"--tag-ml-size SIZE", "its size, written as given (--to mono-xtg, indesign-mbi, indesign-fml)"},
        {"--tag-en-font NAME", "English font of the tags (--to mono-xtg or indesign-*)"},
        {"--tag-en-size SIZE", "its size, written as given (--to mono-xtg or indesign-mbi)"},
        {"--remove-hyphens", "remove the hyphenation marks"},
        {"--rehyphenate", "put the hyphenation marks in afresh (after --remove-hyphens)"},
        {"--legacy-fonts", "convert the runs in legacy Malayalam fonts (see pexira-cli formats) to ML-TT in the "
                           "Malayalam font; English runs stay (--from rtf)"},
    };
}

std::string typeDescription() {
    std::string keys;
    for (const std::string& name : keyNames()) keys += (keys.empty() ? "" : ", ") + ("{" + name + "}");
    return "Types KEYS through a keyboard layout into an empty document, as the keys would type in the "
           "program's window, and prints the glyph codes the document holds then, in hex. KEYS are the keys "
           "as pressed with Caps Lock off (\"k\" is the k key, \"K\" Shift+k); other keys are named in "
           "braces, in any case, and \"{{\" types \"{\". Give KEYS as one argument; after \"--\" it may begin "
           "with \"-\". The key names are " + keys + " (N from 1 to 7).";
}

std::vector<OptionText> typeOptions() {
    std::string layouts;
    for (const LayoutInfo& info : layoutInfos()) layouts += std::string(info.name) + ", ";
    return {
        {"--layout LAYOUT", "the keyboard layout: " + layouts + "or its number from 1 to 7"},
        {"--hyphenation on|off", "hyphenate while typing (default on)"},
        {"--raw", "print the glyph bytes themselves"},
        {"--rtf", "print the document as RTF"},
    };
}

std::string printDescription() {
    return "Prints IN (or standard input when IN is missing or \"-\"), read in any format convert reads, on A4 "
           "paper into the PDF file OUT.pdf, as File > Print of the window prints it, with the display font "
           "embedded. It needs no display. The PDF appears only when it is complete. An empty document is "
           "refused with \"Nothing to print!\", a margin outside 1-15 cm with \"Invalid margin!\".";
}

std::vector<OptionText> printOptions() {
    return {
        {"--pdf OUT.pdf", "the PDF file to write"},
        {"--from FORMAT", "the format of the input (default rtf)"},
        {"--margins L,R,T,B", "left, right, top and bottom margins in cm, each from 1 to 15 (default 2,2,2,2)"},
        {"--landscape", "print across the long side of the paper"},
        {"--extra-space on|off", "an empty line after every paragraph (default on)"},
        {"--fixed-size on|off", "all text at 12 pt (default on)"},
        {"--header on|off", "the path, page number and time at the top of every page (default on)"},
    };
}

std::string dictDescription() {
    return "Looks WORD up in the English-Malayalam dictionary as the Dictionary window does (ASCII letters in "
           "any case, spaces at both ends ignored, \"%\" and \"_\" as wildcards) and prints each meaning on a "
           "line: its ML-TT bytes ending CR LF, or with --to unicode its Unicode in UTF-8 ending LF. Exit status "
           "3 and \"Word not found!\" when no English word matches. \"pexira-cli dict import [--db FILE] "
           "LIST.tsv\" adds a word list (lines of an English word and its meanings in Unicode, separated by "
           "tabs) to FILE, creating it when missing. FILE is engmal.db in the program's folder unless --db "
           "names another.";
}

std::vector<OptionText> dictOptions() {
    return {
        {"--db FILE", "the dictionary file (default engmal.db in the program's folder)"},
        {"--to mltt|unicode", "print the meanings as ML-TT bytes (the default) or as Unicode"},
    };
}

std::string detectDescription() {
    return "Reads IN (or standard input when IN is missing or \"-\") as a text in an unknown legacy Malayalam "
           "encoding, converts it with every Paste from encoding that can read it (the 8-bit ones read the bytes, "
           "the Unicode ones the text as UTF-8, or as 8-bit text when it is not UTF-8) and scores each result "
           "from 0 to 1 by how much of it is well-formed Malayalam and how many of its words the Malayalam word "
           "list knows. Prints the likely encodings, best first, one a line: the format name (for convert "
           "--from), the score and the beginning of the text read in that encoding, separated by tabs; equal "
           "scores keep the order of the Paste from menu. Exit status 3 and \"no Malayalam encoding "
           "recognised\" when none scores high enough.";
}

std::vector<OptionText> detectOptions() {
    return {
        {"--words FILE", std::string("the word list, a hunspell .dic file in UTF-8 (default ") +
                             detect::kSystemWordList + " when present)"},
    };
}

const std::vector<CommandText>& commands() {
    static const std::vector<CommandText> table = {
        {"formats", "", "list the formats of convert", formatsDescription, noOptions},
        {"convert", "--from FORMAT --to FORMAT [OPTION]... [IN | -d DIR IN...]", "convert a document between formats",
         convertDescription, convertOptions},
        {"type", "--layout LAYOUT [OPTION]... [--] KEYS", "type keys through a keyboard layout", typeDescription,
         typeOptions},
        {"print", "--pdf OUT.pdf [OPTION]... [IN]", "print a document into a PDF file", printDescription,
         printOptions},
        {"dict", "[OPTION]... [--] WORD", "look a word up in the English-Malayalam dictionary", dictDescription,
         dictOptions},
        {"detect", "[OPTION]... [IN]", "tell which legacy Malayalam encoding a text is in", detectDescription,
         detectOptions},
    };
    return table;
}

std::string usageLine(const CommandText& c, bool first) {
    std::string line = std::string(first ? "Usage: " : "  or:  ") + "pexira-cli " + std::string(c.name);
    if (!c.synopsis.empty()) line += " " + std::string(c.synopsis);
    return line + "\n";
}

const OptionText kHelpOption{"-h, --help", "show this help and exit"};

}  // namespace

std::string usageText() {
    std::string text;
    for (const CommandText& c : commands()) text += usageLine(c, text.empty());
    return text + "Try \"pexira-cli --help\" for more information.\n";
}

std::string programHelp() {
    std::string text;
    for (const CommandText& c : commands()) text += usageLine(c, text.empty());
    text += "  or:  pexira-cli COMMAND --help\n" +
            wrap("Runs the engines of the Pexira! word processor for Malayalam from scripts: converts documents "
                 "between RTF, ML-TT bytes, UTF-8 text, Unicode and HTML, and types keys through the Malayalam "
                 "keyboard layouts, prints documents into PDF files and looks words up in the English-Malayalam "
                 "dictionary.") +
            "\nCommands:\n";
    std::vector<OptionText> list;
    for (const CommandText& c : commands()) list.push_back({std::string(c.name), std::string(c.summary)});
    text += optionLines(list) + "\nOptions:\n" +
            optionLines({kHelpOption, {"    --version", "show the version and exit"}});
    // Each command: what it does, as a sentence that names it, and its options.
    for (const CommandText& c : commands()) {
        std::string description = c.description();
        description[0] = char(description[0] - 'A' + 'a');
        text += "\n" + wrap("pexira-cli " + std::string(c.name) + " " + description);
        const std::vector<OptionText> options = c.options();
        if (!options.empty()) text += "\nOptions of " + std::string(c.name) + ":\n" + optionLines(options);
    }
    text += "\n"
            "Exit status:\n"
            "  0    success\n"
            "  1    bad input (a file that cannot be read or converted)\n"
            "  2    a usage error\n"
            "  130  cancelled with Ctrl+C\n";
    return text;
}

std::optional<std::string> commandHelp(std::string_view command) {
    for (const CommandText& c : commands()) {
        if (c.name != command) continue;
        std::vector<OptionText> options = c.options();
        options.push_back({"--help", kHelpOption.what});
        return usageLine(c, true) + wrap(c.description()) + "\nOptions:\n" + optionLines(options);
    }
    return std::nullopt;
}

std::string versionText() { return "pexira-cli (Pexira!) " PEXIRA_VERSION "\n" PEXIRA_VERSION_NOTICE; }

}  // namespace pexira::cli
