// The typing engine: every key typed into the editor passes through it. It
// keeps the language mode, the current layout and the typing flags, turns a
// typed character into ML-TT glyph codes through the layout's key table,
// inserts them, runs the rewriting steps and the typing-time hyphenation, and
// handles the editor's special keys. It acts on the editor interface only;
// what belongs to the window (status bar, menus, Caps Lock light, clipboard
// commands, message boxes) it asks of the shell through ShellRequests.
//
// A key reaches the engine in up to three calls, as a window system delivers
// it: keyDown (the key and its modifiers; true when the engine consumed it, and
// then no keyPress follows), keyPress (the character the key makes with Caps
// Lock off, except in layout 6, which gets the character as the keyboard gives
// it) and keyUp. Only the engine inverts the case of letters for Malayalam
// mode. The engine performs every character itself, Enter and Backspace
// included, so the editor must not act on the character a second time.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "input/key_table.h"
#include "input/layouts.h"
#include "text/mltext.h"
#include "input/virtual_keys.h"
#include "richtext/editor.h"

namespace pexira {

// A font name and size, as the default-font settings give them.
struct ModeFont {
    std::u16string name;
    double pointSize = 0;
};

// The default fonts of the two modes (settings "Font"/"FontSize" and "FontE"/"FontSizeE").
struct TypingFonts {
    ModeFont malayalam;
    ModeFont english;
};

// Commands of the window that keys run.
enum class ShellCommand {
    Copy,           // Edit > Copy of the selection
    CopyMono,       // the selection converted to Mono onto the clipboard
    PasteAsText,    // Edit > Paste as text
    CopyToFml,      // Convert > Copy to > FML
    MalayalamFont,  // Format > Font Type > Malayalam Font
    EnglishFont,    // Format > Font Type > English Font
};

// What the engine asks of the window. Every request has an empty default.
class ShellRequests {
public:
    virtual ~ShellRequests() = default;

    // A layout became current: tick its menu entry and untick the others, and
    // show its caption. A layout command also stores it as the setting
    // "Keyboard"; start-up does not, and shows the start-up caption.
    virtual void showLayout(KeyboardLayout /*layout*/, bool /*atStartUp*/) {}
    // The status bar's mode field: "MAL" or "ENG".
    virtual void showModeCaption(std::string_view /*caption*/) {}
    // The layout and hyphenation fields of the status bar: black and enabled
    // (Malayalam), or light grey (0xC0C0C0) and disabled (English).
    virtual void enableModeFields(bool /*enabled*/) {}
    // Set the keyboard's Caps Lock toggle.
    virtual void setCapsLock(bool /*on*/) {}
    // The "Statistics" box: "Total words: " + words, CR, "Total size: " + size.
    virtual void showStatistics(std::size_t /*words*/, std::size_t /*size*/) {}
    virtual void runCommand(ShellCommand /*command*/) {}
    // An information box titled "Pexira!".
    virtual void showMessage(std::string_view /*text*/) {}
    // A key went up: the document counts as modified and backup-pending.
    virtual void markModified() {}
};

// The Font Type commands on the editor's selection (or, with nothing selected,
// on the text typed next): Malayalam Font resets colour, bold, italic,
// underline and strike, aligns the paragraphs left and sets the Malayalam font
// and size; English Font sets the English font and size.
void runFontCommand(Editor& editor, ShellCommand command, const TypingFonts& fonts);

// Shift+F2 in GIST: words are the spaces, plus one unless the text ends with
// a space; the size counts every character but a line break.
struct TextStatistics {
    std::size_t words = 0;
    std::size_t size = 0;
};
TextStatistics textStatistics(std::u16string_view text);

class InputEngine {
public:
    InputEngine(Editor& editor, ShellRequests& shell, TypingFonts fonts);

    // The state after the main window's start-up: GIST joining flag clear,
    // Malayalam mode (and its switch), the layout shown, the joining-virama
    // flag set for layout 1 only.
    void startUp(KeyboardLayout layout);
    // The layout commands (menu, F-keys).
    void selectLayout(KeyboardLayout layout);

    void setFonts(TypingFonts fonts) { fonts_ = std::move(fonts); }
    const TypingFonts& fonts() const { return fonts_; }
    // The setting "Hyphenation": typing-time hyphenation on or off.
    void setHyphenation(bool on) { hyphenation_ = on; }
    bool hyphenation() const { return hyphenation_; }

    // Returns true when the key is consumed (no keyPress follows).
    bool keyDown(const KeyStroke& key);
    // Whether keyDown would consume the key in the current state: the keys the
    // editor claims from the window's shortcuts.
    bool consumes(const KeyStroke& key) const;
    void keyPress(char16_t typed);
    void keyUp();

    KeyboardLayout layout() const { return layout_; }
    LanguageMode mode() const { return mode_; }
    bool joiningVirama() const { return joiningVirama_; }
    bool gistJoining() const { return gistJoining_; }
    bool tabSuppress() const { return tabSuppress_; }
    bool ctrlHeld() const { return ctrlHeld_; }
    int panchamiCounter() const { return panchamiCounter_; }

private:
    enum class KeyDownRule;
    KeyDownRule ruleFor(const KeyStroke& key) const;

    void malayalamModeSwitch();
    void englishModeSwitch();
    void reassertMode();
    void flipMode();

    char16_t arriving(char16_t typed) const;
    CharFormat typingFormat(LanguageMode mode);
    void insert(MlTextView text, const CharFormat& format);
    void perform(char16_t c, const CharFormat& format);
    void hyphenate();
    void applyJoin(JoinEffect join, KeyboardLayout layout);

    void typeThroughTable(char16_t c);
    void typeVarityper(char16_t c);
    void typePanchami(char16_t c);

    Editor& editor_;
    ShellRequests& shell_;
    TypingFonts fonts_;
    bool hyphenation_ = true;

    KeyboardLayout layout_ = KeyboardLayout::Inscript;
    LanguageMode mode_ = LanguageMode::Malayalam;
    bool joiningVirama_ = false;
    bool gistJoining_ = false;
    bool tabSuppress_ = false;
    bool ctrlHeld_ = false;
    int panchamiCounter_ = 0;
};

}  // namespace pexira
