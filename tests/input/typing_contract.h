// Typing through every layout, as a table of keys and the codes they leave in
// the document, run against an editor implementation. An implementation's
// test instantiates the suite:
//   INSTANTIATE_TEST_SUITE_P(Mine, TypingContract, ::testing::Values(EditorImpl{"Mine", factory}));
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "tests/input/typist.h"
#include "tests/richtext/editor_contract.h"

namespace pexira {

class TypingContract : public ::testing::TestWithParam<EditorImpl> {
protected:
    // An empty editor whose own font is the Malayalam one, as the main window sets it.
    std::unique_ptr<Typist> typist(KeyboardLayout layout, bool hyphenation = true) const {
        return std::make_unique<Typist>(GetParam().make(BaseFont{u"ML-Pexira", 12.0, false, false}), layout,
                                        hyphenation);
    }

    // Keys as pressed with Caps Lock off, and the document's bytes afterwards.
    struct Keys {
        const char* keys;
        const char* codes;
    };

    // Types each case into a fresh editor.
    void expectTyping(KeyboardLayout layout, std::initializer_list<Keys> cases, bool hyphenation = true) const {
        for (const Keys& c : cases) {
            std::unique_ptr<Typist> t = typist(layout, hyphenation);
            t->type(c.keys);
            EXPECT_EQ(t->hex(), c.codes) << "layout " << int(layout) << ", keys " << c.keys;
        }
    }
};

}  // namespace pexira
