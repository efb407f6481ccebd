// The rewriting steps on a window of text, where typing alone does not show
// what they do: the shared window, the layouts' own rules, the selection.
#include "input/rewriting.h"

#include <gtest/gtest.h>

#include "richtext/memory_editor.h"
#include "tests/input/typist.h"

namespace pexira {
namespace {

using L = KeyboardLayout;

const CharFormat kMl{u"ML-Pexira", 12.0, false, false, false, false, 0};

struct Window {
    std::u16string_view text;  // the whole text; the caret is at its end
    L layout;
    bool joiningVirama, gistJoining;
    const char* after;
};

void expectRuns(std::span<const RewriteRun> runs, std::initializer_list<Window> cases) {
    for (const Window& c : cases) {
        MemoryEditor editor;
        editor.setRichText(RichText::plain(c.text, kMl));
        editor.setSelection(c.text.size(), 0);
        runRewriting(editor, runs, RewriteState{c.layout, c.joiningVirama, c.gistJoining});
        EXPECT_EQ(hexOf(editor.plainText()), c.after) << hexOf(c.text) << " in layout " << int(c.layout);
    }
}

TEST(Rewriting, TheGistStepAndStepDShareOneWindow) {
    const RewriteRun gistThenD[] = {RewriteRun::GistThenD};
    expectRuns(gistThenD, {
        // Layout 6: the GIST step makes 7B 64, and step D, still reading
        // "dvd", replaces those two by E4.
        {u"dvd", L::Panchami, false, true, "E4"},
        // Layout 2 has no such rule in step D.
        {u"dvd", L::Gist, false, true, "7B 64"},
        // Layout 4 has no RA-sign rule in the GIST step: the ligature.
        {u"dvd", L::Panchari, false, true, "E4"},
        // SA, virama, RRA ligature needs the GIST flag.
        {u"kvä", L::Gist, false, true, "CC"},
        {u"kvä", L::Gist, false, false, "6B 76 E4"},
        // KA + LA and PA + LA join in layout 6 only; KA + LLA everywhere.
        {u"Ive", L::Panchami, false, true, "A2"},
        {u"]ve", L::Panchami, false, true, "B9"},
        {u"Ive", L::Gist, false, true, "49 76 65"},
        {u"Ivf", L::Gist, false, true, "A2"},
        // NNA + DHA is a step-A ligature only.
        {u"Wv[", L::Gist, true, true, "57 76 5B"},
        // The VA sign of the GIST step needs the joining-virama flag, the YA sign nothing.
        {u"Ivh", L::Gist, false, true, "49 76 68"},
        {u"Ivh", L::Gist, true, false, "49 7A"},
        {u"Ivb", L::Gist, false, false, "49 79"},
        {u"{tI", L::Gist, false, false, "74 7B 49"},
    });
}

TEST(Rewriting, StepAAndItsLayoutRules) {
    const RewriteRun a[] = {RewriteRun::A};
    expectRuns(a, {
        {u"Itm", L::Inscript, false, false, "74 49 6D"},
        {u"Itm", L::Typewriter, true, false, "49 74 6D"},   // OO and O signs: layout 1 only
        {u"Iss", L::Varityper, false, false, "73 73 49"},   // AI sign: layouts 1 and 5
        {u"Iss", L::Typewriter, false, false, "49 73 73"},
        {u"Ivc", L::Typewriter, true, false, "7B 49"},
        {u"Ivc", L::Typewriter, false, false, "49 76 63"},  // needs the joining-virama flag
        {u"Wv[", L::Inscript, true, false, "DE"},
        {u"Ivf", L::Inscript, true, false, "49 76 66"},     // KA + LLA: a GIST-step ligature only
        {u"\\v]", L::Inscript, true, false, "BC"},          // NA + PA gives MA + PA
        {u"]v\\", L::Inscript, true, false, "5D 76 5C"},    // PA + NA is no ligature
        {u"Iv", L::Inscript, true, false, "49 76"},         // a window never reaches past the start
    });
}

TEST(Rewriting, VaritypersSecondStepDWorksOnTheWindowStepBLeaves) {
    const RewriteRun bThenD[] = {RewriteRun::BThenD};
    expectRuns(bThenD, {
        {u"³d", L::Varityper, false, false, "E2"},   // too short for the 3-character steps
        {u"It", L::Varityper, false, false, "74 49"},
        {u"{t", L::Varityper, false, false, "74 7B"},
    });
    const RewriteRun fix[] = {RewriteRun::RaSignChilluFix};
    expectRuns(fix, {{u"{³", L::Varityper, false, false, "E2"}, {u"³{", L::Varityper, false, false, "B3 7B"}});
}

TEST(Rewriting, AStepKeepsTheSelectionAndTheFormatOfWhatItReplaces) {
    MemoryEditor editor;
    CharFormat bold = kMl;
    bold.bold = true;
    RichText text;
    text.append(u"I", bold);
    text.append(u"tmXYZ", kMl);
    editor.setRichText(text);
    editor.setSelection(3, 3);
    const RewriteRun a[] = {RewriteRun::A};
    runRewriting(editor, a, RewriteState{L::Inscript, false, false});
    EXPECT_EQ(editor.plainText(), u"tImXYZ");
    EXPECT_TRUE(editor.formatAt(0).bold);
    EXPECT_TRUE(editor.formatAt(2).bold);
    EXPECT_EQ(editor.selectionStart(), 3u);
    EXPECT_EQ(editor.selectionLength(), 3u);
}

TEST(Rewriting, NoReplacementTouchesALineBreak) {
    MemoryEditor editor;
    editor.setRichText(RichText::plain(u"I\r\nx", kMl));
    editor.setSelection(4, 0);
    EXPECT_FALSE(replaceBeforeCaretKeepingSelection(editor, 2, u"y"));
    EXPECT_FALSE(replaceBeforeCaretKeepingSelection(editor, 1, u"\r\n"));
    EXPECT_FALSE(replaceBeforeCaretKeepingSelection(editor, 5, u"y"));
    EXPECT_EQ(editor.plainText(), u"I\r\nx");
    EXPECT_TRUE(replaceBeforeCaretKeepingSelection(editor, 1, u"yz"));
    EXPECT_EQ(editor.plainText(), u"I\r\nyz");
    EXPECT_EQ(editor.selectionStart(), 5u);
}

}  // namespace
}  // namespace pexira
