// The page a document is printed on: A4 in either orientation, margins in
// centimetres, and the text area they leave.
#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>

namespace pexira::print {

struct Margins {
    double left = 2;
    double right = 2;
    double top = 2;
    double bottom = 2;
};

// A margin box accepts values from 1 to 15 cm.
bool marginAccepted(double centimetres);
// A margin box's value: the leading number of its text ("2.5cm" is 2.5, "abc" is 0).
double marginValue(const QString& text);

// Centimetres to twips (1 cm = 567 twips), rounded to a whole twip.
int twips(double centimetres);

// The A4 paper in points, portrait or landscape.
QSizeF a4Points(bool landscape);

// The text area in points, measured from the paper's top left edge: the paper
// less the margins (each rounded to whole twips).
QRectF textArea(QSizeF paperPoints, const Margins& margins);

// Whether a text area is big enough to hold a line of text: at least half a
// centimetre each way. Smaller areas are refused before anything is printed.
bool leavesRoom(const QRectF& area);

}  // namespace pexira::print
