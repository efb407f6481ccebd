/*
 * Implements Qt's document layout over BlockMetrics. documentChanged replaces the metrics of the
 * changed paragraphs, then either lays them out at once or, for large changes or a pageless
 * document, gives them estimates from averages learnt while measuring. laidOut lays out a block's
 * own layout on demand, for drawing, hit tests and rectangles, and places it by summed heights.
 * measure, called repeatedly from outside, refines estimates with throwaway layouts. Growth above
 * a point is announced through shifted, and size changes through documentSizeChanged, which is
 * deferred while drawing.
 */
#include "qtdocument/lazy_layout.h"

#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace pexira {
namespace {

// The width of a line when the page has none: no wrapping.
constexpr qreal kUnwrapped = 1e7;

// Everything below a height, for updates.
QRectF below(qreal y) { return QRectF(0, y, 1e9, 1e9); }

}  // namespace

LazyLayout::LazyLayout(QTextDocument* doc) : QAbstractTextDocumentLayout(doc) {
    documentChanged(0, 0, doc->characterCount());
}

qreal LazyLayout::margin() const { return document()->documentMargin(); }

// A page width of 0 or less gives the unwrapped width; otherwise both margins come off the page
// width, never below 0.
qreal LazyLayout::lineWidth() const { return width_ > 0 ? std::max<qreal>(0, width_ - 2 * margin()) : kUnwrapped; }

bool LazyLayout::current() const { return metrics_.size() == std::size_t(document()->blockCount()); }

qreal LazyLayout::layOut(const QTextBlock& block, QTextLayout& layout) const {
    QTextOption option = document()->defaultTextOption();
    const Qt::LayoutDirection direction = block.textDirection();
    option.setTextDirection(direction);
    option.setAlignment(QStyle::visualAlignment(direction, block.blockFormat().alignment()));
    layout.setTextOption(option);
    const qreal width = lineWidth();
    qreal y = 0;
    qreal natural = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
        natural += line.naturalTextWidth();
    }
    layout.endLayout();
    const qreal height = std::ceil(y);
    // length() counts the block's separator, so chars excludes it.
    const int chars = block.length() - 1;
    if (chars > 0) {
        measuredWidth_ += natural;
        measuredChars_ += chars;
    }
    measuredHeight_ += height;
    measuredLines_ += layout.lineCount();
    const std::size_t i = std::size_t(block.blockNumber());
    metrics_.set(i, height, layout.lineCount(), true);
    return height;
}

QTextLayout* LazyLayout::laidOut(const QTextBlock& block) const {
    QTextLayout* layout = block.layout();
    const std::size_t i = std::size_t(block.blockNumber());
    // No lines means the block's own layout was cleared or never laid out; an already laid-out
    // block is only repositioned.
    if (layout->lineCount() == 0) {
        // The paragraph's old bottom, taken before measuring; the difference afterwards is how far
        // everything below it moved.
        const double bottom = metrics_.top(i + 1);
        // While drawing, the paragraphs laid out are in view, and those above
        // them stay as they are.
        if (!drawing_ && !metrics_.exact(i)) measureAbove(block);
        layOut(block, *layout);
        const double grown = metrics_.top(i + 1) - bottom;
        if (grown != 0 && !drawing_) moved(margin() + bottom, grown);
    }
    // Set on every call, since paragraphs above may have been measured after this layout was
    // placed.
    layout->setPosition(QPointF(margin(), margin() + metrics_.top(i)));
    reportSize();
    return layout;
}

void LazyLayout::moved(qreal y, qreal by) const {
    // A view that follows the move keeps its place inside the scroll range:
    // a longer range first, a shorter one after.
    if (by > 0) reportSize();
    emit const_cast<LazyLayout*>(this)->shifted(y, by);
    reportSize();
}

void LazyLayout::measureAbove(const QTextBlock& block) const {
    std::size_t i = std::size_t(block.blockNumber());
    double covered = 0;
    // Walks upward until a screen's height (screen_) is covered or the first block is passed;
    // heights of paragraphs already exact count toward the cover too.
    for (QTextBlock above = block.previous(); above.isValid() && covered < screen_; above = above.previous()) {
        // The predecrement keeps i the number of `above`.
        if (!metrics_.exact(--i)) {
            QTextLayout scratch(above);
            layOut(above, scratch);
        }
        covered += metrics_.height(i);
    }
}

void LazyLayout::reportSize() const {
    if (drawing_) {
        // Not while the text edit paints: its scroll bars follow after.
        if (!reportPending_) {
            reportPending_ = true;
            // Queued, the report runs from the event loop after painting; reportPending_ keeps it
            // to one queued call.
            QMetaObject::invokeMethod(
                const_cast<LazyLayout*>(this),
                [this] {
                    reportPending_ = false;
                    reportSize();
                },
                Qt::QueuedConnection);
        }
        return;
    }
    const QSizeF size = documentSize();
    if (size == reportedSize_) return;
    reportedSize_ = size;
    emit const_cast<LazyLayout*>(this)->documentSizeChanged(size);
}

void LazyLayout::documentChanged(int from, int charsRemoved, int charsAdded) {
    const QTextDocument& doc = *document();
    const int length = doc.characterCount();
    const std::size_t blocks = std::size_t(doc.blockCount());
    std::size_t first = 0;
    std::size_t last = blocks - 1;
    double oldHeight = -1;
    // The paragraphs the change covers, as they are now and as they were:
    // the paragraphs added are among them.
    if (charsRemoved != 0 || charsAdded != length) {
        from = std::clamp(from, 0, length - 1);
        first = std::size_t(doc.findBlock(from).blockNumber());
        // The inserted text may end at the document's end; length - 1 keeps findBlock on a real
        // block.
        last = std::size_t(doc.findBlock(std::min(from + charsAdded, length - 1)).blockNumber());
    }
    // The old number of the last changed paragraph, since the paragraphs after it shifted by the
    // change in count. E.g. 10 blocks before, 12 now, last = 5: oldLast = 5 + 10 − 12 = 3, so old
    // paragraphs first..3 become first..5.
    const auto oldLast = std::ptrdiff_t(last + metrics_.size()) - std::ptrdiff_t(blocks);
    // The whole content at once, with nothing removed, is no edit: the page
    // size, the default font or text option changed.
    if ((charsRemoved == 0 && charsAdded == length) || oldLast < std::ptrdiff_t(first)) {
        // The page width and pagelessness are reread only on this path.
        width_ = doc.pageSize().width();
        pageless_ = doc.pageSize().isNull();
        first = 0;
        last = blocks - 1;
        metrics_.replace(0, metrics_.size(), blocks);
    } else {
        // A single paragraph replaced by a single one keeps its old height, so an edit that leaves
        // the height unchanged repaints just that paragraph.
        if (std::size_t(oldLast) == first && last == first) oldHeight = metrics_.height(first);
        metrics_.replace(first, std::size_t(oldLast) + 1 - first, last - first + 1);
    }
    // Measuring resumes no later than the changed range.
    nextToMeasure_ = std::min(nextToMeasure_, first);

    QTextBlock block = doc.findBlockByNumber(int(first));
    const QTextBlock end = doc.findBlockByNumber(int(last));
    // Counts characters from the first changed block's start to the end of the last, separators
    // included. A pageless document takes the estimating path whatever the size.
    const bool lazy = pageless_ || end.position() + end.length() - block.position() >= kMinimumLazyChange;
    if (lazy) {
        const QFontMetricsF font(doc.defaultFont());
        // Averages from measured paragraphs take over from the font's as soon as any exist.
        const double charWidth = measuredChars_ > 0 ? measuredWidth_ / measuredChars_ : font.averageCharWidth();
        const double lineHeight = measuredLines_ > 0 ? measuredHeight_ / measuredLines_ : font.height();
        // Characters per line, at least 1; the 0.1 floor keeps the divisor positive. E.g. width
        // 600 at 7.5 per character gives 80 per line, so a 200-character paragraph gets ceil(2.5)
        // = 3 lines.
        const double perLine = std::max(1.0, lineWidth() / std::max(charWidth, 0.1));
        for (std::size_t i = first; i <= last; ++i, block = block.next()) {
            // Clearing makes lineCount 0, so laidOut lays the block out again when it is needed.
            block.clearLayout();
            const auto lines = std::int32_t(std::max(1.0, std::ceil((block.length() - 1) / perLine)));
            metrics_.set(i, std::ceil(lines * lineHeight), lines, false);
        }
    } else {
        for (std::size_t i = first; i <= last; ++i, block = block.next()) {
            block.clearLayout();
            layOut(block, *block.layout());
        }
    }
    reportSize();
    const qreal top = margin() + metrics_.top(first);
    // oldHeight stays -1 unless set above, and heights are never negative, so only a kept
    // single-paragraph height narrows the repaint to that paragraph.
    if (oldHeight == metrics_.height(first)) {
        emit update(QRectF(0, top, 1e9, oldHeight));
    } else {
        emit update(below(top));
    }
    if (estimating()) emit estimatesAppeared();
}

bool LazyLayout::measure(int budgetMs) {
    // Inside an edit block the metrics may not match the blocks; nothing is measured until they
    // do.
    if (!current() || !estimating()) return estimating();
    QElapsedTimer timer;
    timer.start();
    std::size_t i = metrics_.nextEstimated(nextToMeasure_);
    // Wraps to the top when no estimate is left after nextToMeasure_.
    if (i == metrics_.size()) i = metrics_.nextEstimated(0);
    const std::size_t start = i;
    double grown = 0;
    std::size_t changed = start;
    QTextBlock block = document()->findBlockByNumber(int(i));
    // The clock is read only every 16th paragraph, so a step can overrun its budget a little; i is
    // advanced past the last paragraph visited before leaving.
    for (int n = 1; i < metrics_.size(); ++i, block = block.next(), ++n) {
        if (!metrics_.exact(i)) {
            // A throwaway layout: the block's own would stay with it.
            QTextLayout scratch(block);
            const double before = metrics_.height(i);
            grown += layOut(block, scratch) - before;
            changed = i;
            // Stops at the last estimate without walking the remaining paragraphs.
            if (!estimating()) break;
        }
        if (n % 16 == 0 && timer.elapsed() >= budgetMs) {
            ++i;
            break;
        }
    }
    nextToMeasure_ = i;
    if (grown != 0) {
        const qreal m = margin();
        // All growth is reported as one move at the old bottom of the last measured paragraph: its
        // new bottom less the total growth, since every change lies at or above it.
        moved(m + metrics_.top(changed + 1) - grown, grown);
        emit update(below(m + metrics_.top(start)));
    }
    return estimating();
}

qint64 LazyLayout::lineCount() const { return metrics_.totalLines(); }

qint64 LazyLayout::lineOf(int position) const {
    if (!current() || pageless_) return 0;
    const QTextBlock block = document()->findBlock(position);
    if (!block.isValid()) return metrics_.totalLines();
    const QTextLine line = laidOut(block)->lineForTextPosition(position - block.position());
    // Lines of all paragraphs above, some of them estimated, plus the line within this one, which
    // laidOut has just laid out.
    return metrics_.linesBefore(std::size_t(block.blockNumber())) + (line.isValid() ? line.lineNumber() : 0);
}

QSizeF LazyLayout::documentSize() const {
    if (pageless_) return QSizeF(0, 0);
    return QSizeF(std::max<qreal>(width_, 0), metrics_.total() + 2 * margin());
}

QRectF LazyLayout::frameBoundingRect(QTextFrame*) const { return QRectF(QPointF(0, 0), documentSize()); }

QRectF LazyLayout::blockBoundingRect(const QTextBlock& block) const {
    if (!block.isValid() || !current() || pageless_) return QRectF();
    const QTextLayout* layout = laidOut(block);
    return QRectF(layout->position(), QSizeF(lineWidth(), metrics_.height(std::size_t(block.blockNumber()))));
}

int LazyLayout::hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const {
    if (!current() || pageless_) return -1;
    // The metrics count from the top of the text, below the margin.
    const QTextBlock block = document()->findBlockByNumber(int(metrics_.at(point.y() - margin())));
    const QTextLayout* layout = laidOut(block);
    const QPointF local = point - layout->position();
    QTextLine line;
    for (int k = 0; k < layout->lineCount(); ++k) {
        line = layout->lineAt(k);
        // Takes the first line whose bottom is below the point; a point below every line keeps the
        // last line.
        if (local.y() < line.y() + line.height()) break;
    }
    if (!line.isValid()) return -1;
    if (accuracy == Qt::ExactHit && !line.naturalTextRect().contains(local)) return -1;
    return block.position() + line.xToCursor(local.x());
}

void LazyLayout::draw(QPainter* painter, const PaintContext& context) {
    if (!current() || pageless_) return;
    drawing_ = true;
    const qreal m = margin();
    const qreal top = context.clip.isValid() ? context.clip.top() : 0;
    const qreal bottom = context.clip.isValid() ? context.clip.bottom() : documentSize().height();
    // screen_ only grows; it sets how far measureAbove looks.
    screen_ = std::max(screen_, bottom - top);
    // Draws from the paragraph covering the clip's top until one starts below the clip's bottom;
    // laidOut skips measureAbove and shifts while drawing_ is set.
    std::size_t i = metrics_.at(top - m);
    const QPen pen = painter->pen();
    painter->setPen(context.palette.color(QPalette::Text));
    for (QTextBlock block = document()->findBlockByNumber(int(i)); block.isValid() && m + metrics_.top(i) <= bottom;
         block = block.next(), ++i) {
        drawBlock(painter, context, block);
    }
    painter->setPen(pen);
    drawing_ = false;
    reportSize();
}

void LazyLayout::drawBlock(QPainter* painter, const PaintContext& context, const QTextBlock& block) const {
    QTextLayout* layout = laidOut(block);
    const int start = block.position();
    const int length = block.length();
    QList<QTextLayout::FormatRange> selections;
    for (const Selection& selection : context.selections) {
        const int from = selection.cursor.selectionStart() - start;
        const int to = selection.cursor.selectionEnd() - start;
        if (from < length && to > 0 && to > from) selections.append({from, to - from, selection.format});
    }
    layout->draw(painter, QPointF(), selections, context.clip);
    const int caret = context.cursorPosition;
    // Below -1 the caret is inside text being composed by an input method.
    if (caret >= start && caret < start + length) {
        layout->drawCursor(painter, QPointF(), caret - start, cursorWidth_);
    } else if (caret < -1 && !layout->preeditAreaText().isEmpty()) {
        // -(caret + 2) is the offset within the preedit text: caret -2 is its start, and caret -5
        // is 3 characters in.
        layout->drawCursor(painter, QPointF(), layout->preeditAreaPosition() - (caret + 2), cursorWidth_);
    }
}

}  // namespace pexira
