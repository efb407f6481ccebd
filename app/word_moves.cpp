#include "app/word_moves.h"

#include "richtext/search.h"

namespace pexira {
namespace {

enum class Kind { Word, Space, Break, Other };

Kind kindAt(const ParagraphText& p, std::size_t pos) {
    const char16_t c = p.text[pos];
    if (c == u' ' || c == u'\t') return Kind::Space;
    if (c == 0x2028 || c == u'\r' || c == u'\n') return Kind::Break;
    return isWordCharacter(c, p.malayalam[pos]) ? Kind::Word : Kind::Other;
}

}  // namespace

std::size_t nextWordStart(const ParagraphText& p, std::size_t pos) {
    const std::size_t n = p.text.size();
    if (pos >= n) return n;
    const Kind kind = kindAt(p, pos);
    if (kind == Kind::Break) return pos + 1;
    if (kind != Kind::Space) {
        while (pos < n && kindAt(p, pos) == kind) ++pos;
    }
    while (pos < n && kindAt(p, pos) == Kind::Space) ++pos;
    return pos;
}

std::size_t previousWordStart(const ParagraphText& p, std::size_t pos) {
    pos = std::min(pos, p.text.size());
    while (pos > 0 && kindAt(p, pos - 1) == Kind::Space) --pos;
    if (pos == 0) return 0;
    const Kind kind = kindAt(p, pos - 1);
    if (kind == Kind::Break) return pos - 1;
    while (pos > 0 && kindAt(p, pos - 1) == kind) --pos;
    return pos;
}

std::pair<std::size_t, std::size_t> wordAround(const ParagraphText& p, std::size_t pos) {
    const std::size_t n = p.text.size();
    if (n == 0) return {0, 0};
    if (pos >= n) pos = n - 1;
    const Kind kind = kindAt(p, pos);
    if (kind == Kind::Break) return {pos, pos};
    std::size_t first = pos;
    std::size_t last = pos + 1;
    while (first > 0 && kindAt(p, first - 1) == kind) --first;
    while (last < n && kindAt(p, last) == kind) ++last;
    return {first, last};
}

}  // namespace pexira
