// Layout 5, Varityper phonetic. Three columns per line as in the layout chart
// (codes 33-64, 65-96, 97-126). "/" is the joining virama and ";" the
// non-joining one: "[joining]" and "[not joining]" set and clear both the
// GIST joining flag and the joining-virama flag.
#pragma once

#include "input/key_table.h"

namespace pexira::keytables {

// clang-format off
inline constexpr KeyCell kVarityper[] = {
    {u'!',  "E4 (RRA+RRA)"},        {u'A', "AE (NNA+NNA)"},              {u'a', "54 (TTHA)"},
    {u'"',  "71 (UU sign)"},        {u'B', "AF (TA+TA)"},                {u'b', "6C (HA)"},
    {u'#',  "A4 (GA+GA)"},          {u'C', "C2 (chillu L)"},             {u'c', "59 (THA)"},
    {u'$',  "5C 70 (NA + U)"},      {u'D', "58 (TA)"},                   {u'd', "B8 (PA+PA)"},
    {u'%',  "A9 (NYA+CA)"},         {u'E', "74 (EE sign)"},              {u'e', "6A (SSA)"},
    {u'&',  "73 73 (AI sign)"},     {u'F', "62 (YA)"},                   {u'f', "AD (NNA+TTA)"},
    {u'\'', "63 (RA)"},             {u'G', "73 (E sign)"},               {u'g', "69 (SHA)"},
    {u'(',  "56 (DDHA)"},           {u'H', "6D (AA sign)"},              {u'h', "AB (TTA+TTA)"},
    {u')',  "D5 (TA+SA)"},          {u'I', "6B (SA)"},                   {u'i', "60 (BHA)"},
    {u'*',  "78 (visarga)"},        {u'J', "70 (U sign)"},               {u'j', "5A (DA)"},
    {u'+',  "4F (CHA)"},            {u'K', "6E (I sign)"},               {u'k', "63 (RA)"},
    {u',',  "B3 (chillu N)"},       {u'L', "49 (KA)"},                   {u'l', "6F (II sign)"},
    {u'-',  "48 6D (OO)"},          {u'M', "65 (LA)"},                   {u'm', "42 (AA)"},
    {u'.',  "57 (NNA)"},            {u'N', "66 (LLA)"},                  {u'n', "79 (YA sign)"},
    {u'/',  "76 (virama) [joining]"}, {u'O', "64 (RRA)"},                {u'o', "50 (JA)"},
    {u'0',  "75 (AU mark)"},        {u'P', "3A"},                        {u'p', "22 22"},
    {u'1',  "68 (VA)"},             {u'Q', "A1 (KA+KA)"},                {u'q', "48 (O)"},
    {u'2',  "72 (vocalic R sign)"}, {u'R', "77 (anusvara)"},             {u'r', "4B (GA)"},
    {u'3',  "A6 (NGA+KA)"},         {u'S', "68 (VA)"},                   {u's', "C4 (chillu LL)"},
    {u'4',  "BC (MA+PA)"},          {u'T', "5C (NA)"},                   {u't', "43 (I)"},
    {u'5',  "BD (MA+MA)"},          {u'U', "61 (MA)"},                   {u'u', "5B (DHA)"},
    {u'6',  "4A (KHA)"},            {u'V', "4E (CA)"},                   {u'v', "B4 (NA+TA)"},
    {u'7',  "52 (NYA)"},            {u'W', "B6 (NA+NA)"},                {u'w', "C3 (LA+LA)"},
    {u'8',  "55 (DDA)"},            {u'X', "41 (A)"},                    {u'x', "5F (BA)"},
    {u'9',  "AC (chillu NN)"},      {u'Y', "5D (PA)"},                   {u'y', "73 (E sign)"},
    {u':',  "A7 (NGA+NGA)"},        {u'Z', "C0 (chillu RR)"},            {u'z', "44 (U)"},
    {u';',  "76 (virama) [not joining]"}, {u'[', "3F"},                  {u'{', "28"},
    {u'<',  "2C"},                  {u'\\', "53 (TTA)"},                 {u'|', "67 (LLLA)"},
    {u'=',  "47 (EE)"},             {u']', "21"},                        {u'}', "29"},
    {u'>',  "2E"},                  {u'^', "4C (GHA)"},                  {u'~', "4D (NGA)"},
    {u'?',  "AA (NYA+NYA)"},        {u'_', "45 (vocalic R)"},
    {u'@',  "C8 (SHA+SHA)"},        {u'`', "5E (PHA)"},
};
// clang-format on
static_assert(validCells(kVarityper));

inline constexpr CodeRange kVarityperThrough[] = {{33, 255}};

// Vowel-sign keys typed right after a space type the independent vowel
// instead, after the space; the typed character then goes no further.
// clang-format off
inline constexpr KeyCell kVarityperAfterSpace[] = {
    {u'2',  "45 (vocalic R)"},
    {u'E',  "47 (EE)"},
    {u'G',  "46 (E)"},
    {u'H',  "42 (AA)"},
    {u'J',  "44 (U)"},
    {u'K',  "43 (I)"},
    {u'"',  "44 75 (UU)"},
    {u'0',  "48 75 (AU)"},
    {u'l',  "43 75 (II)"},
    {u'&',  "73 46 (AI)"},
    {u'y',  "46 (E)"},
};
// clang-format on
static_assert(validCells(kVarityperAfterSpace));

}  // namespace pexira::keytables
