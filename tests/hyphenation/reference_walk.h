// The two hyphenation commands as they are defined: a caret walked over the
// document one character at a time, each mark inserted or deleted where it
// stands. Slow, and kept deliberately close to the word of the algorithm so
// that the one-walk passes can be held against it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "text/mltext.h"
#include "richtext/richtext.h"

namespace pexira::reference {

struct WalkResult {
    RichText text;
    std::size_t changes = 0;
    bool cancelled = false;  // the walk stopped at a cancel
};

// Called at each step's "let pending events run"; returns true when the
// user pressed Esc meanwhile.
using Events = std::function<bool(std::size_t step)>;

inline std::u16string characterAt(const RichText& t, std::size_t index) {  // 1-based, "" past the end
    return index >= 1 && index <= t.size() ? t.text().substr(index - 1, 1) : std::u16string();
}

// A search of the character in the set string: "" is found in any set.
inline bool inSet(std::u16string_view set, const std::u16string& character) {
    return set.find(character) != std::u16string_view::npos;
}

inline bool codeAbove64(const std::u16string& character) {
    return !character.empty() && codeOfChar(character[0]) > 64;
}

// The font name at a caret after character i (i >= 1): that of character i.
inline std::u16string fontAtCaret(const RichText& t, std::size_t i) { return t.formatAt(i - 1).fontName; }

inline bool firstThreeUpperCasedAreMl(std::u16string name) {
    name = name.substr(0, 3);
    for (char16_t& c : name) {
        if (c >= u'a' && c <= u'z') c = char16_t(c - 32);
    }
    return name == u"ML-";
}

inline bool firstThreeAreMl(const std::u16string& name) { return name.substr(0, 3) == u"ML-"; }

inline WalkResult rehyphenate(RichText t, const Events& events) {
    WalkResult r;
    bool cancel = false;
    if (t.size() > 2) {
        for (std::size_t i = 1;; ++i) {
            if (cancel) {
                r.cancelled = true;
                break;
            }
            if (events(i)) cancel = true;
            const std::u16string cur = characterAt(t, i);
            const std::u16string next = characterAt(t, i + 1);
            if (codeAbove64(cur) && codeAbove64(next) && !inSet(u"mnopqruvwxyz \u00AC\u00B3\u00C0\u00C2\u00C4\u00E2T ", next) &&
                !inSet(u"st{ ", cur) && firstThreeUpperCasedAreMl(fontAtCaret(t, i))) {
                t.replace(i, 0, u"-", t.formatAt(i - 1));  // the mark in the format at the caret
                ++r.changes;
            }
            if (i == t.size()) break;
        }
    }
    r.text = std::move(t);
    return r;
}

inline WalkResult removeHyphens(RichText t, const Events& events) {
    WalkResult r;
    bool cancel = false;
    const std::size_t n = t.size();
    for (std::size_t i = 1; i <= n; ++i) {
        if (events(i)) cancel = true;
        if (cancel) {
            r.cancelled = true;
            break;
        }
        const std::size_t caret = std::min(i, t.size());  // a caret past the end stands at the end
        if (firstThreeAreMl(fontAtCaret(t, caret)) && characterAt(t, caret + 1) == u"-") {
            t.erase(caret, 1);
            ++r.changes;
        }
    }
    r.text = std::move(t);
    return r;
}

}  // namespace pexira::reference
