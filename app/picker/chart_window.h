// Help > Keyboard Layouts: a chart of a layout's keyboard (Inscript,
// Typewriter, GIST, Panchami, Panchari or Varityper phonetic), drawn from the
// layout's key table. Opening it restores the main window to the top of the
// screen above the chart; closing it (Esc) maximises the main window again.
#pragma once

#include <QDialog>

#include "input/layouts.h"

class QWidget;

namespace pexira {

class ChartPicture;

class ChartWindow : public QDialog {
    Q_OBJECT
public:
    explicit ChartWindow(QWidget* mainWindow);

    // Shows the chart of a layout and places both windows.
    void showLayout(KeyboardLayout layout);
    KeyboardLayout layout() const { return layout_; }
    // The chart itself, for drawing elsewhere.
    ChartPicture* picture() const;

    // Closing (Esc, the window's close button) maximises the main window.
    void done(int result) override;

private:
    int pixels(int twips, Qt::Orientation direction) const;

    QWidget* mainWindow_;
    ChartPicture* picture_;
    KeyboardLayout layout_ = KeyboardLayout::Inscript;
};

}  // namespace pexira
