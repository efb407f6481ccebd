// The character picker: a modeless, always-on-top window of 151 buttons built
// from the picker table. A click types the button's glyphs into the editor
// (see picker_press.h); the window keeps its caption.
#pragma once

#include <QDialog>

#include <functional>

#include "input/input_engine.h"

class QPushButton;

namespace pexira {

class Editor;

class PickerWindow : public QDialog {
    Q_OBJECT
public:
    // `malayalam` gives the current Malayalam default font; `changed` is told
    // when a click changed the document.
    PickerWindow(Editor& editor, std::function<ModeFont()> malayalam, std::function<void()> changed,
                 QWidget* parent = nullptr);

    // The button of an index (0-150).
    QPushButton* button(int index) const;

private:
    void press(int index);

    Editor& editor_;
    std::function<ModeFont()> malayalam_;
    std::function<void()> changed_;
    std::vector<QPushButton*> buttons_;
};

}  // namespace pexira
