// Convert > Copy to and Paste from Unicode: the Unicode commands on the
// window's editor, and the conversion Edit > Paste gives Unicode Malayalam.
#pragma once

namespace pexira {

class FeatureHost;

// Binds "copyUnicode", "copyUnicodeAtomic", "pasteUnicode" and "pasteUtf8",
// each a long command.
void bindUnicodeCommands(FeatureHost& host);

}  // namespace pexira
