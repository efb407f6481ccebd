// Thoolika and Kalakaumudi: one code at a time.
#include "import/tables.h"

#include <array>
#include <string_view>

namespace pexira::import::tables {
namespace {

// one-code rules: row = high hex digit, column = low digit
constexpr Grid kThoolika = {
    "0x  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
    "1x  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
    "2x  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
    "3x  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
    "4x  =      =      =      =      =      =      =      =      =      3A     49     4A     4B     4C     4D     4E",
    "5x  4F     50     51     52     53     54     55     56     57     58     59     28     3A     29     FE     FE",
    "6x  22     5A     5B     5C     5D     5E     5F     60     61     62     63     65     68     69     6A     6B",
    "7x  6C     66     67     64     C0     B3     C2     C4     AC     6370   B5     28     FE     29     FE     =",
    "8x  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
    "9x  =      22     =      =      =      =      =      =      =      =      =      =      =      =      =      =",
    "Ax  =      6D     6E     6F     70     71     72     7A     73     74     75     77     79     FE     76     78",
    "Bx  77     7B     2A     33     A1     A8     AB     AF     =      A7     AA     AE     B6     =      C5     C3",
    "Cx  B1     B7     D2     D7     DC     DF     A6     E0     A3     B4     E2     D5     D8     CC     DB     B0",
    "Dx  58765C DA     D6     527650 D1     A9     DD     E4     BC     AD     B2     D3     D4     D9     E1     DE",
    "Ex  BF     C6     BA     7669   7661   7657   766B   765D   765B   7653   764B   7666   765B   7658   765C   765A",
    "Fx  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
};

// one-code rules: row = high hex digit, column = low digit; 0x79 ends in a space
constexpr Grid kKalakaumudi = {
    "0x  =        =        =        =        =        =        =        =        =        =        =        =        =        =        =        =",
    "1x  =        =        =        =        =        =        =        =        =        =        =        =        =        =        =        =",
    "2x  =        =        =        =        =        =        =        =        =        =        =        =        =        =        =        =",
    "3x  =        =        =        =        =        =        =        =        =        =        =        =        =        =        =        =",
    "4x  =        =        =        =        =        =        =        =        =        =        A1       A8       AB       AF       B8       A7",
    "5x  AA       AE       B6       BD       C5       C3       B1       B7       D2       D7       DC       DF       A6       E0       2B       FE",
    "6x  22       5A       5B       5C       DB       B0       58765C   DA       D6       D6       D1       A9       DD       E4       BC       AD",
    "7x  B2       D3       D4       D9       E1       DE       BF       C6       BA       63705A20 B5       28       2E       29       FE       =",
    "8x  =        =        =        =        =        =        =        =        =        =        =        =        =        =        =        =",
    "9x  =        =        =        =        =        =        =        =        =        =        =        =        =        =        =        =",
    "Ax  =        7669     7661     7657     766B     765D     765B     7653     764B     7666     7655     7658     765C     765A     76       78",
    "Bx  77       7B       2E       =        49       4A       4B       4C       4D       4E       4F       50       51       52       53       54",
    "Cx  55       56       57       58       59       28       FE       29       A3       B4       E2       D5       D8       CC       5D       5E",
    "Dx  5F       60       61       62       63       65       68       69       6A       6B       6C       66       67       64       C0       B3",
    "Ex  C2       C4       AC       6D       6E       6F       70       71       72       7A       73       74       75       77       79       =",
    "Fx  =        =        =        =        =        =        =        =        =        =        =        =        =        =        =        =",
};

}  // namespace

constinit const LookupSpec thoolika = gridLookup(kThoolika);
constinit const LookupSpec kalakaumudi = gridLookup(kKalakaumudi);

}  // namespace pexira::import::tables
