// An editor that holds its document in memory: for tests, the command line
// and scratch work.
#pragma once

#include <optional>
#include <vector>

#include "richtext/editor.h"

namespace pexira {

class MemoryEditor : public Editor {
public:
    MemoryEditor() = default;
    explicit MemoryEditor(BaseFont base) : base_(std::move(base)) {}

    std::size_t length() const override { return doc_.size(); }
    std::u16string textRange(std::size_t pos, std::size_t len) const override;
    RichText richRange(std::size_t pos, std::size_t len) const override { return doc_.slice(pos, len); }
    void replaceRange(std::size_t pos, std::size_t len, const RichText& with) override;

    CharFormat formatAt(std::size_t pos) const override;
    RangeFormat rangeFormat(std::size_t pos, std::size_t len) const override { return doc_.rangeFormat(pos, len); }
    void applyFormat(std::size_t pos, std::size_t len, const FormatChange& change) override;
    Alignment alignmentAt(std::size_t pos) const override { return doc_.alignmentAt(pos); }
    void setAlignment(std::size_t pos, std::size_t len, Alignment alignment) override;

    std::size_t selectionStart() const override { return selStart_; }
    std::size_t selectionLength() const override { return selLen_; }
    void setSelection(std::size_t start, std::size_t len) override;

    CharFormat insertionFormat() const override;
    void changeInsertionFormat(const FormatChange& change) override;

    BaseFont baseFont() const override { return base_; }
    void setBaseFont(const BaseFont& font) override { base_ = font; }

    void beginUndoStep() override;
    void endUndoStep() override;
    void continueUndoStep() override { joinNext_ = true; }
    bool canUndo() const override { return !undo_.empty(); }
    void undo() override;
    bool canRedo() const override { return !redo_.empty(); }
    void redo() override;
    void clearUndo() override {
        undo_.clear();
        redo_.clear();
    }

    // The document itself, for callers that work on the model directly.
    const RichText& document() const { return doc_; }

    // How many steps undo keeps.
    static constexpr std::size_t kUndoDepth = 100;

private:
    // How to take one change back: put `text` over [pos, pos + len), or,
    // for a change that moved paragraph breaks or alignment, the whole
    // document that was there before.
    struct Inverse {
        bool wholeDocument;
        std::size_t pos;
        std::size_t len;
        RichText text;
    };
    struct Step {
        std::vector<Inverse> inverses;
        std::size_t selStart;
        std::size_t selLen;
    };
    void record(Inverse inverse);
    // Takes a step back and returns the step that redoes it.
    Step apply(Step step);

    RichText doc_;
    BaseFont base_;
    std::size_t selStart_ = 0;
    std::size_t selLen_ = 0;
    std::optional<CharFormat> pending_;
    std::vector<Step> undo_;
    std::vector<Step> redo_;
    int stepDepth_ = 0;
    bool stepRecorded_ = false;
    bool joinNext_ = false;
};

}  // namespace pexira
