// The busy state of the main window: while a long command runs the editor is
// locked, the pointer is an hourglass and the status line shows what happens;
// leaving unlocks, focuses the editor, shows "Ready", puts the caret at the
// end and shows a final message longer than three characters in a box.
#pragma once

#include <functional>

#include "richtext/progress.h"

class QLabel;
class QWidget;

namespace pexira {

class Dialogs;

class WindowProgress final : public Progress {
public:
    WindowProgress(QWidget& editor, QLabel& status, Dialogs& dialogs, std::function<void()> caretToEnd);

protected:
    void onBegin(std::u16string_view status) override;
    void onStatus(std::u16string_view status) override;
    // Lets pending events run (Esc among them), at most every ~50 ms.
    void onPosition(std::uint64_t done, std::uint64_t total) override;
    void onFinish(std::u16string_view message) override;

private:
    QWidget& editor_;
    QLabel& status_;
    Dialogs& dialogs_;
    std::function<void()> caretToEnd_;
};

}  // namespace pexira
