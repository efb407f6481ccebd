// Tools > Hyphenation (Auto Hyphen, Rehyphenate, Remove Hyphens) and
// Edit > Find & Replace: the passes over the document as long commands,
// typing-time hyphenation, and the one Find & Replace dialog of the window.
#pragma once

namespace pexira {

class FeatureHost;

// Binds "hyphenRehyphenate", "hyphenRemove", "hyphenAuto" and "editFind".
void bindHyphenationCommands(FeatureHost& host);

}  // namespace pexira
