// The behaviour every editor implementation owes its callers. An
// implementation's test instantiates the suite:
//   INSTANTIATE_TEST_SUITE_P(Mine, EditorContract, ::testing::Values(EditorImpl{"Mine", factory}));
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "richtext/editor.h"

namespace pexira {

struct EditorImpl {
    std::string name;
    // Makes an empty editor with the given base font.
    std::function<std::unique_ptr<Editor>(const BaseFont&)> make;
};

inline std::ostream& operator<<(std::ostream& os, const EditorImpl& impl) { return os << impl.name; }

class EditorContract : public ::testing::TestWithParam<EditorImpl> {
protected:
    void SetUp() override { editor = GetParam().make(base); }

    BaseFont base{u"Times New Roman", 10.0, false, false};
    std::unique_ptr<Editor> editor;
};

}  // namespace pexira
