// Layout 1, Inscript. Indexed by the character that arrives: in Malayalam
// mode letters arrive in the other case, so the a key arrives as "A".
// "[joining]" sets the joining-virama flag.
#pragma once

#include "input/key_table.h"

namespace pexira::keytables {

// clang-format off
inline constexpr KeyCell kInscript[] = {
    // Arrives as     Output                              Key pressed
    {u'"',  "54 (TTHA)"},                                  // double quote
    {u'#',  "76 63 (virama, RA; step A joins them into the RA sign)"},
    {u'&',  "A3 (KA + virama + SSA)"},
    {u'\'', "53 (TTA)"},                                   // apostrophe
    {u'+',  "45 (vocalic R)"},
    {u',',  "2C (comma)"},
    {u'-',  "FE (hyphen)"},
    {u'.',  "2E (full stop)"},
    {u'/',  "62 (YA)"},
    {u':',  "4F (CHA)"},
    {u';',  "4E (CA)"},
    {u'<',  "6A (SSA)"},
    {u'=',  "72 (vocalic R sign)"},
    {u'>',  "none"}, {u'?', "none"},
    {u'@',  "40 (at sign)"},
    {u'A',  "74 6D (OO sign; step A reorders)"},           // a
    {u'B',  "68 (VA)"},                                    // b
    {u'C',  "61 (MA)"},                                    // c
    {u'D',  "76 (virama) [joining]"},                      // d
    {u'E',  "6D (AA sign)"},                               // e
    {u'F',  "6E (I sign)"},                                // f
    {u'G',  "70 (U sign)"},                                // g
    {u'H',  "5D (PA)"},                                    // h
    {u'I',  "4B (GA)"},                                    // i
    {u'J',  "63 (RA)"},                                    // j
    {u'K',  "49 (KA)"},                                    // k
    {u'L',  "58 (TA)"},                                    // l
    {u'M',  "6B (SA)"},                                    // m
    {u'N',  "65 (LA)"},                                    // n
    {u'O',  "5A (DA)"},                                    // o
    {u'P',  "50 (JA)"},                                    // p
    {u'Q',  "75 (AU length mark)"},                        // q
    {u'R',  "6F (II sign)"},                               // r
    {u'S',  "74 (EE sign)"},                               // s
    {u'T',  "71 (UU sign)"},                               // t
    {u'U',  "6C (HA)"},                                    // u
    {u'V',  "5C (NA)"},                                    // v
    {u'W',  "73 73 (AI sign)"},                            // w
    {u'X',  "77 (anusvara)"},                              // x
    {u'Y',  "5F (BA)"},                                    // y
    {u'Z',  "73 (E sign)"},                                // z
    {u'[',  "55 (DDA)"},
    {u'\\', "none"},
    {u']',  "23 (chillu key: after consonant + virama step A makes the chillu)"},
    {u'^',  "none"},
    {u'_',  "78 (visarga)"},
    {u'`',  "73 6D (O sign; step A reorders)"},            // grave accent
    {u'a',  "48 6D (OO)"},                                 // A
    {u'b',  "67 (LLLA)"},                                  // B
    {u'c',  "57 (NNA)"},                                   // C
    {u'd',  "41 (A)"},                                     // D
    {u'e',  "42 (AA)"},                                    // E
    {u'f',  "43 (I)"},                                     // F
    {u'g',  "44 (U)"},                                     // G
    {u'h',  "5E (PHA)"},                                   // H
    {u'i',  "4C (GHA)"},                                   // I
    {u'j',  "64 (RRA)"},                                   // J
    {u'k',  "4A (KHA)"},                                   // K
    {u'l',  "59 (THA)"},                                   // L
    {u'm',  "69 (SHA)"},                                   // M
    {u'n',  "66 (LLA)"},                                   // N
    {u'o',  "5B (DHA)"},                                   // O
    {u'p',  "51 (JHA)"},                                   // P
    {u'q',  "48 75 (AU)"},                                 // Q
    {u'r',  "43 75 (II)"},                                 // R
    {u's',  "47 (EE)"},                                    // S
    {u't',  "44 75 (UU)"},                                 // T
    {u'u',  "4D (NGA)"},                                   // U
    {u'v',  "none"},                                       // V
    {u'w',  "73 46 (AI)"},                                 // W
    {u'x',  "77 (anusvara)"},                              // X
    {u'y',  "60 (BHA)"},                                   // Y
    {u'z',  "46 (E)"},                                     // Z
    {u'{',  "56 (DDHA)"},
    {u'|',  "none"},                                       // vertical bar
    {u'}',  "52 (NYA)"},
    {u'~',  "48 (O)"},
};
// clang-format on
static_assert(validCells(kInscript));

// Characters that go through the table: " # & ' + , - . / and everything from ":" up.
inline constexpr CodeRange kInscriptThrough[] = {{34, 35}, {38, 39}, {43, 47}, {58, 255}};

}  // namespace pexira::keytables
