#include "richtext/pieces.h"

#include <gtest/gtest.h>

namespace pexira {
namespace {

const CharFormat ml{u"ML-Pexira", 12.0};
const CharFormat en{u"Times New Roman", 10.0, true};

RichText lineBreaks() {
    RichText text;
    text.append(u"a", en);
    text.appendBreak(BreakKind::Line, en);
    text.append(u"b", ml);
    text.appendBreak(BreakKind::Line, en);
    text.append(u"c", en);
    return text;
}

RichText centred(RichText text) {
    text.setLastParagraphAlignment(Alignment::Center);
    return text;
}

// Paragraphs of 5 characters in two fonts and four alignments, with a line
// break inside every third.
RichText paragraphs(int count) {
    RichText text;
    for (int n = 0; n < count; ++n) {
        text.append(u"ab", n % 2 ? ml : en);
        if (n % 3 == 0) text.appendBreak(BreakKind::Line, en);
        text.append(u"cde", ml);
        text.setLastParagraphAlignment(Alignment(n % 4));
        text.appendBreak(BreakKind::Paragraph, n % 2 ? ml : en);
    }
    return text;
}

TEST(CutAtParagraphs, PiecesOfWholeParagraphsJoinBackIntoTheDocument) {
    RichText ending = paragraphs(40);
    ending.append(u"last", en);
    ending.setLastParagraphAlignment(Alignment::Right);
    const struct {
        const char* name;
        RichText document;
        std::size_t size;
        std::size_t pieces;
    } cases[] = {
        {"empty, centred", centred(RichText()), 4, 1},
        {"no larger than a piece", centred(RichText::plain(u"short", ml)), 5, 1},
        {"one long paragraph", RichText::plain(std::u16string(100, u'x'), ml), 10, 1},
        {"ends with a break", paragraphs(40), 20, 14},
        {"ends with text", ending, 20, 14},
        {"a piece per paragraph", paragraphs(12), 1, 12},
        {"only line breaks", lineBreaks(), 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<RichText> pieces = cutAtParagraphs(RichText(c.document), c.size);
        EXPECT_EQ(pieces.size(), c.pieces);
        ASSERT_FALSE(pieces.empty());
        RichText joined = pieces[0];
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (i + 1 < pieces.size()) {
                EXPECT_GE(pieces[i].size(), c.size);
                EXPECT_EQ(pieces[i].segments().back().start, pieces[i].size()) << "ends after a paragraph break";
            }
            if (i > 0) joined.append(pieces[i]);
        }
        EXPECT_TRUE(joined == c.document);
        EXPECT_EQ(joined.segments().back().alignment, c.document.segments().back().alignment);
    }
}

}  // namespace
}  // namespace pexira
