// Which legacy Malayalam font families a run's font name belongs to, and the
// "Paste from..." member that converts each family into ML-TT.
//
// A pattern is matched against the whole font name, ignoring the case of
// ASCII letters; "*" stands for any text, itself included. A font's numbered
// variants count too: a name that matches once a trailing number (and a
// blank, "-" or "_" before it) is taken off matches ("Manorama 2",
// "Karthika1").
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "import/members.h"

namespace pexira::legacy {

struct FontPattern {
    std::u16string pattern;
    const import::Member* member;
};

// Whether `fontName` matches `pattern` (see above).
bool matchesPattern(std::u16string_view pattern, std::u16string_view fontName);

// User patterns as read from their setting: entries "pattern=member",
// separated by ";" or line breaks, where member is the member's pexira-cli
// name ("manorama") in any case. Bad entries are left out and described.
struct UserPatterns {
    std::vector<FontPattern> patterns;
    std::vector<std::string> errors;  // one line per bad entry, in UTF-8
};
UserPatterns parseUserPatterns(std::u16string_view setting);

class FontTable {
public:
    // The families this program knows, one row each.
    static FontTable builtIn();

    // Puts the user's patterns in front of the others: they win.
    void addUserPatterns(const std::vector<FontPattern>& patterns);

    // The member of the first pattern that matches, or null.
    const import::Member* memberOf(std::u16string_view fontName) const;

    // Every pattern in the order they are tried.
    std::span<const FontPattern> patterns() const { return patterns_; }

private:
    std::vector<FontPattern> patterns_;
};

}  // namespace pexira::legacy
