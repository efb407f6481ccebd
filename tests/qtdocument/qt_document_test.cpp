#include "qtdocument/qt_document.h"
#include "richtext/pieces.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>

namespace pexira {
namespace {

class QtDocument : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "app_test";
        static char* argv[] = {name, nullptr};
        if (!QGuiApplication::instance()) app = new QGuiApplication(argc, argv);
    }
    static inline QGuiApplication* app = nullptr;
};

TEST_F(QtDocument, RunsParagraphsAndLineBreaksArriveAsQtFormats) {
    const CharFormat ml{u"ML-Pexira", 12.0, false, false, false, false, 0};
    const CharFormat en{u"Times New Roman", 10.5, true, true, true, true, 0x112233};
    RichText text;
    text.append(u"I\u00AD", ml);
    text.append(u"word", en);
    text.appendBreak(BreakKind::Line, en);
    text.append(u"second", en);
    text.appendBreak(BreakKind::Paragraph, en);
    text.append(u"third", ml);
    text.setAlignment(0, 0, Alignment::Center);
    text.setLastParagraphAlignment(Alignment::Right);

    QTextDocument doc;
    fillQtDocument(doc, text);
    ASSERT_EQ(doc.blockCount(), 2);
    const QTextBlock first = doc.firstBlock();
    EXPECT_EQ(first.text(), QString::fromStdU16String(u"I\uF0ADword\u2028second"));
    EXPECT_EQ(first.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(first.next().text(), "third");
    EXPECT_EQ(first.next().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    auto it = first.begin();
    const QTextCharFormat mlFormat = it.fragment().charFormat();
    EXPECT_EQ(mlFormat.fontFamilies().toStringList().value(0), "ML-Pexira");
    EXPECT_EQ(mlFormat.fontPointSize(), 12.0);
    ++it;
    const QTextCharFormat enFormat = it.fragment().charFormat();
    EXPECT_EQ(it.fragment().text().left(4), "word");
    EXPECT_EQ(enFormat.fontPointSize(), 10.5);
    EXPECT_EQ(enFormat.fontWeight(), QFont::Bold);
    EXPECT_TRUE(enFormat.fontItalic() && enFormat.fontUnderline() && enFormat.fontStrikeOut());
    EXPECT_EQ(enFormat.foreground().color(), QColor(0x11, 0x22, 0x33));
}

// A run far longer than the pieces Qt is given: it arrives whole, as one
// fragment per paragraph, with a surrogate pair and a soft hyphen where a
// piece ends.
TEST_F(QtDocument, ALongRunArrivesWholeInOneFragment) {
    const CharFormat ml{u"ML-Pexira", 12.0, false, false, false, false, 0};
    std::u16string first(150'000, u'k');
    first[65'535] = u'\xD83D';  // U+1F600 across the first piece's end
    first[65'536] = u'\xDE00';
    first[131'071] = u'\u00AD';
    const std::u16string second(70'000, u'd');
    RichText text;
    text.append(first, ml);
    text.appendBreak(BreakKind::Line, ml);
    text.append(second, ml);
    text.appendBreak(BreakKind::Paragraph, ml);
    text.append(u"end", ml);
    ASSERT_EQ(text.runs().size(), 1u);

    QTextDocument doc;
    fillQtDocument(doc, text);
    ASSERT_EQ(doc.blockCount(), 2);
    const QTextBlock block = doc.firstBlock();
    std::u16string expected = first;
    expected[131'071] = kSoftHyphenStandIn;
    expected += u'\u2028';
    expected += second;
    EXPECT_TRUE(block.text() == QString::fromStdU16String(expected));
    int fragments = 0;
    for (auto it = block.begin(); !it.atEnd(); ++it) ++fragments;
    EXPECT_EQ(fragments, 1);
    EXPECT_EQ(block.next().text(), "end");
}

// A document given in pieces of whole paragraphs fills Qt's document as the
// whole one does: text, runs, line breaks and every paragraph's alignment,
// also of the paragraph a piece ends before.
TEST_F(QtDocument, PiecesFillTheDocumentAsTheWholeDoes) {
    const CharFormat ml{u"ML-Pexira", 12.0, false, false, false, false, 0};
    const CharFormat en{u"Times New Roman", 10.5, true, false, false, false, 0x112233};
    RichText text;
    for (int n = 0; n < 30; ++n) {
        text.append(u"Ikv sIm", n % 3 ? ml : en);
        if (n % 4 == 0) text.appendBreak(BreakKind::Line, en);
        text.append(u"word", en);
        text.setLastParagraphAlignment(Alignment(n % 4));
        text.appendBreak(BreakKind::Paragraph, n % 2 ? ml : en);
    }
    text.setLastParagraphAlignment(Alignment::Right);

    QTextDocument whole;
    fillQtDocument(whole, text);
    for (const std::size_t size : {1, 20, 100, 1000}) {
        SCOPED_TRACE(size);
        QTextDocument pieces;
        fillQtDocument(pieces, cutAtParagraphs(RichText(text), size));
        EXPECT_EQ(pieces.toHtml(), whole.toHtml());
        EXPECT_EQ(pieces.lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }
}

}  // namespace
}  // namespace pexira
