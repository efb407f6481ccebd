// Layout 4, Panchari. Three columns per line as in the layout chart (codes
// 33-64, 65-96, 97-126). Every character above space goes through the table
// and sets the GIST joining flag first, so every virama joins.
#pragma once

#include "input/key_table.h"

namespace pexira::keytables {

// clang-format off
inline constexpr KeyCell kPanchari[] = {
    {u'!',  "31"},                  {u'A', "41 (A)"},                    {u'a', "78 (visarga)"},
    {u'"',  "45 (vocalic R)"},      {u'B', "5F (BA)"},                   {u'b', "3D"},
    {u'#',  "33"},                  {u'C', "52 (NYA)"},                  {u'c', "48 75 (AU)"},
    {u'$',  "34"},                  {u'D', "5A (DA)"},                   {u'd', "27"},
    {u'%',  "35"},                  {u'E', "6D (AA sign)"},              {u'e', "42 (AA)"},
    {u'&',  "37"},                  {u'F', "5C (NA)"},                   {u'f', "B3 (chillu N)"},
    {u'\'', "21"},                  {u'G', "57 (NNA)"},                  {u'g', "AC (chillu NN)"},
    {u'(',  "39"},                  {u'H', "61 (MA)"},                   {u'h', "74 (EE sign)"},
    {u')',  "30"},                  {u'I', "65 (LA)"},                   {u'i', "C2 (chillu L)"},
    {u'*',  "38"},                  {u'J', "4B (GA)"},                   {u'j', "77 (anusvara)"},
    {u'+',  "29"},                  {u'K', "47 (EE)"},                   {u'k', "2C"},
    {u',',  "76 (virama)"},         {u'L', "6F (II sign)"},              {u'l', "75 (AU mark)"},
    {u'-',  "FE (hyphen)"},         {u'M', "46 (E)"},                    {u'm', "3F"},
    {u'.',  "66 (LLA)"},            {u'N', "5D (PA)"},                   {u'n', "25"},
    {u'/',  "69 (SHA)"},            {u'O', "6E (I sign)"},               {u'o', "43 (I)"},
    {u'0',  "56 (DDHA)"},           {u'P', "nothing"},                   {u'p', "44 (U)"},
    {u'1',  "55 (DDA)"},            {u'Q', "6A (SSA)"},                  {u'q', "A3 (KA+SSA)"},
    {u'2',  "53 (TTA)"},            {u'R', "68 (VA)"},                   {u'r', "7A (VA sign)"},
    {u'3',  "4A (KHA)"},            {u'S', "6B (SA)"},                   {u's', "22"},
    {u'4',  "5B (DHA)"},            {u'T', "63 (RA)"},                   {u't', "7B (RA sign)"},
    {u'5',  "4F (CHA)"},            {u'U', "62 (YA)"},                   {u'u', "79 (YA sign)"},
    {u'6',  "60 (BHA)"},            {u'V', "4E (CA)"},                   {u'v', "48 6D (OO)"},
    {u'7',  "59 (THA)"},            {u'W', "49 (KA)"},                   {u'w', "3A"},
    {u'8',  "4C (GHA)"},            {u'X', "64 (RRA)"},                  {u'x', "C0 (chillu RR)"},
    {u'9',  "54 (TTHA)"},           {u'Y', "58 (TA)"},                   {u'y', "3B"},
    {u':',  "78 (visarga)"},        {u'Z', "6C (HA)"},                   {u'z', "C4 (chillu LL)"},
    {u';',  "73 46 (AI)"},          {u'[', "48 (O)"},                    {u'{', "51 (JHA)"},
    {u'<',  "2E"},                  {u'\\', "72 (vocalic R sign)"},      {u'|', "2F"},
    {u'=',  "5E (PHA)"},            {u']', "70 (U sign)"},               {u'}', "71 (UU sign)"},
    {u'>',  "67 (LLLA)"},           {u'^', "36"},                        {u'~', "4D (NGA)"},
    {u'?',  "73 (E sign)"},         {u'_', "28"},
    {u'@',  "32"},                  {u'`', "50 (JA)"},
};
// clang-format on
static_assert(validCells(kPanchari));

inline constexpr CodeRange kPanchariThrough[] = {{33, 255}};

}  // namespace pexira::keytables
