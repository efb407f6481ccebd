// The Malayalam, Malayalam Abe and Jacobs Malayalam fonts: pairs, then one code.
#include "import/tables.h"

#include <array>
#include <string_view>

namespace pexira::import::tables {
namespace {

// current | next | output: 0x7C is the subscript LA sign, 0x2F doubles a consonant
constexpr std::array<std::string_view, 13> kMalayalamPairs = {
    "62 | 2F | BA",
    "62 | 7C | BB",
    "63 | 2F | A8",
    "67 | 7C | A5",
    "68 | 7C | CB",
    "6B | 7C | A2",
    "6C | 7C | C3",
    "6D | 7C | BE",
    "70 | 7C | B9",
    "73 | 7C | C9",
    "76 | 2F | C6",
    "77 | 7C | C7",
    "79 | 2F | BF",
};

// one-code rules: row = high hex digit, column = low digit; a lone 0x7C and a lone 0xF0 both give 76 66
constexpr Grid kMalayalam = {
    "0x  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
    "1x  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
    "2x  =      31     A4     33     34     35     37     =      39     30     38     45     =      C5     =      7668",
    "3x  BD     41     43     44     46     47     A1     AB     AF     B6     =      =      28     A3     29     =",
    "4x  32     42     60     4F     56     74     54     4C     AD     6F     51     4A     66     77     A7     75",
    "5x  5E     AA     64     67     59     71     7A     6A     5B     79     AC     B3     76     C4     36     FE20",
    "6x  7B     6D     5F     4E     55     73     53     4B     6C     6E     50     49     65     61     5C     48",
    "7x  5D     52     63     6B     58     70     68     69     5A     62     57     C0     7666   C2     72     =",
    "8x  =      26     =      25     B8     A6     72     7658   B0     21     3C     3E     =      =      =      =",
    "9x  =      =      DF     B1     =      E4     93     2A     29     28     29     2F     DE     D4     =      78",
    "Ax  =      AE     D7     D9     B2     C6     5C70   E1     4375   BC     DC     486D   2E     D3     =      FE",
    "Bx  CA     =      =      33     91     4875   A9     2E     DD     C8     B5     =      22     =      =      =",
    "Cx  =      =      =      =      =      B7     B4     D5     =      91     =      =      =      =      =      =",
    "Dx  3D     =      2B     =      2A     =      2F     2A     28     =      =      =      =      =      =      =",
    "Ex  =      =      =      =      =      E2     C4     45     4575   7346   4475   =      B364   6276A1 2E     =",
    "Fx  7666   E4     6E     70     =      71     70     77     BE     4D     58765C 7373   71     76     =      =",
};

// current | next | output: 0x5E is the subscript LA sign, 0x26 doubles a consonant
constexpr std::array<std::string_view, 13> kMalayalamAbePairs = {
    "43 | 5E | C7",
    "61 | 5E | BE",
    "63 | 5E | C9",
    "64 | 5E | A2",
    "65 | 5E | B9",
    "68 | 5E | C3",
    "69 | 26 | C6",
    "75 | 26 | BF",
    "76 | 26 | A8",
    "7A | 5E | A5",
    "7C | 5E | CB",
    "7E | 26 | BA",
    "7E | 5E | BB",
};

// one-code rules: row = high hex digit, column = low digit
constexpr Grid kMalayalamAbe = {
    "0x  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
    "1x  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
    "2x  =      AD     =      B6     B5     B4     =      =      A6     A1     A7     BD     =      FE     =      30",
    "3x  31     32     33     34     35     36     37     38     39     30     42     77     6A     C5     60     =",
    "4x  56     54     52     69     4A     5E     59     C0     C2     7A     6F     44     41     AB     AC     75",
    "5x  5B     48     B3     74     43     79     4F     51     C4     7B     4C     76     AF     47     =      78",
    "6x  =      =      4D     6B     49     5D     58     63     65     68     6E     70     6D     53     57     71",
    "7x  5A     67     5C     =      46     62     4E     50     66     64     4B     72     6C     55     5F     =",
    "8x  =      =      2C     =      2C2C   2E2E2E 2B     =      =      =      =      =      =      =      =      =",
    "9x  =      93     –      =      91     2E     FE     FE     =      =      =      =      =      =      =      =",
    "Ax  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
    "Bx  =      =      =      =      =      =      =      2E     2C     31     30     =      =      =      =      =",
    "Cx  =      =      =      =      =      =      =      =      AA     A3     E4     C8     CA     D5     A3     AE",
    "Dx  B0     A9     B7     BC     45     28     29     D3     DF     DB     D9     D4     58765C DE     E1     B2",
    "Ex  91     3B     3A     =      =      =      =      =      =      =      =      =      =      =      =      =",
    "Fx  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
};

// current | next | output: 0x63 is the subscript LA sign, 0x62 doubles a consonant
constexpr std::array<std::string_view, 13> kJacobsPairs = {
    "2A | 63 | A2",
    "2C | 63 | A5",
    "2F | 62 | A8",
    "3D | 63 | B9",
    "3F | 62 | BA",
    "3F | 63 | BB",
    "41 | 63 | BE",
    "42 | 62 | BF",
    "44 | 63 | C3",
    "45 | 62 | C6",
    "46 | 63 | C7",
    "48 | 63 | C9",
    "49 | 63 | CB",
};

// one-code rules: row = high hex digit, column = low digit
constexpr Grid kJacobs = {
    "0x  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
    "1x  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
    "2x  =      41     46     42     43     44     2E     28     47     48     49     4A     4B     4C     4D     4E",
    "3x  4F     50     52     53     54     55     56     57     58     59     5A     5B     5C     5D     5E     5F",
    "4x  60     61     62     63     65     68     69     6A     6B     6C     66     67     64     C0     B3     C2",
    "5x  C4     AC     A3     B5     6D     6E     6F     70     71     72     7A     73     74     75     77     79",
    "6x  7B     76     =      =      A1     AB     AF     B8     A7     AA     AE     B6     BD     C5     6276A1 B1",
    "7x  E4     B7     B0     D9     AD     B2     A6     A9     B4     BC     51     45     78     2C     29     =",
    "8x  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
    "9x  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
    "Ax  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
    "Bx  =      =      =      =      =      =      =      =      =      =      =      =      =      312F32 332F34 =",
    "Cx  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
    "Dx  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
    "Ex  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
    "Fx  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
};

}  // namespace

// Each pair rule joins a consonant code with 7C or 2F into one output: 62 then 2F gives BA and 62
// then 7C gives BB, while 62 with any other next code takes row 6x, column 2 and gives 5F. A 2F
// that follows none of the listed consonants gives 76 68 from row 2x, column F. The thirteen
// outputs form the same set that the Abe, Jacobs, Kerala, Manorama and Malayalee pair lists
// produce. constinit makes this run at compile time.
constinit const LookupSpec malayalam = gridLookup(kMalayalam, kMalayalamPairs);
// Abe uses 5E and 26 as the second code: 7E then 26 gives BA, 7E then 5E gives BB, and 7E alone
// takes row 7x, column E and gives 5F, the same output the Malayalam font's 62 gets alone. Abe's
// grid also has multi-code cells, such as 0x85 giving 2E 2E 2E and 0xDC giving 58 76 5C, and it
// repeats outputs, as 0xC9 and 0xCE both give A3.
constinit const LookupSpec malayalamAbe = gridLookup(kMalayalamAbe, kMalayalamAbePairs);
// Jacobs puts its second codes at 62 and 63, inside the range its grid maps, though row 6x holds =
// at columns 2 and 3 while its neighbours hold outputs. 3F then 62 gives BA, 3F then 63 gives BB,
// and 3F alone gives 5F from row 3x, column F. The only filled cells outside rows 2x to 7x are
// 0xBD giving 31 2F 32 and 0xBE giving 33 2F 34. Each of the three specs is built by its own
// gridLookup call over its own arrays.
constinit const LookupSpec jacobs = gridLookup(kJacobs, kJacobsPairs);

}  // namespace pexira::import::tables
