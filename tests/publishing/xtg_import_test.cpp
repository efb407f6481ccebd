// Reading XPress Tags files: tags, escapes, line ends, sizes, font kinds,
// and text that only looks like a tag.
#include <gtest/gtest.h>

#include "publishing/mono_paste.h"
#include "publishing/xtg_import.h"
#include "tests/publishing/publishing_test_util.h"

namespace pexira::publishing {
namespace {

using test::hex;
using test::hexCodes;

struct RunView {
    std::u16string text;
    std::u16string font;
    double size;
    bool operator==(const RunView&) const = default;
};

void PrintTo(const RunView& r, std::ostream* os) {
    *os << "{" << hex(r.text) << ", " << std::string(r.font.begin(), r.font.end()) << ", " << r.size << "}";
}

std::vector<RunView> runsOf(const RichText& doc) {
    std::vector<RunView> runs;
    for (const RichText::Run& run : doc.runs()) {
        runs.push_back({doc.text().substr(run.start, run.length), run.format->fontName, run.format->pointSize});
    }
    return runs;
}

const std::u16string kMl = u"ML-Pexira";
const std::u16string kEn = u"Times New Roman";

TEST(XtgImport, HandWrittenFile) {
    const std::string file =
        "<*J><*p(00.0,00.0,00.0,9.0)><f\"Mono760\"z14>hk\r\n<\\@>Mo<\\d>no<f\"Times New Roman\"z8>Times {x}"
        "<\\\\><\\<>>\r\nwo\nrd<I>i<*L>z<f\"Mono760\"z12k0h100>h<B>h<$>";
    XtgFontKind kind = XtgFontKind::English;
    const RichText doc = importXtg(file, kind);
    // The first tag starts a paragraph; the break stands in the size before any size tag.
    EXPECT_EQ(runsOf(doc), (std::vector<RunView>{
                               {u"\r\n", kEn, 12},
                               {hexCodes("6B A3 45 4D 76 2D 72 76"), kMl, 14},
                               {u"Times {x}\\<wordi\r\nz", kEn, 8},
                               {hexCodes("6B 6B"), kMl, 12},
                           }));
    EXPECT_EQ(kind, XtgFontKind::Malayalam);
}

TEST(XtgImport, FontKindCarriesOverToTheNextImport) {
    XtgFontKind kind = XtgFontKind::Malayalam;
    EXPECT_EQ(runsOf(importXtg("h", kind)), (std::vector<RunView>{{hexCodes("6B"), kMl, 12}}));
    importXtg("<f\"Arial\"z9>", kind);
    EXPECT_EQ(kind, XtgFontKind::English);
    EXPECT_EQ(runsOf(importXtg("h>", kind)), (std::vector<RunView>{{u"h", kEn, 12}}));
}

TEST(XtgImport, FontNamesInTagsDecideTheKind) {
    const std::pair<const char*, XtgFontKind> cases[] = {
        {"<f\"Mono761\"z9>", XtgFontKind::Malayalam}, {"<f\"Mono662\"z9>", XtgFontKind::Malayalam},
        {"<f\"Mono_Pro\"z9>", XtgFontKind::English},  {"<f\"MonoX\"z9>", XtgFontKind::Malayalam},
        {"<f\"Univers\"z9>", XtgFontKind::English},   {"<f\"ITC Bookman\"z9>", XtgFontKind::English},
        {"<f\"Arial\"z9>", XtgFontKind::English},     {"<f\"Cooper\"z9>", XtgFontKind::English},
        {"<f\"Other\"z9>", XtgFontKind::Malayalam},
    };
    for (const auto& [file, expected] : cases) {
        XtgFontKind kind = XtgFontKind::Malayalam;
        if (expected == XtgFontKind::Malayalam) kind = XtgFontKind::English;
        if (std::string_view(file).find("Other") != std::string_view::npos) kind = XtgFontKind::Malayalam;
        importXtg(file, kind);
        EXPECT_EQ(kind, expected) << file;
    }
}

TEST(XtgImport, TextThatLooksLikeATagIsText) {
    // Font names and sizes in text neither switch the kind nor lose letters.
    XtgFontKind english = XtgFontKind::English;
    EXPECT_EQ(runsOf(importXtg("Times Arif University Mono \"z12 {\\rtf1 \\par}", english)),
              (std::vector<RunView>{{u"Times Arif University Mono \"z12 {\\rtf1 \\par}", kEn, 12}}));
    EXPECT_EQ(english, XtgFontKind::English);
    XtgFontKind malayalam = XtgFontKind::Malayalam;
    EXPECT_EQ(runsOf(importXtg("Arif", malayalam)),
              (std::vector<RunView>{{monoToMl(u"Arif", PasteMode::Mono), kMl, 12}}));
    EXPECT_EQ(malayalam, XtgFontKind::Malayalam);
}

TEST(XtgImport, EscapesAndMarks) {
    const std::pair<const char*, std::u16string> cases[] = {
        {"<\\@>", hexCodes("45")},          // the export's "@" for Malayalam E
        {"<\\<>", hexCodes("44")},          // Mono "<" is ML-TT 44
        {"<\\\\>", u"\\"},
        {"a<\\d>b", u"a-b"},
        {"a>b", u"ab"},                     // a closing ">" gives nothing in Mono
        {"<*R>", u"\r\n"},
        {"<*C><*L>", u"\r\n\r\n"},
        {"", u""},
    };
    for (const auto& [file, text] : cases) {
        XtgFontKind kind = XtgFontKind::Malayalam;
        EXPECT_EQ(hex(importXtg(file, kind).text()), hex(text)) << file;
    }
    XtgFontKind english = XtgFontKind::English;
    EXPECT_EQ(importXtg("<\\@><\\<><\\\\>", english).text(), u"@<\\");
}

TEST(XtgImport, SizesAreTheLeadingNumber) {
    const std::pair<const char*, double> cases[] = {
        {"<f\"Mono760\"z12k0h100>h", 12}, {"<f\"Mono760\"z12>h", 12}, {"<f\"Mono760\"z10.5>h", 10.5},
        {"<f\"Mono760\"z99999999999999>h", 1638}, {"<f\"Mono760\"z0>h", 1},
    };
    for (const auto& [file, size] : cases) {
        XtgFontKind kind = XtgFontKind::Malayalam;
        const RichText doc = importXtg(file, kind);
        ASSERT_EQ(doc.size(), 1u) << file;
        EXPECT_EQ(doc.formatAt(0).pointSize, size) << file;
    }
}

TEST(XtgImport, ExportedTextComesBack) {
    // What the export writes for Malayalam and English text reads back.
    XtgFontKind kind = XtgFontKind::Malayalam;
    const RichText doc = importXtg(
        "<*J><*p(00.0,00.0,00.0,9.0)><B><f\"Mono760\"z12>h<\\@><I>w<$><$><f\"Times New Roman\"z8>a<\\<>b", kind);
    EXPECT_EQ(hex(doc.text()), hex(u"\r\n" + hexCodes("6B 45 7B") + u"a<b"));
}

}  // namespace
}  // namespace pexira::publishing
