// Conversions between the plain formats take the text route (no document in
// between); it must give exactly the bytes, notes and errors of reading the
// document and writing it.
#include "cli/conversion.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <ostream>
#include <string>
#include <vector>

#include "cli/terminal_progress.h"

namespace pexira::cli {
namespace {

std::string everyByte() {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes += char(b);
    return bytes;
}

// Text long enough to cross the walk's steps and pieces, with the codes the
// reordering rules, fix-ups and tidy look for.
std::string randomGlyphCodes(std::size_t n) {
    static const std::string alphabet = "AIJKLMNOPQRSabcdefghijklmnopqrstuvwxyz{}|~]\\\"\xA0\xA1\xB4\xC0\xCC\xDF\xE4\xE7-vvsst\r\n  ";
    std::mt19937 random(17);
    std::string text;
    for (std::size_t i = 0; i < n; ++i) text += alphabet[random() % alphabet.size()];
    return text;
}

// Inputs that hold for each of the readers either text or an error.
const std::vector<std::pair<const char*, std::string>> kDocuments = {
    {"empty", ""},
    {"only breaks", "\r\n\n\r\r\n\n\n\r"},
    {"CR LF", "\xE0\xB4\x95\xE0\xB5\x87\xE0\xB4\xB0\xE0\xB4\xB3\xE0\xB4\x82\r\nKerala\r\n"},
    {"LF", "\xE0\xB4\x95\xE0\xB5\x87\xE0\xB4\xB0\xE0\xB4\xB3\xE0\xB4\x82\nKerala\n"},
    {"lone CR at the end", "Kerala\r"},
    {"mixed English and Malayalam",
     "India \xE0\xB4\x87\xE0\xB4\xA8\xE0\xB5\x8D\xE0\xB4\xA4\xE0\xB5\x8D\xE0\xB4\xAF 2026 \"quote\" "
     "\xE2\x80\x98x\xE2\x80\x99 \xE2\x80\xA6 \xE2\x80\x93 \xE0\xB4\xA8\xE0\xB5\x8D\xE2\x80\x8D!! ?"},
    {"glyph codes with 0xAD and 0xA0", "I\xAD\xA0J \"x\" \xA0\xAD\r\nabc\xAD"},
    {"virama runs to tidy", "Ivvvv-f vvv Iv-f Ivv\r\nvvvvvvvvv-f v-v-f\r\n"},
    {"40,000 random glyph codes", randomGlyphCodes(40000)},
    {"every byte", everyByte()},
    {"invalid UTF-8", "abc\xE0\xB4\r\n\xFF"},
    {"byte-order mark", "\xEF\xBB\xBF\xE0\xB4\x85"},
    {"a character outside the BMP", "x\xF0\x9F\x98\x80y\r\n\xE0\xB4\x95"},
    {"percent escapes", "%E0%B4%95%E0%B5%8D%E0%B4%B7 abc %4 %zz %%"},
};

// What a conversion gave: its bytes and notes, or the error it threw.
struct Outcome {
    std::optional<std::string> bytes;
    std::vector<std::string> notes;
    std::string error;

    bool operator==(const Outcome&) const = default;
};

// Bytes outside printable ASCII in hex, so that a failure shows the difference.
void PrintTo(const Outcome& o, std::ostream* os) {
    if (!o.bytes) {
        *os << o.error;
    } else {
        for (const char c : *o.bytes) {
            const auto b = static_cast<unsigned char>(c);
            if (b >= 0x20 && b < 0x7F) {
                *os << c;
            } else {
                static const char kHex[] = "0123456789ABCDEF";
                *os << "\\x" << kHex[b >> 4] << kHex[b & 15];
            }
        }
    }
    for (const std::string& note : o.notes) *os << " [" << note << "]";
}

template <typename Convert>
Outcome outcomeOf(Convert convert) {
    Outcome o;
    Notes notes;
    try {
        o.bytes = convert(notes);
    } catch (const InputError& e) {
        o.error = std::string("InputError: ") + e.what();
    }
    o.notes = notes.lines;
    return o;
}

Conversion conversionOf(std::string_view from, std::string_view to, HyphenationPasses passes = {},
                        const ConvertOptions& options = defaultConvertOptions()) {
    const Format* f = findFormat(from);
    const Format* t = findFormat(to);
    EXPECT_TRUE(f && t) << from << " -> " << to;
    return Conversion{f, t, options, passes};
}

// The Unicode writers convert only text in fonts whose names begin with "ML-"
// (and tidy the viramas of "ml-" ones too), so the fonts given to text read
// from the plain formats change their output.
std::vector<std::pair<const char*, ConvertOptions>> fontChoices() {
    std::vector<std::pair<const char*, ConvertOptions>> choices = {{"default fonts", defaultConvertOptions()}};
    ConvertOptions lower = defaultConvertOptions();
    lower.malayalam.fontName = u"ml-lower case";
    choices.emplace_back("Malayalam font in lower case", lower);
    ConvertOptions swapped = defaultConvertOptions();
    swapped.malayalam.fontName = u"Arial";
    swapped.english.fontName = u"ML-English";
    choices.emplace_back("fonts swapped", swapped);
    return choices;
}

TEST(TextRoute, GivesWhatTheDocumentRouteGivesForEveryPairOfPlainFormats) {
    for (const auto& [fonts, options] : fontChoices()) {
        for (const char* from : {"mltt", "unicode", "text", "utf8-escaped"}) {
            for (const char* to : {"mltt", "unicode", "html", "text"}) {
            const Conversion conversion = conversionOf(from, to, {}, options);
            // Text read from Unicode comes in two fonts, which a Unicode
            // writer must see.
            const bool textRoute = std::string_view(from) != "unicode" ||
                                   (std::string_view(to) != "unicode" && std::string_view(to) != "html");
            EXPECT_EQ(convertsAsText(conversion), textRoute) << from << " -> " << to;
            for (const auto& [name, input] : kDocuments) {
                const Outcome viaText = outcomeOf([&](Notes& notes) {
                    SilentProgress progress;
                    return convertBytes(conversion, input, progress, notes);
                });
                const Outcome viaDocument = outcomeOf([&](Notes& notes) {
                    SilentProgress progress;
                    const RichText document = conversion.from->read(input, conversion.options, progress);
                    return conversion.to->write(document, conversion.options, progress, notes);
                });
                EXPECT_EQ(viaText, viaDocument) << from << " -> " << to << ", " << name << ", " << fonts;
            }
            }
        }
    }
}

TEST(TextRoute, IsNotTakenWhenAPassWorksOnTheDocument) {
    // The marks between I and J go only if the pass runs.
    const Conversion remove = conversionOf("mltt", "mltt", HyphenationPasses{true, false});
    EXPECT_FALSE(convertsAsText(remove));
    SilentProgress progress;
    Notes notes;
    EXPECT_EQ(convertBytes(remove, "I-J-K", progress, notes), "IJK");

    const Conversion add = conversionOf("mltt", "mltt", HyphenationPasses{false, true});
    EXPECT_FALSE(convertsAsText(add));
    EXPECT_NE(convertBytes(add, "IJK", progress, notes), "IJK");
    EXPECT_FALSE(convertsAsText(conversionOf("mltt", "rtf")));
    EXPECT_FALSE(convertsAsText(conversionOf("rtf", "mltt")));
}

TEST(TextRoute, StopsWhenCancelled) {
    // The Unicode walk reports its position; a cancel there ends the
    // conversion without output.
    const Conversion conversion = conversionOf("unicode", "mltt");
    ASSERT_TRUE(convertsAsText(conversion));
    SilentProgress progress;
    progress.cancelAfterReports(1);
    Notes notes;
    EXPECT_THROW(convertBytes(conversion, "\xE0\xB4\x95\xE0\xB4\x96\xE0\xB4\x97", progress, notes), Cancelled);
}

}  // namespace
}  // namespace pexira::cli
