#include "richtext/memory_editor.h"

#include "editor_contract.h"

namespace pexira {
namespace {

INSTANTIATE_TEST_SUITE_P(Memory, EditorContract,
                         ::testing::Values(EditorImpl{"Memory", [](const BaseFont& base) {
                                                          return std::make_unique<MemoryEditor>(base);
                                                      }}),
                         [](const auto& info) { return info.param.name; });

TEST(MemoryEditorUndo, KeepsABoundedNumberOfSteps) {
    MemoryEditor editor;
    const CharFormat f;
    for (std::size_t i = 0; i < MemoryEditor::kUndoDepth + 5; ++i) editor.insertAtCaret(u"x", f);
    std::size_t undone = 0;
    while (editor.canUndo()) {
        editor.undo();
        ++undone;
    }
    EXPECT_EQ(undone, MemoryEditor::kUndoDepth);
    EXPECT_EQ(editor.plainText(), u"xxxxx");
}

}  // namespace
}  // namespace pexira
