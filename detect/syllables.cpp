#include "detect/syllables.h"

#include <array>
#include <cstdint>

namespace pexira::detect {
namespace {

// What a character is to the rules.
enum Class : std::uint8_t {
    Cons,    // consonant U+0D15-U+0D3A
    Vowel,   // independent vowel
    Sign,    // vowel sign that completes a syllable
    Long,    // U+0D3E AA and U+0D57 AU length: a sign alone, or the second half of O, OO and AU
    Front,   // U+0D46 E and U+0D47 EE: a sign that may take a Long after it
    Virama,  // U+0D4D
    Mod,     // candrabindu, anusvara, visarga
    Chillu,  // the atomic chillus
    Joiner,  // ZERO WIDTH JOINER and NON-JOINER
    Digit,   // Malayalam digits and numbers
    Reph,    // U+0D4E dot reph, written before a consonant
    Foreign, // a letter or symbol of another script
    Gap,     // space, line break, ASCII punctuation and digits: a word boundary
    kClasses
};

Class classOf(char16_t c) {
    if (c >= 0x0D15 && c <= 0x0D3A) return Cons;
    if ((c >= 0x0D05 && c <= 0x0D14) || c == 0x0D60 || c == 0x0D61 || c == 0x0D5F) return Vowel;
    if (c == 0x0D3E || c == 0x0D57) return Long;
    if (c == 0x0D46 || c == 0x0D47) return Front;
    if ((c >= 0x0D3F && c <= 0x0D44) || c == 0x0D48 || (c >= 0x0D4A && c <= 0x0D4C) || c == 0x0D62 ||
        c == 0x0D63)
        return Sign;
    if (c == 0x0D4D) return Virama;
    if (c >= 0x0D00 && c <= 0x0D03) return Mod;
    if ((c >= 0x0D7A && c <= 0x0D7F) || (c >= 0x0D54 && c <= 0x0D56)) return Chillu;
    if (c == 0x200C || c == 0x200D) return Joiner;
    if (c >= 0x0D66 && c <= 0x0D79) return Digit;
    if (c == 0x0D4E) return Reph;
    if (c <= 0x20 || c == 0xA0 || (c < 0x7F && !((c | 0x20) >= 'a' && (c | 0x20) <= 'z'))) return Gap;
    if (c == 0x2018 || c == 0x2019 || c == 0x201C || c == 0x201D || c == 0x2013 || c == 0x2014 ||
        c == 0x2026 || c == 0x0964 || c == 0x0965)
        return Gap;
    return Foreign;
}

// Where the walk stands inside a syllable.
enum State : std::uint8_t {
    W,       // at the start of a word
    Start,   // before a syllable inside a word
    C,       // consonant (cluster open, inherent vowel)
    CH,      // consonant + virama
    CHJ,     // consonant + virama + joiner
    CE,      // consonant + E or EE sign
    CS,      // consonant + complete vowel sign
    V,       // independent vowel
    M,       // after candrabindu, anusvara or visarga
    L,       // chillu
    D,       // digits
    R,       // dot reph, waiting for its consonant
    kStates
};

// A rule's outcome: go on in a state, end the syllable here and read the
// character again from Start ("o"), or count the character as broken ("x").
// Independent vowels begin words only, and chillus never do.
constexpr std::uint8_t kNext = 0xF0;
constexpr std::uint8_t kBad = 0xF1;
constexpr std::uint8_t o = kNext;
constexpr std::uint8_t x = kBad;

// One row per state, one column per class; Foreign is always broken and Gap
// always ends the word, so they have no column.
constexpr std::array<std::array<std::uint8_t, Foreign>, kStates> kRules = {{
    //      Cons  Vowel Sign  Long  Front Virama Mod  Chillu Joiner Digit Reph
    /*W    */ {C,  V,    x,    x,    x,    x,    x,    x,    x,    D,    R},
    /*Start*/ {C,  x,    x,    x,    x,    x,    x,    L,    x,    D,    R},
    /*C    */ {o,  o,    CS,   CS,   CE,   CH,   M,    o,    x,    o,    o},
    /*CH   */ {C,  x,    x,    x,    x,    x,    x,    o,    CHJ,  o,    o},
    /*CHJ  */ {o,  x,    x,    x,    x,    x,    x,    o,    x,    o,    o},
    /*CE   */ {o,  o,    x,    CS,   x,    x,    M,    o,    x,    o,    o},
    /*CS   */ {o,  o,    x,    x,    x,    x,    M,    o,    x,    o,    o},
    /*V    */ {o,  o,    x,    x,    x,    x,    M,    o,    x,    o,    o},
    /*M    */ {o,  o,    x,    x,    x,    x,    x,    o,    x,    o,    o},
    /*L    */ {o,  o,    x,    x,    x,    x,    x,    o,    x,    o,    o},
    /*D    */ {o,  o,    x,    x,    x,    x,    x,    o,    x,    D,    o},
    /*R    */ {C,  x,    x,    x,    x,    x,    x,    x,    x,    x,    x},
}};

}  // namespace

SyllableCount countSyllables(std::u16string_view text) {
    SyllableCount count;
    std::uint8_t state = W;
    for (char16_t c : text) {
        const Class cls = classOf(c);
        if (cls == Gap) {
            state = W;
            continue;
        }
        if (cls == Foreign) {
            ++count.invalid;
            state = Start;
            continue;
        }
        std::uint8_t next = kRules[state][cls];
        if (next == kNext) next = kRules[Start][cls];
        if (next == kBad) {
            ++count.invalid;
            state = Start;
        } else {
            ++count.valid;
            state = next;
        }
    }
    return count;
}

}  // namespace pexira::detect
