/*
 * Works out a chart's keys by passing each US key character, unshifted and shifted, through the
 * layout's case swap and then its key table. arriving and output also work alone for a single
 * character.
 */
#include "app/picker/keyboard_chart.h"

#include "input/key_table.h"

namespace pexira::chart {
namespace {

// A US keyboard: each row's keys unshifted, then the same keys shifted.
constexpr std::u16string_view kRows[][2] = {
    {u"`1234567890-=", u"~!@#$%^&*()_+"},
    {u"qwertyuiop[]\\", u"QWERTYUIOP{}|"},
    {u"asdfghjkl;'", u"ASDFGHJKL:\""},
    {u"zxcvbnm,./", u"ZXCVBNM<>?"},
};

bool invertsLetters(KeyboardLayout layout) {
    // Only Panchami and English take letters as typed; every other layout swaps their case first,
    // so typing q looks up Q.
    return layout != KeyboardLayout::Panchami && layout != KeyboardLayout::English;
}

}  // namespace

char16_t arriving(KeyboardLayout layout, char16_t typed) {
    if (!invertsLetters(layout)) return typed;
    if (typed >= u'a' && typed <= u'z') return char16_t(typed - u'a' + u'A');
    if (typed >= u'A' && typed <= u'Z') return char16_t(typed - u'A' + u'a');
    return typed;
}

MlText output(KeyboardLayout layout, char16_t typed) {
    const KeyTable& table = keyTable(layout);
    const char16_t c = arriving(layout, typed);
    // A character the table does not handle is typed as itself, one unit long.
    if (!goesThroughTable(table, c)) return MlText(1, c);
    return lookUpKey(table, c).output;
}

std::vector<std::vector<Key>> rows(KeyboardLayout layout) {
    std::vector<std::vector<Key>> out;
    for (const auto& row : kRows) {
        std::vector<Key>& keys = out.emplace_back();
        // Keys are paired by position, so a row's shifted string must be at least as long as its
        // unshifted one.
        for (std::size_t i = 0; i < row[0].size(); ++i) {
            keys.push_back(Key{row[0][i], row[1][i], output(layout, row[0][i]), output(layout, row[1][i])});
        }
    }
    return out;
}

std::string_view caption(KeyboardLayout layout) {
    switch (layout) {
        case KeyboardLayout::Typewriter: return "Malayalam Typewriter Keyboard Layout";
        case KeyboardLayout::Gist: return "GIST Keyboard Layout";
        case KeyboardLayout::Panchami: return "Panchami Keyboard Layout";
        case KeyboardLayout::Panchari: return "Panchari Keyboard Layout";
        case KeyboardLayout::Varityper: return "Varityper Phonetic Keyboard Layout";
        // Any other layout, English included, gets the Inscript caption.
        default: return "Inscript (ISM) Keyboard Layout";
    }
}

}  // namespace pexira::chart
