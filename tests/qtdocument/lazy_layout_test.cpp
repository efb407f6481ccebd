#include "qtdocument/lazy_layout.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <functional>
#include <memory>

namespace pexira {
namespace {

// Paragraphs of many lengths, from empty to several wrapped lines, about
// `size` characters in all.
QString paragraphs(int size) {
    static const QString words[] = {"Ikv", "sIm", "{Ia", "Hu", "abcde", "kerala", "x", "malayalam"};
    QString text;
    for (int n = 0; text.size() < size; ++n) {
        const int count = (n * 7) % 60;
        for (int w = 0; w < count; ++w) text += words[(n + w) % 8] + ' ';
        text += '\n';
    }
    return text;
}

class LazyLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        edit.resize(420, 300);
        layout = new LazyLayout(edit.document());
        edit.document()->setDocumentLayout(layout);
        edit.show();
    }
    QTextDocument& doc() { return *edit.document(); }
    void measureAll() {
        while (layout->measure(50)) {
        }
    }
    // Every paragraph laid out with its own layout: each starts where the
    // one before ended, with the lines its own layout has.
    void expectLaidOutAsMeasured() {
        const QSizeF size = layout->documentSize();
        const qint64 lines = layout->lineCount();
        qreal y = doc().documentMargin();
        qint64 counted = 0;
        for (QTextBlock block = doc().firstBlock(); block.isValid(); block = block.next()) {
            const QRectF rect = layout->blockBoundingRect(block);
            ASSERT_EQ(rect.top(), y) << block.blockNumber();
            ASSERT_GT(rect.height(), 0);
            EXPECT_EQ(layout->lineOf(block.position()), counted);
            y += rect.height();
            counted += block.layout()->lineCount();
        }
        EXPECT_EQ(layout->documentSize(), size);
        EXPECT_EQ(y + doc().documentMargin(), size.height());
        EXPECT_EQ(counted, lines);
    }

    QTextEdit edit;
    LazyLayout* layout = nullptr;
};

TEST_F(LazyLayoutTest, ALargeDocumentIsEstimatedThenMeasuredAsItsOwnLayoutsLayItOut) {
    edit.setPlainText(paragraphs(150'000));
    EXPECT_TRUE(layout->estimating());
    measureAll();
    EXPECT_FALSE(layout->estimating());
    expectLaidOutAsMeasured();
}

TEST_F(LazyLayoutTest, ASmallDocumentIsLaidOutAtOnce) {
    edit.setPlainText(paragraphs(5'000));
    EXPECT_FALSE(layout->estimating());
    expectLaidOutAsMeasured();
}

// After each edit the sums are those of a layout made afresh for the
// document as it now is.
TEST_F(LazyLayoutTest, EditsLeaveTheLayoutOfTheDocumentAsItIs) {
    edit.setPlainText(paragraphs(8'000));
    const auto at = [this](int from, int to = -1) {
        QTextCursor c(&doc());
        c.setPosition(from);
        if (to >= 0) c.setPosition(to, QTextCursor::KeepAnchor);
        return c;
    };
    const struct {
        const char* name;
        std::function<void()> edit;
    } edits[] = {
        {"a letter in a paragraph", [&] { at(30).insertText("q"); }},
        {"a paragraph split", [&] { at(200).insertText("\n"); }},
        {"paragraphs merged", [&] { at(150, 900).removeSelectedText(); }},
        {"paragraphs inserted", [&] { at(40).insertText(paragraphs(2'000)); }},
        {"the last paragraph emptied", [&] { at(doc().lastBlock().position(), doc().characterCount() - 1).removeSelectedText(); }},
        {"bold over paragraphs", [&] {
             QTextCharFormat bold;
             bold.setFontWeight(QFont::Bold);
             bold.setFontPointSize(20);
             at(100, 3000).mergeCharFormat(bold);
         }},
        {"centred", [&] {
             QTextBlockFormat centre;
             centre.setAlignment(Qt::AlignCenter);
             at(500, 1500).mergeBlockFormat(centre);
         }},
        {"a large insertion, measured later", [&] { at(10).insertText(paragraphs(120'000)); }},
        {"undone", [&] { doc().undo(); }},
        {"the window made narrower", [&] { edit.resize(300, 300); }},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.name);
        e.edit();
        QApplication::processEvents();
        measureAll();
        expectLaidOutAsMeasured();
        if (HasFatalFailure()) return;

        std::unique_ptr<QTextDocument> copy(doc().clone());
        copy->setPageSize(doc().pageSize());
        copy->setDefaultFont(doc().defaultFont());
        auto* fresh = new LazyLayout(copy.get());
        copy->setDocumentLayout(fresh);
        while (fresh->measure(50)) {
        }
        EXPECT_EQ(fresh->documentSize(), layout->documentSize());
        EXPECT_EQ(fresh->lineCount(), layout->lineCount());
    }
}

// Until the text edit is shown it has no page, and nothing is laid out.
TEST(LazyLayoutPage, NothingIsLaidOutBeforeThereIsAPage) {
    QTextEdit edit;
    auto* layout = new LazyLayout(edit.document());
    edit.document()->setDocumentLayout(layout);
    edit.setPlainText(paragraphs(150'000));
    EXPECT_FALSE(layout->estimating());
    EXPECT_FALSE(layout->measure(50));
    EXPECT_TRUE(layout->blockBoundingRect(edit.document()->lastBlock()).isNull());
    EXPECT_EQ(layout->hitTest(QPointF(10, 10), Qt::FuzzyHit), -1);

    edit.resize(420, 300);
    edit.show();
    EXPECT_TRUE(layout->estimating());
    EXPECT_FALSE(layout->blockBoundingRect(edit.document()->lastBlock()).isNull());
}

// A click on the place the caret is drawn for a position finds that position.
TEST_F(LazyLayoutTest, HitTestsFindThePositionsTheCaretIsDrawnAt) {
    edit.setPlainText(paragraphs(3'000));
    for (int p = 0; p < doc().characterCount() - 1; p += 7) {
        QTextCursor c(&doc());
        c.setPosition(p);
        const QRect caret = edit.cursorRect(c);
        const QPointF point(caret.center().x(), caret.center().y() + edit.verticalScrollBar()->value());
        EXPECT_EQ(layout->hitTest(point, Qt::FuzzyHit), p);
    }
    EXPECT_EQ(layout->hitTest(QPointF(5, -50), Qt::FuzzyHit), 0);
    EXPECT_EQ(layout->hitTest(QPointF(5, 1e7), Qt::FuzzyHit), doc().lastBlock().position());
    EXPECT_EQ(layout->hitTest(QPointF(400, 5), Qt::ExactHit), -1);
}

// The selection is drawn in the highlight colour, the rest of the page not.
TEST_F(LazyLayoutTest, TheSelectionIsDrawnHighlighted) {
    edit.setPlainText(paragraphs(3'000));
    QTextCursor c(&doc());
    c.setPosition(doc().findBlockByNumber(3).position());
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    edit.setTextCursor(c);
    const QImage image = edit.viewport()->grab().toImage();
    const QColor highlight = edit.palette().color(QPalette::Active, QPalette::Highlight);
    const QRect selected = layout->blockBoundingRect(doc().findBlockByNumber(3)).toRect();
    const auto highlighted = [&](const QRect& r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) n += image.pixelColor(x, y) == highlight;
        }
        return n;
    };
    EXPECT_GT(highlighted(selected.adjusted(0, 1, 0, -1)), selected.width() * selected.height() / 4);
    const QRect other = layout->blockBoundingRect(doc().findBlockByNumber(5)).toRect();
    EXPECT_EQ(highlighted(other), 0);
}

}  // namespace
}  // namespace pexira
