#include "richtext/memory_editor.h"
#include "tests/input/typing_contract.h"

namespace pexira {
namespace {

INSTANTIATE_TEST_SUITE_P(Memory, TypingContract,
                         ::testing::Values(EditorImpl{"Memory", [](const BaseFont& base) {
                                                          return std::make_unique<MemoryEditor>(base);
                                                      }}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace pexira
