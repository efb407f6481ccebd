// The editor's document layout: lays out only the paragraphs that are drawn,
// asked about or changed, and gives every other paragraph an estimated
// height until it is measured between events.
//
// Qt's own layout lays out everything before any position asked about, so a
// keystroke at the end of a large document just opened waited for all of it,
// and kept a layout for every paragraph. Here a paragraph's layout exists
// only once it was on screen or under the caret; paragraphs are measured
// with a throwaway layout. The document's paragraphs carry only an
// alignment: no tables, frames, lists or margins.
#pragma once

#include <QAbstractTextDocumentLayout>

#include <cstddef>

#include "qtdocument/block_metrics.h"

class QTextLayout;

namespace pexira {

class LazyLayout : public QAbstractTextDocumentLayout {
    Q_OBJECT
    // Set by the text edit for its caret.
    Q_PROPERTY(int cursorWidth MEMBER cursorWidth_)
public:
    // Changes of fewer characters are laid out at once, whole.
    static constexpr int kMinimumLazyChange = 100'000;

    explicit LazyLayout(QTextDocument* doc);

    void draw(QPainter* painter, const PaintContext& context) override;
    int hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const override;
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override;
    QRectF frameBoundingRect(QTextFrame* frame) const override;
    QRectF blockBoundingRect(const QTextBlock& block) const override;

    // Whether some paragraph's height is still an estimate to measure.
    bool estimating() const { return !pageless_ && metrics_.estimated() > 0; }
    // Measures estimated paragraphs, from the top, for about `budgetMs`;
    // false once none is left.
    bool measure(int budgetMs);

    // Visual lines of the document, and the line of a position (from 0).
    // Lines of paragraphs not yet measured are estimated.
    qint64 lineCount() const;
    qint64 lineOf(int position) const;

signals:
    // Paragraphs were given estimated heights.
    void estimatesAppeared();
    // Everything from `y` (as it was) moved down by `by`: paragraphs above
    // it were measured.
    void shifted(qreal y, qreal by);

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    qreal margin() const;
    qreal lineWidth() const;
    // Lays `block` out into `layout`; its height, rounded up to a pixel.
    qreal layOut(const QTextBlock& block, QTextLayout& layout) const;
    // The block's own layout, laid out; the metrics follow.
    QTextLayout* laidOut(const QTextBlock& block) const;
    // Measures the estimated paragraphs a screen's height above `block`, so
    // that its place stays put while the view around it is drawn.
    void measureAbove(const QTextBlock& block) const;
    void estimate(const QTextBlock& block);
    // Whether the metrics describe the document as it is: inside an edit
    // block, the document changes before the layout hears of it.
    bool current() const;
    void drawBlock(QPainter* painter, const PaintContext& context, const QTextBlock& block) const;
    void reportSize() const;
    // Everything from `y` (as it was) moved down by `by`.
    void moved(qreal y, qreal by) const;

    mutable BlockMetrics metrics_;
    qreal width_ = 0;
    // A text edit never shown has no page yet: nothing is laid out, as
    // nothing is drawn.
    bool pageless_ = true;
    int cursorWidth_ = 1;
    // Averages learnt from measured paragraphs, for the estimates.
    mutable double measuredWidth_ = 0;
    mutable double measuredChars_ = 0;
    mutable double measuredHeight_ = 0;
    mutable double measuredLines_ = 0;
    std::size_t nextToMeasure_ = 0;
    // The tallest part of the document drawn at once.
    mutable qreal screen_ = 1200;
    mutable QSizeF reportedSize_;
    mutable bool drawing_ = false;
    mutable bool reportPending_ = false;
};

}  // namespace pexira
