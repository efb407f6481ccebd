// Layout 3, Typewriter: one key per glyph, pre-base signs typed before the
// consonant. Three columns per line as in the layout chart (codes 33-64,
// 65-96, 97-126). "[joining]" sets the joining-virama flag; only Shift+Esc
// clears it. ( ) * and the digits do not go through the table: they reach the
// editor as typed, after the rewriting steps.
#pragma once

#include "input/key_table.h"

namespace pexira::keytables {

// clang-format off
inline constexpr KeyCell kTypewriter[] = {
    {u'!',  "51 (JHA)"},            {u'A', "61 (MA)"},                   {u'a', "54 (TTHA)"},
    {u'"',  "3A"},                  {u'B', "4D (NGA)"},                  {u'b', "52 (NYA)"},
    {u'#',  "22"},                  {u'C', "6B (SA)"},                   {u'c', "69 (SHA)"},
    {u'$',  "27"},                  {u'D', "49 (KA) [joining]"},         {u'd', "4A (KHA)"},
    {u'%',  "47 (EE)"},             {u'E', "5D (PA)"},                   {u'e', "5E (PHA)"},
    {u'&',  "26"},                  {u'F', "58 (TA)"},                   {u'f', "59 (THA)"},
    {u'\'', "B6 (NA+NA)"},          {u'G', "63 (RA)"},                   {u'g', "C0 (chillu RR)"},
    {u'(',  "typed character"},     {u'H', "65 (LA)"},                   {u'h', "C2 (chillu L)"},
    {u')',  "typed character"},     {u'I', "68 (VA)"},                   {u'i', "7A (VA sign)"},
    {u'*',  "typed character"},     {u'J', "6E (I sign)"},               {u'j', "6F (II sign)"},
    {u'+',  "2B"},                  {u'K', "70 (U sign)"},               {u'k', "44 (U)"},
    {u',',  "6A (SSA)"},            {u'L', "6D (AA sign)"},              {u'l', "41 (A)"},
    {u'-',  "FE (hyphen)"},         {u'M', "53 (TTA)"},                  {u'm', "E4 (RRA+RRA)"},
    {u'.',  "60 (BHA)"},            {u'N', "57 (NNA)"},                  {u'n', "AC (chillu NN)"},
    {u'/',  "55 (DDA)"},            {u'O', "71 (UU sign)"},              {u'o', "75 (AU mark)"},
    {u'0',  "typed character"},     {u'P', "5A (DA)"},                   {u'p', "5B (DHA)"},
    {u'1',  "typed character"},     {u'Q', "67 (LLLA)"},                 {u'q', "48 (O)"},
    {u'2',  "typed character"},     {u'R', "5C (NA)"},                   {u'r', "B3 (chillu N)"},
    {u'3',  "typed character"},     {u'S', "73 (E sign)"},               {u's', "74 (EE sign)"},
    {u'4',  "typed character"},     {u'T', "46 (E)"},                    {u't', "43 (I)"},
    {u'5',  "typed character"},     {u'U', "62 (YA)"},                   {u'u', "79 (YA sign)"},
    {u'6',  "typed character"},     {u'V', "4E (CA)"},                   {u'v', "4F (CHA)"},
    {u'7',  "typed character"},     {u'W', "50 (JA)"},                   {u'w', "45 (vocalic R)"},
    {u'8',  "typed character"},     {u'X', "66 (LLA)"},                  {u'x', "C4 (chillu LL)"},
    {u'9',  "typed character"},     {u'Y', "64 (RRA)"},                  {u'y', "7B (RA sign)"},
    {u':',  "42 (AA)"},             {u'Z', "4B (GA)"},                   {u'z', "4C (GHA)"},
    {u';',  "2E"},                  {u'[', "2C"},                        {u'{', "72 (vocalic R sign)"},
    {u'<',  "6C (HA)"},             {u'\\', "76 (virama) [joining]"},    {u'|', "nothing"},
    {u'=',  "3D"},                  {u']', "A1 (KA+KA)"},                {u'}', "AB (TTA+TTA)"},
    {u'>',  "5F (BA)"},             {u'^', "3F"},                        {u'~', "77 (anusvara)"},
    {u'?',  "56 (DDHA)"},           {u'_', "78 (visarga)"},
    {u'@',  "21"},                  {u'`', "76 (virama) [joining]"},
};
// clang-format on
static_assert(validCells(kTypewriter));

// The percent sign's row: its first output "%" is replaced by the EE vowel
// before anything is inserted, so the row above holds the EE vowel alone.

inline constexpr CodeRange kTypewriterThrough[] = {{33, 39}, {43, 47}, {58, 255}};

}  // namespace pexira::keytables
