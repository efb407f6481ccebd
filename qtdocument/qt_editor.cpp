#include "qtdocument/qt_editor.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

#include "qtdocument/qt_document.h"
#include "richtext/pieces.h"

namespace pexira {
namespace {

int countLineSeparators(const QString& text, int upTo) {
    int n = 0;
    const QChar* data = text.constData();
    for (int i = 0; i < upTo && i < text.size(); ++i) n += data[i] == QChar::LineSeparator;
    return n;
}

QTextCharFormat changeFormat(const FormatChange& change) {
    QTextCharFormat q;
    if (change.fontName) {
        q.setFontFamilies({QString::fromStdU16String(*change.fontName)});
    }
    if (change.pointSize) q.setFontPointSize(*change.pointSize);
    if (change.bold) q.setFontWeight(*change.bold ? QFont::Bold : QFont::Normal);
    if (change.italic) q.setFontItalic(*change.italic);
    if (change.underline) q.setFontUnderline(*change.underline);
    if (change.strike) q.setFontStrikeOut(*change.strike);
    if (change.color) q.setForeground(QColor(QRgb(*change.color)));
    return q;
}

LazyLayout* installLayout(QTextDocument& doc) {
    auto* layout = new LazyLayout(&doc);
    doc.setDocumentLayout(layout);
    return layout;
}

}  // namespace

QtEditor::QtEditor(QTextEdit& edit)
    : edit_(edit),
      undoCursor_(edit.document()),
      layout_(installLayout(*edit.document())),
      background_(*layout_) {
    edit_.setUndoRedoEnabled(true);
    connect(edit_.document(), &QTextDocument::contentsChange, this, &QtEditor::noteChange);
    connect(&edit_, &QTextEdit::cursorPositionChanged, this, [this] {
        // The user (or an edit of the editor's own) moved the caret.
        if (!movingCaret_) pending_.reset();
    });
    connect(layout_, &LazyLayout::shifted, this, &QtEditor::keepView);
    noteChange(0, 0, doc().characterCount());
}

QTextDocument& QtEditor::doc() const { return *edit_.document(); }

void QtEditor::noteChange(int position, int, int added) {
    if (lineSeparators_ || added == 0) return;
    // Block by block: a block's text is one string to scan.
    const int end = position + added;
    for (QTextBlock block = doc().findBlock(position); block.isValid() && block.position() < end;
         block = block.next()) {
        if (block.text().contains(QChar::LineSeparator)) {
            lineSeparators_ = true;
            return;
        }
    }
}

void QtEditor::placeCaret(const QTextCursor& cursor) {
    const QTextCursor current = edit_.textCursor();
    if (current.position() == cursor.position() && current.anchor() == cursor.anchor()) {
        edit_.ensureCursorVisible();
    } else {
        edit_.setTextCursor(cursor);
    }
}

void QtEditor::keepView(qreal y, qreal by) {
    QScrollBar& bar = *edit_.verticalScrollBar();
    if (bar.value() >= y) bar.setValue(bar.value() + qRound(by));
}

QTextCursor QtEditor::cursorOver(int from, int to) const {
    QTextCursor c(&doc());
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    return c;
}

std::size_t QtEditor::blockStart(const QTextBlock& block) const {
    std::size_t start = std::size_t(block.position() + block.blockNumber());
    if (lineSeparators_) {
        for (QTextBlock b = doc().firstBlock(); b.isValid() && b != block; b = b.next()) {
            start += std::size_t(countLineSeparators(b.text(), b.length()));
        }
    }
    return start;
}

std::size_t QtEditor::toModel(int qtPos) const {
    const QTextBlock block = doc().findBlock(qtPos);
    if (!block.isValid()) return length();
    const int offset = qtPos - block.position();
    std::size_t pos = blockStart(block) + std::size_t(offset);
    if (lineSeparators_) pos += std::size_t(countLineSeparators(block.text(), offset));
    return pos;
}

int QtEditor::toQt(std::size_t modelPos) const {
    // The last block whose model start is at or before modelPos.
    QTextBlock block;
    if (!lineSeparators_) {
        int low = 0, high = doc().blockCount() - 1;
        while (low < high) {
            const int mid = (low + high + 1) / 2;
            if (blockStart(doc().findBlockByNumber(mid)) <= modelPos) {
                low = mid;
            } else {
                high = mid - 1;
            }
        }
        block = doc().findBlockByNumber(low);
    } else {
        block = doc().firstBlock();
        for (QTextBlock next = block.next(); next.isValid() && blockStart(next) <= modelPos; next = next.next()) {
            block = next;
        }
    }
    // Walk the block: a line separator is two model positions, and a position
    // between its halves (or past the block's end) means after the break.
    std::size_t model = blockStart(block);
    const QString text = block.text();
    int qt = block.position();
    for (int i = 0; i < text.size() && model < modelPos; ++i) {
        model += text[i] == QChar::LineSeparator ? 2 : 1;
        ++qt;
    }
    if (model < modelPos) {
        const QTextBlock next = block.next();
        return next.isValid() ? next.position() : block.position() + block.length() - 1;
    }
    return qt;
}

std::size_t QtEditor::length() const {
    const QTextBlock last = doc().lastBlock();
    return blockStart(last) + std::size_t(last.length() - 1) +
           (lineSeparators_ ? std::size_t(countLineSeparators(last.text(), last.length())) : 0);
}

std::u16string QtEditor::textRange(std::size_t pos, std::size_t len) const {
    const std::size_t total = length();
    if (pos >= total) return {};
    const std::size_t end = pos + std::min(len, total - pos);
    const int from = toQt(pos);
    const int to = toQt(end);
    QTextCursor c(&doc());
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    std::u16string text = fromQtText(c.selectedText());
    // Qt has no position inside a break: a range that starts on its LF half
    // or ends on its CR half gets that half here.
    if (toModel(from) != pos) text = u"\n" + text;
    if (toModel(to) != end && !text.empty()) text.pop_back();
    return text;
}

RichText QtEditor::richRange(std::size_t pos, std::size_t len) const {
    RichText out;
    const std::size_t total = length();
    if (pos >= total || len == 0) return out;
    const int from = toQt(pos);
    const int to = toQt(pos + std::min(len, total - pos));
    const QFont base = doc().defaultFont();
    for (QTextBlock block = doc().findBlock(from); block.isValid() && block.position() <= to; block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int a = std::max(from, fragment.position());
            const int b = std::min(to, fragment.position() + fragment.length());
            if (a >= b) continue;
            const CharFormat format = fromQtFormat(fragment.charFormat(), base);
            const QString piece = fragment.text().mid(a - fragment.position(), b - a);
            // Line separators become line breaks of the model.
            qsizetype start = 0;
            for (qsizetype i = piece.indexOf(QChar::LineSeparator); i >= 0;
                 i = piece.indexOf(QChar::LineSeparator, start)) {
                out.append(fromQtText(piece.mid(start, i - start)), format);
                out.appendBreak(BreakKind::Line, format);
                start = i + 1;
            }
            out.append(fromQtText(piece.mid(start)), format);
        }
        out.setLastParagraphAlignment(fromQtAlignment(block.blockFormat().alignment()));
        const int separator = block.position() + block.length() - 1;
        if (separator >= to || !block.next().isValid()) break;
        out.appendBreak(BreakKind::Paragraph, fromQtFormat(block.next().charFormat(), base));
    }
    return out;
}

void QtEditor::replaceRange(std::size_t pos, std::size_t len, const RichText& with) {
    const std::size_t total = length();
    pos = std::min(pos, total);
    const int from = toQt(pos);
    const int to = toQt(pos + std::min(len, total - pos));

    QTextCursor c(&doc());
    c.beginEditBlock();
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);

    // A paragraph made only of new text takes its alignment from `with`; one
    // that keeps text of the document keeps the document's alignment.
    const QTextBlock first = doc().findBlock(from);
    const QTextBlock last = doc().findBlock(to);
    const bool prefixEmpty = from == first.position();
    const bool suffixEmpty = to == last.position() + last.length() - 1 && !with.empty();
    const Qt::Alignment tailAlignment = last.blockFormat().alignment();
    c.removeSelectedText();
    const int firstBlock = c.blockNumber();
    insertRichText(c, with);

    // The alignment of each paragraph of `with`.
    std::vector<Alignment> paragraphs{Alignment::Left};
    for (const RichText::Segment& s : with.segments()) {
        paragraphs.back() = s.alignment;
        if (!s.last && s.breakAfter == BreakKind::Paragraph) paragraphs.push_back(Alignment::Left);
    }
    const int lastBlock = c.blockNumber();
    const bool multi = lastBlock > firstBlock;
    for (int n = firstBlock; n <= lastBlock; ++n) {
        QTextBlock block = doc().findBlockByNumber(n);
        QTextBlockFormat format = block.blockFormat();
        const Alignment mine = paragraphs[std::size_t(n - firstBlock)];
        if (n == firstBlock) {
            if (!(prefixEmpty && !with.empty() && (multi || suffixEmpty))) continue;
            format.setAlignment(toQtAlignment(mine));
        } else if (n == lastBlock) {
            format.setAlignment(suffixEmpty ? toQtAlignment(mine) : tailAlignment);
        } else {
            format.setAlignment(toQtAlignment(mine));
        }
        // Most paragraphs keep their alignment: no edit for them.
        if (block.blockFormat().alignment() != format.alignment()) QTextCursor(block).setBlockFormat(format);
    }
    c.endEditBlock();

    movingCaret_ = true;
    placeCaret(c);
    movingCaret_ = false;
    pending_.reset();
}

CharFormat QtEditor::formatAt(std::size_t pos) const {
    if (length() == 0) return baseFont().format();
    pos = std::min(pos, length() - 1);
    const int qt = toQt(pos);
    const QTextBlock block = doc().findBlock(qt);
    const QFont base = doc().defaultFont();
    QTextCursor c(&doc());
    if (toModel(qt) != pos) {
        // The LF half of a break, whose position maps to after the break.
        // Qt keeps a paragraph break's format as the next block's character
        // format; a line separator is a character of its own.
        if (qt == block.position()) return fromQtFormat(block.charFormat(), base);
        c.setPosition(qt);
        return fromQtFormat(c.charFormat(), base);
    }
    if (qt == block.position() + block.length() - 1 && block.next().isValid()) {
        return fromQtFormat(block.next().charFormat(), base);
    }
    // The cursor reports the format of the character before it.
    c.setPosition(qt + 1);
    return fromQtFormat(c.charFormat(), base);
}

RangeFormat QtEditor::rangeFormat(std::size_t pos, std::size_t len) const {
    const RichText range = richRange(pos, len);
    return range.rangeFormat(0, range.size());
}

void QtEditor::applyFormat(std::size_t pos, std::size_t len, const FormatChange& change) {
    QTextCursor c(&doc());
    c.beginEditBlock();
    c.setPosition(toQt(pos));
    c.setPosition(toQt(pos + len), QTextCursor::KeepAnchor);
    c.mergeCharFormat(changeFormat(change));
    c.endEditBlock();
}

Alignment QtEditor::alignmentAt(std::size_t pos) const {
    return fromQtAlignment(doc().findBlock(toQt(pos)).blockFormat().alignment());
}

void QtEditor::setAlignment(std::size_t pos, std::size_t len, Alignment alignment) {
    QTextCursor c(&doc());
    c.setPosition(toQt(pos));
    c.setPosition(toQt(pos + len), QTextCursor::KeepAnchor);
    QTextBlockFormat format;
    format.setAlignment(toQtAlignment(alignment));
    c.mergeBlockFormat(format);
}

std::size_t QtEditor::selectionStart() const { return toModel(edit_.textCursor().selectionStart()); }

std::size_t QtEditor::selectionLength() const {
    const QTextCursor c = edit_.textCursor();
    return toModel(c.selectionEnd()) - toModel(c.selectionStart());
}

void QtEditor::setSelection(std::size_t start, std::size_t len) {
    const std::size_t total = length();
    start = std::min(start, total);
    placeCaret(cursorOver(toQt(start), toQt(start + std::min(len, total - start))));
}

CharFormat QtEditor::insertionFormat() const {
    if (pending_) return *pending_;
    const std::size_t caret = selectionStart();
    return caret == 0 ? baseFont().format() : formatAt(caret - 1);
}

void QtEditor::changeInsertionFormat(const FormatChange& change) {
    CharFormat f = insertionFormat();
    change.applyTo(f);
    movingCaret_ = true;
    edit_.setCurrentCharFormat(toQtFormat(f));
    movingCaret_ = false;
    pending_ = f;
}

BaseFont QtEditor::baseFont() const {
    const QFont f = doc().defaultFont();
    return BaseFont{f.family().toStdU16String(), f.pointSizeF(), f.bold(), f.italic()};
}

void QtEditor::setBaseFont(const BaseFont& font) {
    QFont f(QString::fromStdU16String(font.name));
    f.setPointSizeF(font.pointSize);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    doc().setDefaultFont(f);
}

void QtEditor::beginUndoStep() {
    if (undoDepth_++ == 0) {
        if (joinNext_ && doc().isUndoAvailable()) {
            undoCursor_.joinPreviousEditBlock();
        } else {
            undoCursor_.beginEditBlock();
        }
        joinNext_ = false;
    }
}

void QtEditor::endUndoStep() {
    if (undoDepth_ > 0 && --undoDepth_ == 0) {
        undoCursor_.endEditBlock();
    }
}

bool QtEditor::canUndo() const { return doc().isUndoAvailable(); }

void QtEditor::undo() { edit_.undo(); }

bool QtEditor::canRedo() const { return doc().isRedoAvailable(); }

void QtEditor::redo() { edit_.redo(); }

void QtEditor::clearUndo() { doc().clearUndoRedoStacks(); }

void QtEditor::loadRichText(const RichText& text) {
    load([&] { fillQtDocument(doc(), text); });
}

void QtEditor::loadRichText(RichText&& text) {
    load([&] { fillQtDocument(doc(), cutAtParagraphs(std::move(text), kLoadPiece)); });
}

void QtEditor::load(const std::function<void()>& fill) {
    doc().setUndoRedoEnabled(false);
    QTextCursor block(&doc());
    block.beginEditBlock();
    fill();
    block.endEditBlock();
    doc().setUndoRedoEnabled(true);
    joinNext_ = false;
    const int end = doc().characterCount() - 1;
    movingCaret_ = true;
    placeCaret(cursorOver(end, end));
    movingCaret_ = false;
    pending_.reset();
}

}  // namespace pexira
