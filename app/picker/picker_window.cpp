/*
 * Builds a modeless, always-on-top tool window with one button per entry of picker::rows(), laid
 * out row by row in a grid. Each click calls press, which first calls the change callback and then
 * passes the table entry and the current Malayalam font to pressPickerButton. buttons_ is indexed
 * by each entry's own index rather than its grid position, so button() can find any button
 * directly. The layout has a fixed size, so the window cannot be resized.
 */
#include "app/picker/picker_window.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/picker/picker_press.h"
#include "app/picker/picker_table.h"
#include "qtdocument/qt_document.h"

namespace pexira {

// buttons_ starts as kButtonCount null pointers and is filled by table index, so any index the
// table never lists stays null; every b.index must be below kButtonCount.
PickerWindow::PickerWindow(Editor& editor, std::function<ModeFont()> malayalam, std::function<void()> changed,
                           QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint),
      editor_(editor),
      malayalam_(std::move(malayalam)),
      changed_(std::move(changed)),
      buttons_(picker::kButtonCount, nullptr) {
    setWindowTitle(QStringLiteral("Malayalam Character Picker"));
    setModal(false);
    // The glyphs as the display font draws them (0xAD through its stand-in).
    QFont glyphFont(QStringLiteral("ML-Pexira"));
    glyphFont.setPointSize(16);

    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    int r = 0;
    for (const std::vector<picker::Button>& row : picker::rows()) {
        int column = 0;
        for (const picker::Button& b : row) {
            auto* button = new QPushButton;
            button->setObjectName(QStringLiteral("cmdChar%1").arg(b.index));
            // Neither the glyph buttons nor Close ever take keyboard focus.
            button->setFocusPolicy(Qt::NoFocus);
            // An entry with no label shows its output glyphs in the 16-point glyph font at a
            // minimum of 36x36 pixels; an entry with a label shows only that label.
            if (b.label.empty()) {
                button->setText(toQtText(b.output));
                button->setFont(glyphFont);
                button->setMinimumSize(36, 36);
            } else {
                button->setText(QString::fromStdU16String(b.label));
            }
            // A label longer than one code unit takes two grid columns, and later buttons in the
            // row shift right. For example, a "Space" label spans 2 columns, while a glyph button
            // (empty label) spans 1.
            const int span = b.label.size() > 1 ? 2 : 1;
            grid->addWidget(button, r, column, 1, span);
            column += span;
            const int index = b.index;
            // The index is captured by value, so each lambda keeps its own button's index after
            // the loop moves on.
            connect(button, &QPushButton::clicked, this, [this, index] { press(index); });
            buttons_[std::size_t(b.index)] = button;
        }
        ++r;
    }
    auto* close = new QPushButton(QStringLiteral("&Close"));
    close->setObjectName(QStringLiteral("cmdClose"));
    close->setFocusPolicy(Qt::NoFocus);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// at() throws std::out_of_range for an index outside 0 to kButtonCount-1.
QPushButton* PickerWindow::button(int index) const { return buttons_.at(std::size_t(index)); }

void PickerWindow::press(int index) {
    // The document counts as changed even when Backspace had nothing to delete.
    if (changed_) changed_();
    // malayalam_ is called on every click, so the font is read at the moment of the press rather
    // than when the window was built.
    pressPickerButton(editor_, picker::button(index), malayalam_());
}

}  // namespace pexira
