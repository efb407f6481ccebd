// Help > Help Topics, Quote and About: the help, quotation (also shown once
// at start-up when asked), About and credits windows.
#pragma once

namespace pexira {

class FeatureHost;

// Binds "helpQuote", "helpTopics" and "helpAbout".
void bindInfoCommands(FeatureHost& host);

}  // namespace pexira
