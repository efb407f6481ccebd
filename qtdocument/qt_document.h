// Moving the rich-text model into Qt's text document.
#pragma once

#include <QFont>
#include <QString>
#include <Qt>

#include <vector>

#include "richtext/richtext.h"

class QTextCharFormat;
class QTextCursor;
class QTextDocument;

namespace pexira {

// Qt draws nothing for U+00AD, so inside a QTextDocument code 0xAD is held as
// the private-use stand-in U+F0AD, which the display font also maps.
inline constexpr char16_t kSoftHyphenStandIn = u'\uF0AD';

// Model text to Qt text: 0xAD becomes its stand-in. Breaks must be handled by the caller.
QString toQtText(std::u16string_view text);
// Qt text to model text: the stand-in becomes 0xAD again, paragraph and line
// separators become CR LF.
std::u16string fromQtText(const QString& text);

// Every run is shaped, ML-TT runs too: without shaping Qt draws nothing for a
// private-use character, and so nothing for the stand-in of 0xAD.
QTextCharFormat toQtFormat(const CharFormat& format);
// A run's font name is its first font family, else the document's base
// family; a size of 0 (unset) is the base size.
CharFormat fromQtFormat(const QTextCharFormat& format, const QFont& base);

Qt::Alignment toQtAlignment(Alignment alignment);
Alignment fromQtAlignment(Qt::Alignment alignment);

// Inserts `text` at the cursor: runs in their formats, a line break as a line
// separator, a paragraph break as a new block in the format of the break.
// Alignment of the blocks is left to the caller.
void insertRichText(QTextCursor& cursor, const RichText& text);

// Replaces the content of `target` with `text`: runs with their fonts and
// attributes, paragraphs with their alignment, line breaks as line separators.
void fillQtDocument(QTextDocument& target, const RichText& text);
// The same from pieces of whole paragraphs in order (see cutAtParagraphs),
// each freed once it is in: the document and its copy are never both whole.
void fillQtDocument(QTextDocument& target, std::vector<RichText>&& pieces);

}  // namespace pexira
