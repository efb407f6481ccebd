// Key scripts: a line of keys as pressed on a keyboard with Caps Lock off,
// and a keyboard that types them into the input engine. A character is the
// key that makes it ("k" the k key, "K" Shift+k); names in braces are the
// other keys ("{Enter}", "{Shift+Tab}", "{Ctrl+Q}", "{Layout 6}" the layout
// command), "{{" types "{", and a "}" outside a name is typed as itself.
#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "input/input_engine.h"
#include "input/layouts.h"
#include "input/virtual_keys.h"

namespace pexira {

struct ScriptKey {
    enum class Kind { Character, Named, LayoutCommand };
    Kind kind = Kind::Character;
    char16_t character = 0;  // Character: as typed with Caps Lock off; Named: what the key types, or 0
    KeyStroke stroke;        // Character and Named: the key going down
    KeyboardLayout layout = KeyboardLayout::Inscript;  // LayoutCommand
};

struct KeyScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads a script. A character without a Windows-1252 byte, an unknown name or
// an unclosed "{" is a KeyScriptError that says what and where.
std::vector<ScriptKey> parseKeyScript(std::u16string_view script);

// The names the braces accept, as written in messages (case does not
// matter); "Layout N" stands for "Layout 1" to "Layout 7".
std::vector<std::string> keyNames();

// A keyboard for a script: presses each key into the engine as the window
// system would (key-down; key-press of the character unless the key-down
// consumed it; key-up), runs the layout commands of the F-keys that the
// engine leaves to the menu, and keeps the keyboard's own Caps Lock, which
// layout 6 sees. It stands between the engine and the shell: every request
// is passed on, and Caps Lock requests also set its toggle.
class ScriptedKeyboard final : public ShellRequests {
public:
    explicit ScriptedKeyboard(ShellRequests& shell) : shell_(shell) {}

    void attach(InputEngine& engine) { engine_ = &engine; }
    bool capsLock() const { return capsLock_; }

    void press(const ScriptKey& key);
    void type(std::span<const ScriptKey> keys) {
        for (const ScriptKey& key : keys) press(key);
    }

    void showLayout(KeyboardLayout layout, bool atStartUp) override { shell_.showLayout(layout, atStartUp); }
    void showModeCaption(std::string_view caption) override { shell_.showModeCaption(caption); }
    void enableModeFields(bool enabled) override { shell_.enableModeFields(enabled); }
    void setCapsLock(bool on) override {
        capsLock_ = on;
        shell_.setCapsLock(on);
    }
    void showStatistics(std::size_t words, std::size_t size) override { shell_.showStatistics(words, size); }
    void runCommand(ShellCommand command) override { shell_.runCommand(command); }
    void showMessage(std::string_view text) override { shell_.showMessage(text); }
    void markModified() override { shell_.markModified(); }

private:
    ShellRequests& shell_;
    InputEngine* engine_ = nullptr;
    bool capsLock_ = false;
};

}  // namespace pexira
