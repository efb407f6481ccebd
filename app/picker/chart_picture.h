// The picture of a keyboard chart: the keys in four staggered rows; each key
// shows what it types shifted above what it types unshifted, in the display
// font, with the key's own characters small in its right-hand corners.
#pragma once

#include <QWidget>

#include <vector>

#include "app/picker/keyboard_chart.h"

namespace pexira {

class ChartPicture : public QWidget {
public:
    // Shows the keys of a layout and takes the size they need.
    void showKeyboard(KeyboardLayout layout);

    // The keys shown, row by row.
    const std::vector<std::vector<chart::Key>>& keys() const { return rows_; }
    // Where the key `index` of row `row` is drawn.
    static QRect keyBox(std::size_t row, std::size_t index);
    // The parts of a key's box that hold its shifted and its unshifted output,
    // each drawn from the part's left edge in this font.
    static QRect shiftedPart(const QRect& box);
    static QRect unshiftedPart(const QRect& box);
    static QFont glyphFont();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<std::vector<chart::Key>> rows_;
};

}  // namespace pexira
