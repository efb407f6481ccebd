/*
 * Keeps an editor's document, selection and undo history in memory. Each change calls record()
 * before touching doc_, storing an Inverse that either puts the removed text back or holds a copy
 * of the whole document. The inverses of one undo step gather in a Step, together with the
 * selection before it. undo() and redo() move Steps between the two stacks through apply(), which
 * replays them and returns their opposite.
 */
#include "richtext/memory_editor.h"

#include <algorithm>

namespace pexira {

std::u16string MemoryEditor::textRange(std::size_t pos, std::size_t len) const {
    const std::u16string& text = doc_.text();
    // A start at or past the end gives nothing; substr shortens a length that runs past the end.
    if (pos >= text.size()) return {};
    return text.substr(pos, len);
}

void MemoryEditor::record(Inverse inverse) {
    redo_.clear();
    // Outside an undo step, each change opens its own Step. Inside one, only the first change
    // opens a Step and later changes append to it. Any change clears redo, and once kUndoDepth
    // Steps are kept, the oldest is dropped.
    if (stepDepth_ == 0 || !stepRecorded_) {
        if (undo_.size() == kUndoDepth) undo_.erase(undo_.begin());
        undo_.push_back({{}, selStart_, selLen_});
        stepRecorded_ = stepDepth_ > 0;
    }
    undo_.back().inverses.push_back(std::move(inverse));
}

void MemoryEditor::replaceRange(std::size_t pos, std::size_t len, const RichText& with) {
    pos = doc_.snap(pos);
    RichText removed = doc_.slice(pos, len);
    // A change that removes or inserts a paragraph break spans several segments, so the whole
    // document is saved. Otherwise only the removed text is saved, to be put back over the
    // with.size() characters inserted.
    const bool breaks = removed.segments().size() > 1 || with.segments().size() > 1;
    if (breaks) {
        record({true, 0, 0, doc_});
    } else {
        record({false, pos, with.size(), std::move(removed)});
    }
    doc_.replace(pos, len, with);
    selStart_ = pos + with.size();
    selLen_ = 0;
    pending_.reset();
}

CharFormat MemoryEditor::formatAt(std::size_t pos) const {
    return doc_.empty() ? base_.format() : doc_.formatAt(pos);
}

void MemoryEditor::applyFormat(std::size_t pos, std::size_t len, const FormatChange& change) {
    const std::size_t start = doc_.snap(pos);
    RichText before = doc_.slice(start, len);
    record({false, start, before.size(), before});
    doc_.applyFormat(pos, len, change);
}

void MemoryEditor::setAlignment(std::size_t pos, std::size_t len, Alignment alignment) {
    record({true, 0, 0, doc_});
    doc_.setAlignment(pos, len, alignment);
}

void MemoryEditor::setSelection(std::size_t start, std::size_t len) {
    const std::size_t s = doc_.snap(std::min(start, doc_.size()));
    const std::size_t e = doc_.snap(s + std::min(len, doc_.size() - s));
    // Both ends are clamped to the document and snapped. A pending insertion format survives only
    // if the selection did not actually change.
    if (s != selStart_ || e - s != selLen_) pending_.reset();
    selStart_ = s;
    selLen_ = e - s;
}

CharFormat MemoryEditor::insertionFormat() const {
    if (pending_) return *pending_;
    if (selStart_ > 0) return doc_.formatAt(selStart_ - 1);
    return base_.format();
}

void MemoryEditor::changeInsertionFormat(const FormatChange& change) {
    CharFormat f = insertionFormat();
    change.applyTo(f);
    pending_ = f;
}

void MemoryEditor::beginUndoStep() {
    if (stepDepth_++ == 0) {
        // A joined step adds its changes to the last step.
        stepRecorded_ = joinNext_ && !undo_.empty();
        joinNext_ = false;
    }
}

void MemoryEditor::endUndoStep() {
    if (stepDepth_ > 0) --stepDepth_;
}

MemoryEditor::Step MemoryEditor::apply(Step step) {
    Step opposite{{}, selStart_, selLen_};
    opposite.inverses.reserve(step.inverses.size());
    for (auto it = step.inverses.rbegin(); it != step.inverses.rend(); ++it) {
        if (it->wholeDocument) {
            opposite.inverses.push_back({true, 0, 0, std::move(doc_)});
            doc_ = std::move(it->text);
        } else {
            // The opposite saves the text now over [pos, pos + len), to be put back over the
            // text.size() characters written here.
            opposite.inverses.push_back({false, it->pos, it->text.size(), doc_.slice(it->pos, it->len)});
            doc_.replace(it->pos, it->len, it->text);
        }
    }
    // Gathered last change first: applied in reverse, as every step is, they
    // redo the changes in their own order.
    selStart_ = step.selStart;
    selLen_ = step.selLen;
    pending_.reset();
    return opposite;
}

void MemoryEditor::undo() {
    if (undo_.empty()) return;
    Step step = std::move(undo_.back());
    undo_.pop_back();
    redo_.push_back(apply(std::move(step)));
}

void MemoryEditor::redo() {
    if (redo_.empty()) return;
    Step step = std::move(redo_.back());
    redo_.pop_back();
    undo_.push_back(apply(std::move(step)));
}

}  // namespace pexira
