// How the program's heap treats large blocks.
#pragma once

namespace pexira {

// Blocks of 4 MiB and more (a document's text, the file and model while a
// document is read) are taken from the system and given back when freed.
// Left to itself, the C library raises that bound to the largest block freed
// so far, after which blocks of many megabytes are carved from the heap and
// stay part of the process once freed: opening a large document would then
// peak some 20 MiB higher. Smaller blocks stay on the heap, where the
// temporaries of a keystroke are reused without a system call each.
// Called once, first thing in main().
void keepLargeBlocksOffTheHeap();

}  // namespace pexira
