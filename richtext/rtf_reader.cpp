/*
 * Turns RTF bytes into a RichText in one forward pass. Reader::run reads braces, control words and
 * text bytes. Braces save and restore a State on a stack. Control words change the current State,
 * or, inside the font and colour tables, fill those tables. Each text byte is decoded as a glyph
 * code in Malayalam runs, or through the font's code page otherwise. Characters gather in a buffer
 * under the FormatKey they were read with, and go to the document in one append when the key
 * changes, a break comes or a table changes. Paragraph breaks are held back until more content
 * follows.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "text/mltext.h"
#include "richtext/rtf.h"

namespace pexira {

bool looksLikeRtf(std::string_view bytes) { return bytes.starts_with("{\\rtf"); }

namespace {

// ---------------------------------------------------------------------------
// Single-byte code pages for \'xx in English runs. Windows-1252 itself is
// charOfCode; the others are the upper halves below (the lower half is ASCII).

using CodePageHigh = std::array<char16_t, 128>;

// Code page 1250 (Central European), bytes 0x80-0xFF; an undefined byte keeps its own value.
constexpr CodePageHigh kCp1250 = {
    /* 8 */ 0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    /* 9 */ 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    /* A */ 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    /* B */ 0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    /* C */ 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    /* D */ 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    /* E */ 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    /* F */ 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Code page 1251 (Cyrillic), bytes 0x80-0xFF; an undefined byte keeps its own value.
constexpr CodePageHigh kCp1251 = {
    /* 8 */ 0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    /* 9 */ 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    /* A */ 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    /* B */ 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    /* C */ 0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    /* D */ 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    /* E */ 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    /* F */ 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Code page 1253 (Greek), bytes 0x80-0xFF; an undefined byte keeps its own value.
constexpr CodePageHigh kCp1253 = {
    /* 8 */ 0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x008A, 0x2039, 0x008C, 0x008D, 0x008E, 0x008F,
    /* 9 */ 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122, 0x009A, 0x203A, 0x009C, 0x009D, 0x009E, 0x009F,
    /* A */ 0x00A0, 0x0385, 0x0386, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x2015,
    /* B */ 0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x0384, 0x00B5, 0x00B6, 0x00B7, 0x0388, 0x0389, 0x038A, 0x00BB, 0x038C, 0x00BD, 0x038E, 0x038F,
    /* C */ 0x0390, 0x0391, 0x0392, 0x0393, 0x0394, 0x0395, 0x0396, 0x0397, 0x0398, 0x0399, 0x039A, 0x039B, 0x039C, 0x039D, 0x039E, 0x039F,
    /* D */ 0x03A0, 0x03A1, 0x00D2, 0x03A3, 0x03A4, 0x03A5, 0x03A6, 0x03A7, 0x03A8, 0x03A9, 0x03AA, 0x03AB, 0x03AC, 0x03AD, 0x03AE, 0x03AF,
    /* E */ 0x03B0, 0x03B1, 0x03B2, 0x03B3, 0x03B4, 0x03B5, 0x03B6, 0x03B7, 0x03B8, 0x03B9, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BE, 0x03BF,
    /* F */ 0x03C0, 0x03C1, 0x03C2, 0x03C3, 0x03C4, 0x03C5, 0x03C6, 0x03C7, 0x03C8, 0x03C9, 0x03CA, 0x03CB, 0x03CC, 0x03CD, 0x03CE, 0x00FF,
};

// Code page 1254 (Turkish), bytes 0x80-0xFF; an undefined byte keeps its own value.
constexpr CodePageHigh kCp1254 = {
    /* 8 */ 0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x008E, 0x008F,
    /* 9 */ 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178,
    /* A */ 0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    /* B */ 0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,
    /* C */ 0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7, 0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,
    /* D */ 0x011E, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7, 0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x0130, 0x015E, 0x00DF,
    /* E */ 0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7, 0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,
    /* F */ 0x011F, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7, 0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x0131, 0x015F, 0x00FF,
};

// Code page 1255 (Hebrew), bytes 0x80-0xFF; an undefined byte keeps its own value.
constexpr CodePageHigh kCp1255 = {
    /* 8 */ 0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x008A, 0x2039, 0x008C, 0x008D, 0x008E, 0x008F,
    /* 9 */ 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x009A, 0x203A, 0x009C, 0x009D, 0x009E, 0x009F,
    /* A */ 0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x20AA, 0x00A5, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x00D7, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    /* B */ 0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x00F7, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,
    /* C */ 0x05B0, 0x05B1, 0x05B2, 0x05B3, 0x05B4, 0x05B5, 0x05B6, 0x05B7, 0x05B8, 0x05B9, 0x00CA, 0x05BB, 0x05BC, 0x05BD, 0x05BE, 0x05BF,
    /* D */ 0x05C0, 0x05C1, 0x05C2, 0x05C3, 0x05F0, 0x05F1, 0x05F2, 0x05F3, 0x05F4, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,
    /* E */ 0x05D0, 0x05D1, 0x05D2, 0x05D3, 0x05D4, 0x05D5, 0x05D6, 0x05D7, 0x05D8, 0x05D9, 0x05DA, 0x05DB, 0x05DC, 0x05DD, 0x05DE, 0x05DF,
    /* F */ 0x05E0, 0x05E1, 0x05E2, 0x05E3, 0x05E4, 0x05E5, 0x05E6, 0x05E7, 0x05E8, 0x05E9, 0x05EA, 0x00FB, 0x00FC, 0x200E, 0x200F, 0x00FF,
};

// Code page 1256 (Arabic), bytes 0x80-0xFF; an undefined byte keeps its own value.
constexpr CodePageHigh kCp1256 = {
    /* 8 */ 0x20AC, 0x067E, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0679, 0x2039, 0x0152, 0x0686, 0x0698, 0x0688,
    /* 9 */ 0x06AF, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x06A9, 0x2122, 0x0691, 0x203A, 0x0153, 0x200C, 0x200D, 0x06BA,
    /* A */ 0x00A0, 0x060C, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x06BE, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    /* B */ 0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x061B, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x061F,
    /* C */ 0x06C1, 0x0621, 0x0622, 0x0623, 0x0624, 0x0625, 0x0626, 0x0627, 0x0628, 0x0629, 0x062A, 0x062B, 0x062C, 0x062D, 0x062E, 0x062F,
    /* D */ 0x0630, 0x0631, 0x0632, 0x0633, 0x0634, 0x0635, 0x0636, 0x00D7, 0x0637, 0x0638, 0x0639, 0x063A, 0x0640, 0x0641, 0x0642, 0x0643,
    /* E */ 0x00E0, 0x0644, 0x00E2, 0x0645, 0x0646, 0x0647, 0x0648, 0x00E7, 0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x0649, 0x064A, 0x00EE, 0x00EF,
    /* F */ 0x064B, 0x064C, 0x064D, 0x064E, 0x00F4, 0x064F, 0x0650, 0x00F7, 0x0651, 0x00F9, 0x0652, 0x00FB, 0x00FC, 0x200E, 0x200F, 0x06D2,
};

// Code page 1257 (Baltic), bytes 0x80-0xFF; an undefined byte keeps its own value.
constexpr CodePageHigh kCp1257 = {
    /* 8 */ 0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x008A, 0x2039, 0x008C, 0x00A8, 0x02C7, 0x00B8,
    /* 9 */ 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122, 0x009A, 0x203A, 0x009C, 0x00AF, 0x02DB, 0x009F,
    /* A */ 0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7, 0x00D8, 0x00A9, 0x0156, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00C6,
    /* B */ 0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00F8, 0x00B9, 0x0157, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00E6,
    /* C */ 0x0104, 0x012E, 0x0100, 0x0106, 0x00C4, 0x00C5, 0x0118, 0x0112, 0x010C, 0x00C9, 0x0179, 0x0116, 0x0122, 0x0136, 0x012A, 0x013B,
    /* D */ 0x0160, 0x0143, 0x0145, 0x00D3, 0x014C, 0x00D5, 0x00D6, 0x00D7, 0x0172, 0x0141, 0x015A, 0x016A, 0x00DC, 0x017B, 0x017D, 0x00DF,
    /* E */ 0x0105, 0x012F, 0x0101, 0x0107, 0x00E4, 0x00E5, 0x0119, 0x0113, 0x010D, 0x00E9, 0x017A, 0x0117, 0x0123, 0x0137, 0x012B, 0x013C,
    /* F */ 0x0161, 0x0144, 0x0146, 0x00F3, 0x014D, 0x00F5, 0x00F6, 0x00F7, 0x0173, 0x0142, 0x015B, 0x016B, 0x00FC, 0x017C, 0x017E, 0x02D9,
};

// Code page 1258 (Vietnamese), bytes 0x80-0xFF; an undefined byte keeps its own value.
constexpr CodePageHigh kCp1258 = {
    /* 8 */ 0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x008A, 0x2039, 0x0152, 0x008D, 0x008E, 0x008F,
    /* 9 */ 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x009A, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178,
    /* A */ 0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    /* B */ 0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,
    /* C */ 0x00C0, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x00C5, 0x00C6, 0x00C7, 0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x0300, 0x00CD, 0x00CE, 0x00CF,
    /* D */ 0x0110, 0x00D1, 0x0309, 0x00D3, 0x00D4, 0x01A0, 0x00D6, 0x00D7, 0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x01AF, 0x0303, 0x00DF,
    /* E */ 0x00E0, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x00E5, 0x00E6, 0x00E7, 0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x0301, 0x00ED, 0x00EE, 0x00EF,
    /* F */ 0x0111, 0x00F1, 0x0323, 0x00F3, 0x00F4, 0x01A1, 0x00F6, 0x00F7, 0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x01B0, 0x20AB, 0x00FF,
};

// Code page 874 (Thai), bytes 0x80-0xFF; an undefined byte keeps its own value.
constexpr CodePageHigh kCp874 = {
    /* 8 */ 0x20AC, 0x0081, 0x0082, 0x0083, 0x0084, 0x2026, 0x0086, 0x0087, 0x0088, 0x0089, 0x008A, 0x008B, 0x008C, 0x008D, 0x008E, 0x008F,
    /* 9 */ 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x0099, 0x009A, 0x009B, 0x009C, 0x009D, 0x009E, 0x009F,
    /* A */ 0x00A0, 0x0E01, 0x0E02, 0x0E03, 0x0E04, 0x0E05, 0x0E06, 0x0E07, 0x0E08, 0x0E09, 0x0E0A, 0x0E0B, 0x0E0C, 0x0E0D, 0x0E0E, 0x0E0F,
    /* B */ 0x0E10, 0x0E11, 0x0E12, 0x0E13, 0x0E14, 0x0E15, 0x0E16, 0x0E17, 0x0E18, 0x0E19, 0x0E1A, 0x0E1B, 0x0E1C, 0x0E1D, 0x0E1E, 0x0E1F,
    /* C */ 0x0E20, 0x0E21, 0x0E22, 0x0E23, 0x0E24, 0x0E25, 0x0E26, 0x0E27, 0x0E28, 0x0E29, 0x0E2A, 0x0E2B, 0x0E2C, 0x0E2D, 0x0E2E, 0x0E2F,
    /* D */ 0x0E30, 0x0E31, 0x0E32, 0x0E33, 0x0E34, 0x0E35, 0x0E36, 0x0E37, 0x0E38, 0x0E39, 0x0E3A, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x0E3F,
    /* E */ 0x0E40, 0x0E41, 0x0E42, 0x0E43, 0x0E44, 0x0E45, 0x0E46, 0x0E47, 0x0E48, 0x0E49, 0x0E4A, 0x0E4B, 0x0E4C, 0x0E4D, 0x0E4E, 0x0E4F,
    /* F */ 0x0E50, 0x0E51, 0x0E52, 0x0E53, 0x0E54, 0x0E55, 0x0E56, 0x0E57, 0x0E58, 0x0E59, 0x0E5A, 0x0E5B, 0x00FC, 0x00FD, 0x00FE, 0x00FF,
};

// Code page 437 (OEM United States), bytes 0x80-0xFF; an undefined byte keeps its own value.
constexpr CodePageHigh kCp437 = {
    /* 8 */ 0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    /* 9 */ 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    /* A */ 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    /* B */ 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    /* C */ 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    /* D */ 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    /* E */ 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    /* F */ 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// Code page 10000 (Mac Roman), bytes 0x80-0xFF; an undefined byte keeps its own value.
constexpr CodePageHigh kCp10000 = {
    /* 8 */ 0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, 0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5, 0x00E7, 0x00E9, 0x00E8,
    /* 9 */ 0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3, 0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC,
    /* A */ 0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6, 0x00DF, 0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8,
    /* B */ 0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211, 0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8,
    /* C */ 0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB, 0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153,
    /* D */ 0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA, 0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02,
    /* E */ 0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1, 0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4,
    /* F */ 0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC, 0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7,
};

// The table of a Windows code page number; nullptr means Windows-1252.
const CodePageHigh* tableOfCodePage(int codePage) {
    // Pages without a table here, 1252 among them, return nullptr, which decodeByte reads as
    // charOfCode.
    switch (codePage) {
        case 1250: return &kCp1250;
        case 1251: return &kCp1251;
        case 1253: return &kCp1253;
        case 1254: return &kCp1254;
        case 1255: return &kCp1255;
        case 1256: return &kCp1256;
        case 1257: return &kCp1257;
        case 1258: return &kCp1258;
        case 874: return &kCp874;
        case 437: return &kCp437;
        case 10000: return &kCp10000;
        default: return nullptr;
    }
}

// The code page of a \fcharsetN; 0 stands for "the document's \ansicpg".
int codePageOfCharset(int charset) {
    // A charset without an entry returns 0, so tableOfFont falls back to the document's \ansicpg;
    // \fcharset0 itself always means 1252.
    switch (charset) {
        case 0: return 1252;     // ANSI
        case 2: return 1252;     // symbol: the bytes are glyph positions
        case 77: return 10000;   // Mac Roman
        case 161: return 1253;   // Greek
        case 162: return 1254;   // Turkish
        case 163: return 1258;   // Vietnamese
        case 177: return 1255;   // Hebrew
        case 178: return 1256;   // Arabic
        case 186: return 1257;   // Baltic
        case 204: return 1251;   // Cyrillic
        case 222: return 874;    // Thai
        case 238: return 1250;   // Eastern European
        case 254:                // PC 437
        case 255: return 437;    // OEM
        default: return 0;       // default charset, none, or one without a table here
    }
}

// Bytes below 0x80 are ASCII in every page. The upper half goes through the table, or through
// charOfCode when there is no table.
char16_t decodeByte(const CodePageHigh* table, std::uint8_t b) {
    if (b < 0x80) return char16_t(b);
    return table ? (*table)[b - 0x80] : charOfCode(b);
}

// ---------------------------------------------------------------------------
// Control words.

enum class Kw : std::uint8_t {
    SkipDest, FontTable, ColorTable,
    AnsiCpg, Mac, Pc, Deff,
    Font, FontSize, Bold, Italic, Underline, UnderlineNone, Strike, Color, Hidden, Plain,
    Pard, AlignLeft, AlignRight, AlignCenter,
    Par, Line, Tab, Cell, Row, Symbol,
    Unicode, UnicodeSkip, Bin,
    Charset, Red, Green, Blue,
};

struct KwEntry {
    Kw kw;
    char16_t symbol = 0;   // the character a Kw::Symbol word stands for
};

// Builds the name table once, on first use. The names are string literals, so the string_view keys
// stay valid for the life of the program, and lookups use views into the input without copying.
// word() ignores any word that is not in the table.
const std::unordered_map<std::string_view, KwEntry>& keywords() {
    static const std::unordered_map<std::string_view, KwEntry> table = [] {
        std::unordered_map<std::string_view, KwEntry> t;
        // Destinations whose text is not document text.
        for (std::string_view d : {
                 "aftncn", "aftnsep", "aftnsepc", "annotation", "atnauthor", "atndate", "atnicn", "atnid",
                 "atnparent", "atnref", "atntime", "atrfend", "atrfstart", "author", "bkmkend", "bkmkstart",
                 "buptim", "category", "colorschememapping", "comment", "company", "creatim", "datafield",
                 "datastore", "defchp", "defpap", "do", "doccomm", "docvar", "falt", "fchars", "ffdeftext",
                 "ffentrymcr", "ffexitmcr", "ffformat", "ffhelptext", "ffl", "ffname", "ffstattext",
                 "fldinst", "fldtype", "filetbl", "fname", "fontemb", "fontfile", "footer", "footerf",
                 "footerl", "footerr", "footnote", "ftncn", "ftnsep", "ftnsepc", "generator", "header",
                 "headerf", "headerl", "headerr", "hlinkbase", "info", "keywords", "latentstyles",
                 "lchars", "listlevel", "listoverridetable", "listpicture", "listtable", "listtext",
                 "manager", "mmathPr", "nonesttables", "nonshppict", "object", "objalias", "objclass", "objdata", "objname",
                 "objsect", "objtime", "oldcprops", "oldpprops", "oldsprops", "oldtprops", "operator",
                 "panose", "pgdsctbl", "pict", "pn", "pnseclvl", "pntext", "pntxta", "pntxtb", "printim",
                 "private", "propname", "protend", "protstart", "protusertbl", "result", "revtbl", "revtim",
                 "rsidtbl", "shp", "shpgrp", "shpinst", "shppict", "shprslt", "shptxt", "sn", "sp", "stylesheet",
                 "subject", "sv", "tc", "template", "themedata", "title", "txe", "ud", "upr", "userprops",
                 "wgrffmtfilter", "windowcaption", "writereservation", "writereservhash", "xe", "xform",
                 "xmlattrname", "xmlattrvalue", "xmlclose", "xmlname", "xmlnstbl", "xmlopen"}) {
            // Each of these becomes a skipped destination when it appears inside a nested group.
            t.emplace(d, KwEntry{Kw::SkipDest});
        }
        const std::pair<std::string_view, Kw> words[] = {
            {"fonttbl", Kw::FontTable}, {"colortbl", Kw::ColorTable},
            {"ansicpg", Kw::AnsiCpg}, {"mac", Kw::Mac}, {"pc", Kw::Pc}, {"deff", Kw::Deff},
            {"f", Kw::Font}, {"fs", Kw::FontSize}, {"b", Kw::Bold}, {"i", Kw::Italic},
            {"ulnone", Kw::UnderlineNone}, {"strike", Kw::Strike}, {"striked", Kw::Strike},
            {"cf", Kw::Color}, {"v", Kw::Hidden}, {"plain", Kw::Plain},
            {"pard", Kw::Pard}, {"ql", Kw::AlignLeft}, {"qj", Kw::AlignLeft}, {"qd", Kw::AlignLeft},
            {"qr", Kw::AlignRight}, {"qc", Kw::AlignCenter},
            {"par", Kw::Par}, {"sect", Kw::Par}, {"page", Kw::Par}, {"line", Kw::Line}, {"tab", Kw::Tab},
            {"cell", Kw::Cell}, {"nestcell", Kw::Cell}, {"row", Kw::Row}, {"nestrow", Kw::Row},
            {"u", Kw::Unicode}, {"uc", Kw::UnicodeSkip}, {"bin", Kw::Bin},
            {"fcharset", Kw::Charset}, {"red", Kw::Red}, {"green", Kw::Green}, {"blue", Kw::Blue},
        };
        for (const auto& [name, kw] : words) t.emplace(name, KwEntry{kw});
        // Every underline style turns underlining on (\ulc is its colour).
        for (std::string_view u : {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash",
                                   "ulth", "ulthd", "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash",
                                   "ululdbwave", "ulw", "ulwave"}) {
            t.emplace(u, KwEntry{Kw::Underline});
        }
        const std::pair<std::string_view, char16_t> symbols[] = {
            {"emdash", u'\u2014'}, {"endash", u'\u2013'}, {"emspace", u'\u2003'}, {"enspace", u'\u2002'},
            {"qmspace", u'\u2005'}, {"bullet", u'\u2022'}, {"lquote", u'\u2018'}, {"rquote", u'\u2019'},
            {"ldblquote", u'\u201C'}, {"rdblquote", u'\u201D'}, {"zwj", u'\u200D'}, {"zwnj", u'\u200C'},
            {"ltrmark", u'\u200E'}, {"rtlmark", u'\u200F'},
        };
        // A symbol word carries in its entry the character it stands for.
        for (const auto& [name, c] : symbols) t.emplace(name, KwEntry{Kw::Symbol, c});
        return t;
    }();
    return table;
}

// ---------------------------------------------------------------------------
// The reader.

enum class Dest : std::uint8_t { Text, Skip, FontTable, ColorTable };

// Everything a group saves and restores.
struct State {
    int font = -1;          // font number; -1 is the \deff font
    // 24 half-points is RTF's default 12 pt.
    int halfPoints = 24;
    int color = 0;          // colour-table index
    int unicodeSkip = 1;    // \ucN
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    // Not part of FormatKey: hidden text is dropped, not formatted.
    bool hidden = false;
    Alignment alignment = Alignment::Left;
    // Nested groups inherit dest, so everything inside a skipped destination is skipped too.
    Dest dest = Dest::Text;

    void plain() {
        font = -1;
        halfPoints = 24;
        color = 0;
        bold = italic = underline = strike = hidden = false;
    }
};

// The character format of a stretch of text, before fonts and colours are
// looked up in their tables.
struct FormatKey {
    int font = -1;
    int halfPoints = 24;
    int color = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;

    // Buffered text is flushed whenever the key of new text compares unequal to the buffer's key.
    bool operator==(const FormatKey&) const = default;
};

struct FontEntry {
    std::u16string name;
    // Stays -1 until \fcharset is read; tableOfFont then uses \ansicpg.
    int charset = -1;
};

// The deepest group level whose state is kept, so that no input can make the
// state stack grow without bound. Groups nested deeper are flattened: their
// text is kept, in the formatting of the deepest kept level.
constexpr std::size_t kMaxDepth = 512;

// Marks a colour-table entry with no component given. As a 64-bit -1 it never equals a packed
// 24-bit colour.
constexpr std::int64_t kAutoColor = -1;

class Reader {
public:
    // Holds references to the default format and the report, so both must outlive the Reader.
    // readRtf keeps them alive for its single run() call.
    Reader(std::string_view in, const CharFormat& defaultFormat, RtfReadReport& report)
        : p_(in.data()), end_(in.data() + in.size()), default_(defaultFormat), report_(report) {}

    RichText run();

private:
    // Parsing.
    void controlWord();
    void word(std::string_view name, bool hasParam, int param);
    void openGroup();
    void closeGroup();

    // Output.
    bool canTakeText() const;
    void plainText();
    void byte(std::uint8_t b, bool raw);
    void unicode(int n);
    void textChar(char16_t c);
    void glyphByte(std::uint8_t b);
    void paragraphBreak();
    void lineBreak();
    void flushText();
    void flushPendingBreak();
    void refreshKey();
    const CharFormat& formatOf(const FormatKey& key);

    // Tables.
    void startFontEntry(int number);
    void finishFontEntry();
    void fontTableChar(char16_t c);
    void finishColor();
    const FontEntry* findFont(int number) const;
    const FontEntry* fontOf(int stateFont) const;
    const CodePageHigh* tableOfFont(const FontEntry* font) const;

    // Marks key_ stale. refreshKey rebuilds it, and flushes buffered text if needed, only when
    // text next arrives, so a string of format words costs nothing until then.
    void changed() { keyDirty_ = true; }
    // Called before the font table, colour table, \deff or \ansicpg change:
    // text read so far keeps the fonts it was decoded for.
    void tablesChanging() {
        // Buffered text is appended now, in the format the old tables give it. The cached
        // CharFormat is dropped, since it may name an old font or colour.
        flushText();
        keyDirty_ = true;
        cacheValid_ = false;
    }
    // Outside the document group, or in a skipped destination, control words and symbols are
    // ignored.
    bool skipping() const { return depth_ == 0 || cur_.dest == Dest::Skip; }

    const char* p_;
    const char* end_;
    const CharFormat& default_;
    RtfReadReport& report_;

    State cur_;
    std::vector<State> stack_;
    std::size_t depth_ = 0;     // groups open, including those over kMaxDepth
    State flatBase_;            // the state of level kMaxDepth when it last opened a group
    std::size_t skipFrom_ = 0;  // the outermost level over kMaxDepth that skips its text (0: none)
    bool done_ = false;         // the outermost group has closed
    int pendingSkip_ = 0;       // fallback characters after \uN still to skip

    // Document.
    int deff_ = -1;
    // The code page for fonts whose charset has no page of its own.
    int ansiCodePage_ = 1252;
    std::unordered_map<int, FontEntry> fonts_;
    // Packed RGB entries in table order, or kAutoColor; \cfN indexes this list.
    std::vector<std::int64_t> colors_;

    // Table being read.
    int entryFont_ = -1;
    FontEntry entry_;
    int red_ = 0, green_ = 0, blue_ = 0;
    // Tells a colour entry that named a component from an empty one when its ';' arrives.
    bool colorGiven_ = false;

    // Text being built.
    RichText out_;
    // Characters not yet appended to out_, all read under bufKey_.
    std::u16string buf_;
    FormatKey bufKey_;
    // The format of the current state, rebuilt by refreshKey when keyDirty_ is set.
    FormatKey key_;
    bool keyDirty_ = true;
    bool malayalam_ = false;                 // of key_'s font
    const CodePageHigh* codePage_ = nullptr;  // of key_'s font
    // formatOf's one-entry cache: repeated flushes in one format skip the table lookups.
    FormatKey cachedKey_;
    CharFormat cachedFormat_;
    bool cacheValid_ = false;
    // A paragraph break that has been read but not yet appended, and the format it will take.
    bool pendingBreak_ = false;
    CharFormat breakFormat_;
    // Whether the open paragraph has text or a line break, and the alignment at the latest of
    // them; run() uses these for a last paragraph that no \par ends.
    bool paraHasContent_ = false;
    Alignment contentAlignment_ = Alignment::Left;
};

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
// -1 marks a non-hex character, which makes \'xx invalid.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

RichText Reader::run() {
    buf_.reserve(4096);
    // No character takes less than a byte of RTF: the text never grows into
    // a copy of itself, and the room it does not use is never touched.
    out_.reserve(std::size_t(end_ - p_));
    // Reading stops at the end of the input or when the outermost group closes, so bytes after
    // that group are never looked at.
    while (p_ < end_ && !done_) {
        const char c = *p_;
        switch (c) {
            case '{': ++p_; openGroup(); break;
            case '}': ++p_; closeGroup(); break;
            case '\\': controlWord(); break;
            // Raw CR and LF are RTF layout, not text; breaks come only from control words.
            case '\r':
            case '\n': ++p_; break;
            default:
                // Printable ASCII that can be text goes into the buffer in bulk. Every other byte,
                // and printable bytes the fast path cannot take, goes to byte() one at a time,
                // which handles fallback counting and the tables.
                if (c >= 0x20 && c < 0x7F && canTakeText()) {
                    plainText();
                } else {
                    ++p_;
                    byte(std::uint8_t(c), true);
                }
                break;
        }
    }
    // The input ran out with groups still open; what was read is still returned.
    if (depth_ > 0 && !done_) report_.endedEarly = true;
    flushText();
    // With no break pending, the last paragraph is still open. It takes the alignment in force at
    // its last content, or the current alignment if it is empty.
    if (!pendingBreak_) out_.setLastParagraphAlignment(paraHasContent_ ? contentAlignment_ : cur_.alignment);
    // A pending paragraph break here is the final \par: it ends the last
    // paragraph and opens no new one.
    return std::move(out_);
}

// Printable ASCII is the same character in every run and code page, so a
// stretch of it goes to the text in one step.
bool Reader::canTakeText() const {
    return cur_.dest == Dest::Text && depth_ > 0 && pendingSkip_ == 0 && !cur_.hidden;
}

// Stops at a brace, a backslash or any byte outside printable ASCII, and leaves it for run().
void Reader::plainText() {
    const char* start = p_;
    while (p_ < end_ && *p_ >= 0x20 && *p_ < 0x7F && *p_ != '\\' && *p_ != '{' && *p_ != '}') ++p_;
    // refreshKey comes first, so buffered text in another format is flushed before this stretch
    // joins the buffer. Then any pending break goes out ahead of the new text.
    refreshKey();
    flushPendingBreak();
    if (buf_.empty()) bufKey_ = key_;
    buf_.append(start, p_);
    paraHasContent_ = true;
    contentAlignment_ = cur_.alignment;
}

void Reader::openGroup() {
    pendingSkip_ = 0;
    if (depth_ == 0) {
        cur_ = State{};
    } else if (depth_ < kMaxDepth) {
        stack_.push_back(cur_);
    } else {
        // A level past the limit: its state is not saved. Closing it goes back
        // to the state of level kMaxDepth, but a skipped destination stays
        // skipped until the level that opened it closes.
        if (depth_ == kMaxDepth) flatBase_ = cur_;
        else if (cur_.dest == Dest::Skip && skipFrom_ == 0) skipFrom_ = depth_;
        // The report notes that formatting inside this group may be lost.
        report_.flattened = true;
    }
    ++depth_;
}

void Reader::closeGroup() {
    pendingSkip_ = 0;
    if (depth_ == 0) return;
    // An entry of a table may lack its ";".
    if (cur_.dest == Dest::FontTable && !entry_.name.empty()) finishFontEntry();
    if (cur_.dest == Dest::ColorTable && colorGiven_) finishColor();
    --depth_;
    // Read from the state of the group that is closing, before the parent's state is restored.
    const bool wasFontTable = cur_.dest == Dest::FontTable;
    if (depth_ == 0) {
        done_ = true;
    } else if (depth_ < kMaxDepth) {
        cur_ = stack_.back();
        stack_.pop_back();
    } else {
        // Example: if level 600 opens a skipped destination, opening level 601 records 600 in
        // skipFrom_. Closing 601 keeps the skip, and closing 600 clears it, going back to
        // flatBase_.
        if (skipFrom_ > depth_) skipFrom_ = 0;
        cur_ = flatBase_;
        if (skipFrom_ != 0) cur_.dest = Dest::Skip;
    }
    // An entry stays open when its own group closes, but not once the whole font table has closed.
    if (wasFontTable && cur_.dest != Dest::FontTable) entryFont_ = -1;
    // The restored state may have another format, so the key is rebuilt when text next arrives.
    changed();
}

void Reader::controlWord() {
    ++p_;  // the backslash
    if (p_ >= end_) return;
    const char c = *p_;
    if (isLetter(c)) {
        const char* start = p_;
        while (p_ < end_ && isLetter(*p_)) ++p_;
        const std::string_view name(start, std::size_t(p_ - start));
        bool negative = false;
        // A '-' counts as a sign only when a digit follows; otherwise it stays in the input to be
        // read as text.
        if (p_ + 1 < end_ && *p_ == '-' && isDigit(p_[1])) {
            negative = true;
            ++p_;
        }
        bool hasParam = false;
        std::int64_t value = 0;
        while (p_ < end_ && isDigit(*p_)) {
            hasParam = true;
            // Digits past 1e11 are still consumed but no longer added, so the value cannot
            // overflow. The cap below then limits it to the largest int, so \fs99999999999999
            // gives 2147483647.
            if (value < 100000000000LL) value = value * 10 + (*p_ - '0');
            ++p_;
        }
        // One space after the word is its delimiter, not text.
        if (p_ < end_ && *p_ == ' ') ++p_;
        value = std::min<std::int64_t>(value, 2147483647);
        const int param = int(negative ? -value : value);
        // \bin is handled before the skip checks because its data must be stepped over even in
        // skipped destinations; otherwise its bytes would be read as RTF.
        if (name == "bin") {
            // Binary data is skipped wherever it is, fallback or not.
            if (param > end_ - p_) report_.truncatedBinary = report_.endedEarly = true;
            // A count larger than what is left skips to the end of the input and sets both report
            // flags.
            const std::int64_t n = std::clamp<std::int64_t>(param, 0, end_ - p_);
            p_ += n;
            // The whole \bin counts as one fallback character.
            if (pendingSkip_ > 0) --pendingSkip_;
            return;
        }
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        word(name, hasParam, param);
        return;
    }
    ++p_;
    // \'xx reaches byte() even in skipped destinations and while a fallback is pending; byte()
    // drops or counts it there. Both hex digits must be present and valid.
    if (c == '\'') {
        if (end_ - p_ >= 2) {
            const int hi = hexValue(p_[0]);
            const int lo = hexValue(p_[1]);
            if (hi >= 0 && lo >= 0) {
                p_ += 2;
                byte(std::uint8_t(hi * 16 + lo), false);
                return;
            }
        }
        // A broken \'x: drop the escape, read what follows as it is.
        return;
    }
    if (pendingSkip_ > 0) {
        --pendingSkip_;
        return;
    }
    if (skipping()) return;
    switch (c) {
        case '\\':
        case '{':
        case '}':
            byte(std::uint8_t(c), false);
            break;
        case '~': unicode(0xA0); break;
        case '-': unicode(0xAD); break;
        case '_': unicode(0x2011); break;
        case '*':
            // An ignorable destination: nothing in it is ours.
            if (depth_ > 1) cur_.dest = Dest::Skip;
            break;
        case '\r':
        case '\n':
            // A backslash before a raw line break is a paragraph break.
            if (cur_.dest == Dest::Text) paragraphBreak();
            break;
        case '\t':
            if (cur_.dest == Dest::Text) textChar(u'\t');
            break;
        default: break;  // \| \: and unknown symbols
    }
}

void Reader::word(std::string_view name, bool hasParam, int param) {
    if (skipping()) return;
    const auto& table = keywords();
    const auto it = table.find(name);
    if (it == table.end()) return;
    const Kw kw = it->second.kw;
    // A toggle with no parameter or a nonzero one is on: \b turns bold on and \b0 turns it off.
    const bool on = !hasParam || param != 0;

    switch (cur_.dest) {
        case Dest::Skip: return;
        case Dest::FontTable:
            switch (kw) {
                case Kw::Font: startFontEntry(param); break;
                case Kw::Charset: entry_.charset = param; break;
                case Kw::Unicode:
                    unicode(param);
                    pendingSkip_ = cur_.unicodeSkip;
                    break;
                // Groups such as {\panose ...} or {\falt ...} inside an entry become skipped,
                // which keeps their text out of the name.
                case Kw::SkipDest: if (depth_ > 1) cur_.dest = Dest::Skip; break;
                case Kw::UnicodeSkip: cur_.unicodeSkip = std::clamp(param, 0, 0xFFFF); break;
                default: break;
            }
            return;
        case Dest::ColorTable:
            switch (kw) {
                // Components are clamped to 0-255.
                case Kw::Red: red_ = std::clamp(param, 0, 255); colorGiven_ = true; break;
                case Kw::Green: green_ = std::clamp(param, 0, 255); colorGiven_ = true; break;
                case Kw::Blue: blue_ = std::clamp(param, 0, 255); colorGiven_ = true; break;
                case Kw::SkipDest: if (depth_ > 1) cur_.dest = Dest::Skip; break;
                default: break;
            }
            return;
        case Dest::Text: break;
    }

    switch (kw) {
        case Kw::SkipDest:
            if (depth_ > 1) cur_.dest = Dest::Skip;
            break;
        case Kw::FontTable:
            // The table is recognized only inside the document group. Fonts already read are kept,
            // so a second table adds entries or replaces them by number.
            if (depth_ > 1) {
                cur_.dest = Dest::FontTable;
                entryFont_ = -1;
                entry_ = FontEntry{};
            }
            break;
        case Kw::ColorTable:
            if (depth_ > 1) {
                // A colour table replaces any earlier one, and text read so far keeps the colours
                // it was read with.
                tablesChanging();
                cur_.dest = Dest::ColorTable;
                colors_.clear();
                red_ = green_ = blue_ = 0;
                colorGiven_ = false;
            }
            break;
        case Kw::AnsiCpg: tablesChanging(); ansiCodePage_ = param; break;
        case Kw::Mac: tablesChanging(); ansiCodePage_ = 10000; break;
        case Kw::Pc: tablesChanging(); ansiCodePage_ = 437; break;
        case Kw::Deff: tablesChanging(); deff_ = param; break;
        case Kw::Font: cur_.font = param; changed(); break;
        // A missing, zero or negative size falls back to 24 half-points; larger sizes are capped
        // at 3276.
        case Kw::FontSize: cur_.halfPoints = param > 0 ? std::min(param, 3276) : 24; changed(); break;
        case Kw::Bold: cur_.bold = on; changed(); break;
        case Kw::Italic: cur_.italic = on; changed(); break;
        case Kw::Underline: cur_.underline = on; changed(); break;
        case Kw::UnderlineNone: cur_.underline = false; changed(); break;
        case Kw::Strike: cur_.strike = on; changed(); break;
        // A negative index becomes 0; an index past the table gets the default colour in formatOf.
        case Kw::Color: cur_.color = std::max(param, 0); changed(); break;
        // No key change is needed, because hidden is not part of FormatKey; textChar drops hidden
        // characters.
        case Kw::Hidden: cur_.hidden = on; break;
        case Kw::Plain: cur_.plain(); changed(); break;
        // \pard resets only the alignment, the one paragraph property kept here.
        case Kw::Pard: cur_.alignment = Alignment::Left; break;
        case Kw::AlignLeft: cur_.alignment = Alignment::Left; break;
        case Kw::AlignRight: cur_.alignment = Alignment::Right; break;
        case Kw::AlignCenter: cur_.alignment = Alignment::Center; break;
        case Kw::Par:
        case Kw::Row: paragraphBreak(); break;
        case Kw::Line: lineBreak(); break;
        case Kw::Tab:
        case Kw::Cell: textChar(u'\t'); break;
        case Kw::Symbol: unicode(it->second.symbol); break;
        case Kw::Unicode:
            unicode(param);
            // The fallback that follows is skipped even when the character is not used.
            pendingSkip_ = cur_.unicodeSkip;
            break;
        case Kw::UnicodeSkip: cur_.unicodeSkip = std::clamp(param, 0, 0xFFFF); break;
        case Kw::Bin:
        case Kw::Charset:
        case Kw::Red:
        case Kw::Green:
        case Kw::Blue: break;
    }
}

// A byte of the source: raw, or written as \'xx or an escape.
void Reader::byte(std::uint8_t b, bool raw) {
    // A fallback character can be any byte, raw or escaped, so counting happens before the
    // destination is looked at.
    if (pendingSkip_ > 0) {
        --pendingSkip_;
        return;
    }
    switch (cur_.dest) {
        case Dest::Skip: return;
        case Dest::Text:
            if (depth_ == 0) return;
            // Raw control bytes other than tab are dropped; written as \'xx they are kept.
            if (raw && b < 0x20 && b != '\t') return;  // stray control bytes in the source
            refreshKey();
            // In Malayalam runs every byte is a glyph code, control bytes included.
            if (malayalam_) {
                glyphByte(b);
            } else if (b >= 0x20 || b == '\t') {
                textChar(decodeByte(codePage_, b));
            } else {
                glyphByte(b);  // control characters are the same in every code page
            }
            return;
        case Dest::FontTable:
            // Only a raw ';' ends an entry, so an escaped \'3b becomes part of the name.
            if (raw && b == ';') {
                finishFontEntry();
            } else if (b >= 0x20) {
                const FontEntry* f = &entry_;
                // Name bytes are decoded with the code page of the entry's own \fcharset, or with
                // \ansicpg when none has been read yet.
                fontTableChar(decodeByte(tableOfFont(f), b));
            }
            return;
        case Dest::ColorTable:
            // A raw ';' ends a colour entry, whether or not it named a component.
            if (raw && b == ';') finishColor();
            return;
    }
}

// A glyph code (or, in English runs, a control character).
void Reader::glyphByte(std::uint8_t b) {
    // NUL, CR and LF never enter the text, even as glyph codes.
    if (b == 0 || b == '\r' || b == '\n') return;
    textChar(charOfCode(b));
}

// The character of \uN or of a symbol such as \~.
void Reader::unicode(int n) {
    if (skipping()) return;
    if (n < -32768 || n > 0xFFFF) return;
    const char16_t c = char16_t(n < 0 ? n + 65536 : n);
    if (cur_.dest == Dest::FontTable) {
        if (c >= 0x20) fontTableChar(c);
        return;
    }
    if (cur_.dest != Dest::Text) return;
    refreshKey();
    // In a Malayalam run 0xF020 goes on as glyph byte 0x20.
    if (malayalam_ && c >= 0xF000 && c <= 0xF1FF) {
        glyphByte(std::uint8_t(c & 0xFF));
    } else if (c != 0 && c != u'\r' && c != u'\n') {
        textChar(c);
    }
}

// Runs only when text arrives after a format change. It also picks how the run is decoded: as
// glyph codes when the font's name passes isMalayalamFont (or the default's name when no font is
// found), and through the font's code page otherwise.
void Reader::refreshKey() {
    if (!keyDirty_) return;
    keyDirty_ = false;
    key_ = FormatKey{cur_.font, cur_.halfPoints, cur_.color, cur_.bold, cur_.italic, cur_.underline, cur_.strike};
    // The buffered text always has the format key_ had when it was read.
    if (!buf_.empty() && !(key_ == bufKey_)) flushText();
    const FontEntry* font = fontOf(cur_.font);
    malayalam_ = isMalayalamFont(font ? std::u16string_view(font->name) : std::u16string_view(default_.fontName));
    codePage_ = tableOfFont(font);
}

// A pending paragraph break is appended before the character, so a break goes out only once
// content follows it.
void Reader::textChar(char16_t c) {
    if (cur_.hidden) return;
    refreshKey();
    flushPendingBreak();
    if (buf_.empty()) bufKey_ = key_;
    buf_.push_back(c);
    paraHasContent_ = true;
    contentAlignment_ = cur_.alignment;
}

void Reader::flushText() {
    if (buf_.empty()) return;
    // The buffer's format is looked up only here, once per stretch of text.
    out_.append(buf_, formatOf(bufKey_));
    buf_.clear();
}

void Reader::flushPendingBreak() {
    if (!pendingBreak_) return;
    pendingBreak_ = false;
    out_.appendBreak(BreakKind::Paragraph, breakFormat_);
}

// The order matters. A break still pending from an earlier \par goes out first, so \par\par gives
// an empty paragraph in between. Then the buffered text goes out, and the paragraph being closed
// takes the alignment in force now. The new break itself is only noted. Example: "{\rtf1 a\par
// b\par}" gives "a\r\nb", where the second \par ends b without opening a third paragraph.
void Reader::paragraphBreak() {
    flushPendingBreak();
    flushText();
    out_.setLastParagraphAlignment(cur_.alignment);
    refreshKey();
    // formatOf returns a reference to its cache, so the break's format is copied here.
    breakFormat_ = formatOf(key_);
    pendingBreak_ = true;
    paraHasContent_ = false;
}

// Line breaks are appended at once; only paragraph breaks are held back. A line break counts as
// content, so if no text follows it, the paragraph takes the alignment in force at that break.
void Reader::lineBreak() {
    flushPendingBreak();
    flushText();
    refreshKey();
    out_.appendBreak(BreakKind::Line, formatOf(key_));
    paraHasContent_ = true;
    contentAlignment_ = cur_.alignment;
}

// Rebuilt only when the key differs from the last one asked for, or when the tables have changed.
// \fs21 gives 10.5 pt. The reference points to the cache and changes with the next call that asks
// for another key.
const CharFormat& Reader::formatOf(const FormatKey& key) {
    if (cacheValid_ && key == cachedKey_) return cachedFormat_;
    CharFormat f;
    const FontEntry* font = fontOf(key.font);
    f.fontName = font ? font->name : default_.fontName;
    f.pointSize = key.halfPoints / 2.0;
    f.bold = key.bold;
    f.italic = key.italic;
    f.underline = key.underline;
    f.strike = key.strike;
    f.color = default_.color;
    // The default colour covers indices past the table and entries with no component given, which
    // \cf0 usually names.
    if (std::size_t(key.color) < colors_.size() && colors_[std::size_t(key.color)] != kAutoColor) {
        f.color = std::uint32_t(colors_[std::size_t(key.color)]);
    }
    cachedKey_ = key;
    cachedFormat_ = std::move(f);
    cacheValid_ = true;
    return cachedFormat_;
}

// ---- Font and colour tables ----

void Reader::startFontEntry(int number) {
    // Closing the previous entry here lets tables that leave out ';' still record every font.
    finishFontEntry();
    entryFont_ = number;
    entry_ = FontEntry{};
}

void Reader::finishFontEntry() {
    if (entryFont_ < 0) return;
    std::u16string& name = entry_.name;
    const auto notSpace = [](char16_t c) { return c != u' '; };
    // Spaces around the name are trimmed. An entry that is empty after that is not stored, so text
    // in that font number falls back to \deff or to the default name.
    name.erase(name.begin(), std::find_if(name.begin(), name.end(), notSpace));
    name.erase(std::find_if(name.rbegin(), name.rend(), notSpace).base(), name.end());
    if (!name.empty()) {
        // tablesChanging comes first, so text buffered under the old table is appended before this
        // font can change its name.
        tablesChanging();
        fonts_[entryFont_] = std::move(entry_);
    }
    entryFont_ = -1;
    entry_ = FontEntry{};
}

void Reader::fontTableChar(char16_t c) {
    // Font names are short; a longer one is not a font name.
    if (entryFont_ >= 0 && entry_.name.size() < 256) entry_.name.push_back(c);
}

void Reader::finishColor() {
    tablesChanging();
    // Example: \red255\green128\blue0; stores 0xFF8000, while a bare ';' stores kAutoColor.
    colors_.push_back(colorGiven_ ? (std::int64_t(red_) << 16 | green_ << 8 | blue_) : kAutoColor);
    red_ = green_ = blue_ = 0;
    colorGiven_ = false;
}

const FontEntry* Reader::findFont(int number) const {
    const auto it = fonts_.find(number);
    return it == fonts_.end() ? nullptr : &it->second;
}

// The font of text in font `stateFont`: that font, else the \deff font, else
// none (the caller's default).
const FontEntry* Reader::fontOf(int stateFont) const {
    // A negative number, from \plain or from text before any \f, goes straight to \deff.
    if (stateFont >= 0) {
        if (const FontEntry* f = findFont(stateFont)) return f;
    }
    return deff_ >= 0 ? findFont(deff_) : nullptr;
}

const CodePageHigh* Reader::tableOfFont(const FontEntry* font) const {
    // No font, or a charset without a page of its own, means \ansicpg; that page or any page
    // without a table gives nullptr, which means charOfCode.
    int codePage = font ? codePageOfCharset(font->charset) : 0;
    if (codePage == 0) codePage = ansiCodePage_;
    return tableOfCodePage(codePage);
}

}  // namespace

RichText readRtf(std::string_view bytes, const CharFormat& defaultFormat, RtfReadReport* report) {
    // A null report is served by this local one, whose findings are dropped.
    RtfReadReport ignored;
    return Reader(bytes, defaultFormat, report ? *report : ignored).run();
}

}  // namespace pexira
