// The document editor on screen: a QTextEdit whose keys and input-method
// commits go through the typing engine and whose own clipboard, drag and drop
// paths move plain text only.
#pragma once

#include <QElapsedTimer>
#include <QTextEdit>

#include <functional>
#include <string_view>

namespace pexira {

class Editor;
class InputEngine;

class EditorWidget : public QTextEdit {
    Q_OBJECT
public:
    explicit EditorWidget(QWidget* parent = nullptr);

    // Keys go to the engine once it is set.
    void setEngine(InputEngine* engine) { engine_ = engine; }
    // Called when a drop or a middle-click paste changed the document.
    void setChangeHandler(std::function<void()> handler) { changed_ = std::move(handler); }
    // Ctrl+X: Edit > Cut, whose menu entry shows the key without binding it.
    void setCutHandler(std::function<void()> handler) { cut_ = std::move(handler); }
    // Unicode Malayalam typed in Malayalam mode (an input method's commit, a
    // key that makes a Unicode letter) goes here to be converted; until a
    // handler is set it types as any other key.
    void setUnicodeTyping(std::function<void(std::u16string_view)> handler) { unicodeTyping_ = std::move(handler); }
    // The editor whose undo steps typing joins: the keystrokes of one word
    // (up to a space, a break or a pause of a second) are one undo step.
    void setTypingUndo(Editor* editor) { typingUndo_ = editor; }
    static constexpr int kTypingPauseMs = 1000;

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void typeCharacter(char16_t c);
    // Whether typed text is converted as Unicode Malayalam: in Malayalam mode
    // (not layout 7), text that holds Malayalam letters or joiners.
    bool typesAsUnicode(std::u16string_view text) const;
    // Ctrl+Shift+Left/Right inside a paragraph; false at its ends, where the
    // editor's own move goes on to the next one.
    bool extendByWord(bool forward);
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    InputEngine* engine_ = nullptr;
    std::function<void()> changed_;
    std::function<void()> cut_;
    std::function<void(std::u16string_view)> unicodeTyping_;
    Editor* typingUndo_ = nullptr;
    // Where the last typed character left the document, while its word goes on.
    bool wordOpen_ = false;
    unsigned changesAfterWord_ = 0;
    int caretAfterWord_ = 0;
    QElapsedTimer lastTyped_;
    // Counts the document's changes. A key marks the document modified on
    // its release only when its press reached the editor and the document
    // changed since: the release of a menu shortcut (Ctrl+S) or of a key
    // pressed in a dialog (Enter in Save As) changes nothing.
    unsigned changes_ = 0;
    unsigned changesAtPress_ = 0;
    bool pressSeen_ = false;
};

}  // namespace pexira
