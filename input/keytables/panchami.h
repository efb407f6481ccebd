// Layout 6, Panchami. Letters arrive as the keyboard gives them (Caps Lock is
// the user's own here). Three columns per line as in the layout chart (codes
// 33-64, 65-96, 97-126). No key joins by itself: F1 arms the virama insertion.
#pragma once

#include "input/key_table.h"
#include "input/virtual_keys.h"

namespace pexira::keytables {

// clang-format off
inline constexpr KeyCell kPanchami[] = {
    {u'!',  "31"},                  {u'A', "78 (visarga)"},              {u'a', "41 (A)"},
    {u'"',  "45 (vocalic R)"},      {u'B', "nothing"},                   {u'b', "5F (BA)"},
    {u'#',  "33"},                  {u'C', "28"},                        {u'c', "52 (NYA)"},
    {u'$',  "34"},                  {u'D', "27"},                        {u'd', "5A (DA)"},
    {u'%',  "35"},                  {u'E', "42 (AA)"},                   {u'e', "6D (AA sign)"},
    {u'&',  "37"},                  {u'F', "B3 (chillu N)"},             {u'f', "5C (NA)"},
    {u'\'', "74 (EE sign)"},        {u'G', "AC (chillu NN)"},            {u'g', "57 (NNA)"},
    {u'(',  "39"},                  {u'H', "77 (anusvara)"},             {u'h', "61 (MA)"},
    {u')',  "30"},                  {u'I', "C2 (chillu L)"},             {u'i', "65 (LA)"},
    {u'*',  "38"},                  {u'J', "6D (AA sign)"},              {u'j', "4B (GA)"},
    {u'+',  "28"},                  {u'K', "2C"},                        {u'k', "47 (EE)"},
    {u',',  "76 (virama)"},         {u'L', "75 (AU mark)"},              {u'l', "6F (II sign)"},
    {u'-',  "nothing"},             {u'M', "3F"},                        {u'm', "46 (E)"},
    {u'.',  "66 (LLA)"},            {u'N', "nothing"},                   {u'n', "5D (PA)"},
    {u'/',  "69 (SHA)"},            {u'O', "43 (I)"},                    {u'o', "6E (I sign)"},
    {u'0',  "56 (DDHA)"},           {u'P', "44 (U)"},                    {u'p', "50 (JA)"},
    {u'1',  "55 (DDA)"},            {u'Q', "A3 (KA+SSA)"},               {u'q', "6A (SSA)"},
    {u'2',  "53 (TTA)"},            {u'R', "7A (VA sign)"},              {u'r', "68 (VA)"},
    {u'3',  "4A (KHA)"},            {u'S', "22"},                        {u's', "6B (SA)"},
    {u'4',  "5B (DHA)"},            {u'T', "7B (RA sign)"},              {u't', "63 (RA)"},
    {u'5',  "4F (CHA)"},            {u'U', "79 (YA sign)"},              {u'u', "62 (YA)"},
    {u'6',  "60 (BHA)"},            {u'V', "29"},                        {u'v', "4E (CA)"},
    {u'7',  "59 (THA)"},            {u'W', "3A"},                        {u'w', "49 (KA)"},
    {u'8',  "4C (GHA)"},            {u'X', "C0 (chillu RR)"},            {u'x', "64 (RRA)"},
    {u'9',  "54 (TTHA)"},           {u'Y', "3B"},                        {u'y', "58 (TA)"},
    {u':',  "71 (UU sign)"},        {u'Z', "C4 (chillu LL)"},            {u'z', "6C (HA)"},
    {u';',  "70 (U sign)"},         {u'[', "48 (O)"},                    {u'{', "51 (JHA)"},
    {u'<',  "2E"},                  {u'\\', "72 (vocalic R sign)"},      {u'|', "21"},
    {u'=',  "5E (PHA)"},            {u']', "77 (anusvara)"},             {u'}', "B8 (PA+PA)"},
    {u'>',  "67 (LLLA)"},           {u'^', "36"},                        {u'~', "4D (NGA)"},
    {u'?',  "73 (E sign)"},         {u'_', "29"},
    {u'@',  "32"},                  {u'`', "FE (hyphen)"},
};
// clang-format on
static_assert(validCells(kPanchami));

inline constexpr CodeRange kPanchamiThrough[] = {{33, 255}};

// The Ctrl layer: with Ctrl held (and only Ctrl) these keys insert their text
// at the caret on key-down and are consumed.
struct CtrlKey {
    int key;
    std::string_view name;    // as the command line and README name the key
    std::string_view output;  // in the key tables' notation
};

// clang-format off
inline constexpr CtrlKey kPanchamiCtrl[] = {
    {vk::digit(1), "Ctrl+1", "31"},   {vk::digit(2), "Ctrl+2", "32"},   {vk::digit(3), "Ctrl+3", "33"},
    {vk::digit(4), "Ctrl+4", "34"},   {vk::digit(5), "Ctrl+5", "35"},   {vk::digit(6), "Ctrl+6", "36"},
    {vk::digit(7), "Ctrl+7", "37"},   {vk::digit(8), "Ctrl+8", "38"},   {vk::digit(9), "Ctrl+9", "39"},
    {vk::digit(0), "Ctrl+0", "30"},
    {vk::letter('Q'), "Ctrl+Q", "2A (*)"},
    {vk::letter('H'), "Ctrl+H", "74 (EE sign)"},
    // The eleven further bindings. Ctrl with "-", "=", ",", "." and "/" keeps
    // its own key; the six bindings that would sit on Ctrl+Z, X, C, V, B and N
    // (Undo, Cut, Copy, Paste, Bold, New) move to the punctuation keys that no
    // command uses.
    {vk::Minus,        "Ctrl+-",  "FE (hyphen)"},
    {vk::Equals,       "Ctrl+=",  "3D (=)"},
    {vk::Semicolon,    "Ctrl+;",  "2B (+)"},        // instead of Ctrl+Z
    {vk::Apostrophe,   "Ctrl+'",  "FE (hyphen)"},   // instead of Ctrl+X
    {vk::LeftBracket,  "Ctrl+[",  "2A (*)"},        // instead of Ctrl+C
    {vk::RightBracket, "Ctrl+]",  "2B (+)"},        // instead of Ctrl+V
    {vk::Backslash,    "Ctrl+\\", "3D (=)"},        // instead of Ctrl+B
    {vk::Grave,        "Ctrl+`",  "25 (%)"},        // instead of Ctrl+N
    {vk::Comma,        "Ctrl+,",  "2C (,)"},
    {vk::Period,       "Ctrl+.",  "2E (.)"},
    {vk::Slash,        "Ctrl+/",  "31 (1)"},
};
// clang-format on

constexpr bool validCtrlKeys(std::span<const CtrlKey> keys) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!parseKeyOutput(keys[i].output).valid) return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (keys[j].key == keys[i].key) return false;
        }
    }
    return true;
}
static_assert(validCtrlKeys(kPanchamiCtrl));

}  // namespace pexira::keytables
