// The rewriting steps that run after a keystroke: they turn what the user
// typed in phonetic order into the stored (drawing) order of ML-TT. Each step
// looks at the last 2, 3 or 4 characters before the caret (its window) and
// walks its pattern table in order; the tables are in rewriting.cpp.
#pragma once

#include <cstddef>
#include <span>

#include "input/layouts.h"
#include "text/mltext.h"
#include "richtext/editor.h"

namespace pexira {

enum class RewriteStep {
    A,     // 3: two-glyph vowels, RA sign, ligatures, YA and VA signs (joining-virama flag)
    B,     // 2: E and EE signs before the consonant
    C,     // 4: pre-base signs across the RA, YA and VA signs and the vocalic R sign
    D,     // 3 (or the 2 step B leaves): RA sign with a pre-base sign, chillu N + RRA, SA + RRA + RRA
    Gist,  // 3: RA sign, ligatures, YA and VA signs (GIST joining flag)
};

// What the steps read besides the text.
struct RewriteState {
    KeyboardLayout layout = KeyboardLayout::Inscript;
    bool joiningVirama = false;
    bool gistJoining = false;
};

std::size_t windowSize(RewriteStep step);

// Runs one step on `window`, a copy of the characters just before the caret
// that the caller read (it may be older than the text, where two steps share
// one window). A change replaces characters that end at the caret. Where a
// rule says so, the window becomes the new characters. Returns whether a rule
// changed the text.
bool runRewriteStep(Editor& editor, RewriteStep step, MlText& window, const RewriteState& state);

// The rewriting a layout runs after a keystroke, in order.
enum class RewriteRun {
    A,                // step A on a fresh window
    B,                // step B on a fresh window
    C,                // step C on a fresh window
    D,                // step D on a fresh window
    GistThenD,        // the GIST step and step D on one window read before the GIST step
    RaSignChilluFix,  // RA sign + chillu N just before the caret becomes 0xE2
    BThenD,           // step B, then step D on the 2-character window as step B left it
};

std::span<const RewriteRun> rewriteRuns(KeyboardLayout layout);

// Runs each part whose window fits between the start of the text and the caret.
void runRewriting(Editor& editor, std::span<const RewriteRun> runs, const RewriteState& state);

// Replaces the `count` characters before the caret by `text` in the format of
// the first of them, keeping a selection where it was. Never applied across a
// line break: returns false and changes nothing when the replaced characters
// or `text` hold CR or LF, or when fewer than `count` characters precede the caret.
bool replaceBeforeCaretKeepingSelection(Editor& editor, std::size_t count, MlTextView text);

}  // namespace pexira
