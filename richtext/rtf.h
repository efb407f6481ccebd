// The RTF codec: reads the RTF that word processors write into the rich-text
// model, and writes the model as a complete RTF document.
#pragma once

#include <string>
#include <string_view>

#include "richtext/charformat.h"
#include "richtext/richtext.h"

namespace pexira {

// True when the bytes start with "{\rtf".
bool looksLikeRtf(std::string_view bytes);

// What readRtf found wrong with a document it still read.
struct RtfReadReport {
    // The input ended with groups still open, or inside \binN data: the end of
    // the document is missing.
    bool endedEarly = false;
    // \binN named more bytes than were left.
    bool truncatedBinary = false;
    // Groups were nested deeper than the reader keeps formatting for: their
    // text is there, but formatting changes inside them may be lost.
    bool flattened = false;
};

// Reads an RTF document. Never throws, never fails: whatever cannot be read is
// left out, so any input gives some (possibly empty) document, in time linear
// in the input. Groups nested more than 512 deep keep their text but not
// their own formatting: they take that of the 512th level (the report says
// so), and nesting never exhausts memory or stack. Text outside the first top-level group is
// ignored.
//
// Formats. The file defines what RTF defines: text that no control word
// formats is 12 pt (\fs24), not bold, italic, underlined or struck, in the
// \deffN font. `defaultFormat` fills in what the file leaves open:
//   - the font name, when the text's font (or, failing that, the \deff font)
//     is not in the font table or has an empty name;
//   - the colour of text in the automatic colour: an empty colour-table
//     entry (the first one, \cf0, usually is) or an index past the table.
// Its size, bold, italic, underline and strike are not used.
//
// Text. A run is Malayalam when its font name passes isMalayalamFont. There a
// byte is a glyph code whatever the font's \fcharset says: \'xx and raw bytes
// give charOfCode(byte), \- is 0xAD, \~ is 0xA0, and \uN in U+F000-U+F1FF is
// the code N & 0xFF (symbol-charset and undefined positions as LibreOffice
// writes them); any other \uN is taken as it is. In English runs \'xx and raw
// bytes are decoded with the code page of the font's \fcharset (\ansicpg for
// \fcharset1 or none; Windows-1252 for charsets without a table here), \- is
// U+00AD and \~ U+00A0. \tab and a raw tab give U+0009. NUL, CR and LF never
// enter the text, however written: breaks come from \par (paragraph) and
// \line (line); \row, \page and \sect also end a paragraph, \cell is a tab.
// A final \par with nothing after it ends the last paragraph instead of
// opening an empty one, as word processors write it.
//
// Paragraphs take the alignment in force at their \par (\ql left, \qr right,
// \qc centre, \qj and \qd left); the last paragraph, when no \par ends it,
// takes the one in force at its last text. Break characters get the character
// format in force at their break.
//
// Skipped: every \* destination, the font and colour tables (read as tables),
// stylesheets, \info, pictures, objects, headers, footers, footnotes,
// annotations, field instructions (\fldrslt text is read), list and
// paragraph-numbering text, shapes and the other document tables; hidden
// text (\v). \binN data is skipped wherever it occurs.
RichText readRtf(std::string_view bytes, const CharFormat& defaultFormat, RtfReadReport* report = nullptr);


// Writes a complete RTF document: \rtf1\ansi\ansicpg1252\deff0, a font table
// of the fonts used (each \fnil\fcharset0), a colour table whose entries
// after the automatic one hold every colour used (black included, so a
// reader's automatic colour never changes text), and each paragraph as \pard
// with \ql, \qr or \qc. Runs carry \fN \fsN (half points: 10.5 pt is \fs21;
// sizes are rounded to half points) \b \i \ul \strike \cfN as they change.
// Every paragraph, the last included, ends with \par; a line break is \line.
//
// Malayalam runs: a character with a Windows-1252 byte >= 0x80 is \'xx of that
// byte (never \-, \~ or \uN), so readers that honour the font's \fcharset0
// get the same glyph codes. English runs: \'xx when the character has a
// Windows-1252 byte >= 0x80, else \uN with "?" as its \uc1 fallback. A
// character without a byte in a Malayalam run is \uN as well; readRtf gives
// it back as it is, except U+F000-U+F1FF, which it reads as the code of the
// low byte.
// In both, control characters 0x01-0x1F other than tab are \'xx, NUL is left
// out (no document holds one), tab is \tab, and \ { } are escaped. Lines are
// broken with CR LF between tokens every couple of hundred characters.
std::string writeRtf(const RichText& text);

}  // namespace pexira
