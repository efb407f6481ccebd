// The file names of convert -d: each input's name without its extension, the
// output format's extension, and no two inputs on one file.
#include "cli/batch_convert.h"

#include <gtest/gtest.h>

namespace pexira::cli {
namespace {

TEST(BatchOutputs, NameWithoutTheLastExtensionThenTheFormats) {
    struct Case {
        const char* input;
        const char* output;
    };
    const Case cases[] = {
        {"story.rtf", "out/story.txt"},
        {"/abs/path/story.mltt", "out/story.txt"},
        {"noextension", "out/noextension.txt"},
        {"archive.tar.gz", "out/archive.tar.txt"},
        {".hidden", "out/.hidden.txt"},
        {"story.", "out/story.txt"},
        {"docs/", "out/docs.txt"},  // a folder: refused when read, like any bad file
        {"-dash.rtf", "out/-dash.txt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(batchOutputs({c.input}, "out", "txt"), std::vector<std::filesystem::path>{c.output}) << c.input;
    }
}

TEST(BatchOutputs, TwoInputsOnOneFileAreNamedInTheRefusal) {
    const std::vector<std::string> clashes[] = {
        {"a/story.rtf", "b/story.mltt"},
        {"story.rtf", "other.rtf", "story.rtf"},
        {"story", "story.txt"},
    };
    for (const auto& inputs : clashes) {
        try {
            batchOutputs(inputs, "out", "txt");
            ADD_FAILURE() << inputs[0] << " is not refused";
        } catch (const UsageError& e) {
            EXPECT_EQ(std::string(e.what()), "\"" + inputs[0] + "\" and \"" + inputs.back() +
                                                  "\" would both be written to out/story.txt");
        }
    }
    // Only the output's name counts: different extensions of the output never clash.
    EXPECT_EQ(batchOutputs({"a/story.rtf", "b/Story.rtf"}, "out", "rtf").size(), 2u);
}

TEST(BatchOutputs, FormatsNameTheirFiles) {
    struct Case {
        const char* format;
        const char* extension;
    };
    const Case cases[] = {
        {"rtf", "rtf"},   {"text", "txt"},        {"unicode", "txt"}, {"html", "html"},
        {"mltt", "bin"},  {"matweb-html", "html"}, {"manorama", "bin"}, {"mono", "txt"},
        {"mono-xtg", "xtg"}, {"indesign-eg", "txt"}, {"mbi", "bin"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(findFormat(c.format), nullptr) << c.format;
        EXPECT_EQ(findFormat(c.format)->extension, c.extension) << c.format;
    }
}

}  // namespace
}  // namespace pexira::cli
