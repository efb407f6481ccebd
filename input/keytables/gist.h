// Layout 2, GIST. Three columns per line, as the layout chart sets them out
// (codes 33-64, 65-96, 97-126). Every character above space goes through the
// table; one without a row types itself. "[joining]" and "[not joining]" set
// and clear the joining-virama flag; the H and A keys also set and clear the
// GIST joining flag on key-down.
#pragma once

#include "input/key_table.h"

namespace pexira::keytables {

// clang-format off
inline constexpr KeyCell kGist[] = {
    {u'!',  "typed character"},     {u'A', "76 (virama) [not joining]"}, {u'a', "78 (visarga)"},
    {u'"',  "27"},                  {u'B', "50 (JA)"},                   {u'b', "52 (NYA)"},
    {u'#',  "25"},                  {u'C', "6B (SA)"},                   {u'c', "69 (SHA)"},
    {u'$',  "2F"},                  {u'D', "5C (NA)"},                   {u'd', "B3 (chillu N)"},
    {u'%',  "28"},                  {u'E', "65 (LA)"},                   {u'e', "C2 (chillu L)"},
    {u'&',  "FE (hyphen)"},         {u'F', "49 (KA)"},                   {u'f', "4A (KHA)"},
    {u'\'', "22"},                  {u'G', "58 (TA)"},                   {u'g', "59 (THA)"},
    {u'(',  "typed character"},     {u'H', "76 (virama) [joining]"},     {u'h', "E4 (RRA+RRA)"},
    {u')',  "3B"},                  {u'I', "74 (EE sign)"},              {u'i', "67 (LLLA)"},
    {u'*',  "typed character"},     {u'J', "63 (RA)"},                   {u'j', "C0 (chillu RR)"},
    {u'+',  "51 (JHA)"},            {u'K', "70 (U sign)"},               {u'k', "44 (U)"},
    {u',',  "6A (SSA)"},            {u'L', "6D (AA sign)"},              {u'l', "42 (AA)"},
    {u'-',  "3F"},                  {u'M', "53 (TTA)"},                  {u'm', "54 (TTHA)"},
    {u'.',  "60 (BHA)"},            {u'N', "57 (NNA)"},                  {u'n', "43 (I)"},
    {u'/',  "2E"},                  {u'O', "71 (UU sign)"},              {u'o', "75 (AU mark)"},
    {u'0',  "typed character"},     {u'P', "72 (vocalic R sign)"},       {u'p', "48 (O)"},
    {u'1',  "typed character"},     {u'Q', "5A (DA)"},                   {u'q', "5B (DHA)"},
    {u'2',  "typed character"},     {u'R', "64 (RRA)"},                  {u'r', "7B (RA sign)"},
    {u'3',  "typed character"},     {u'S', "61 (MA)"},                   {u's', "77 (anusvara)"},
    {u'4',  "typed character"},     {u'T', "68 (VA)"},                   {u't', "7A (VA sign)"},
    {u'5',  "typed character"},     {u'U', "73 (E sign)"},               {u'u', "46 (E)"},
    {u'6',  "typed character"},     {u'V', "4E (CA)"},                   {u'v', "41 (A)"},
    {u'7',  "typed character"},     {u'W', "5D (PA)"},                   {u'w', "5E (PHA)"},
    {u'8',  "typed character"},     {u'X', "66 (LLA)"},                  {u'x', "C4 (chillu LL)"},
    {u'9',  "typed character"},     {u'Y', "62 (YA)"},                   {u'y', "79 (YA sign)"},
    {u':',  "6F (II sign)"},        {u'Z', "4B (GA)"},                   {u'z', "4D (NGA)"},
    {u';',  "6E (I sign)"},         {u'[', "47 (EE)"},                   {u'{', "AC (chillu NN)"},
    {u'<',  "6C (HA)"},             {u'\\', "55 (DDA)"},                 {u'|', "56 (DDHA)"},
    {u'=',  "4C (GHA)"},            {u']', "4F (CHA)"},                  {u'}', "45 (vocalic R)"},
    {u'>',  "5F (BA)"},             {u'^', "29"},                        {u'~', "typed character"},
    {u'?',  "2C"},                  {u'_', "3A"},
    {u'@',  "2A"},                  {u'`', "typed character"},
};
// clang-format on
static_assert(validCells(kGist));

inline constexpr CodeRange kGistThrough[] = {{33, 255}};

}  // namespace pexira::keytables
