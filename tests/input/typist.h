// A keyboard, an input engine and an editor wired together as the program
// wires them, with a shell that records what the engine asks of it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "input/input_engine.h"
#include "input/key_script.h"
#include "text/utf8.h"
#include "richtext/editor.h"

namespace pexira {

inline const TypingFonts kTestFonts{{u"ML-Pexira", 12.0}, {u"Times New Roman", 10.0}};

class RecordingShell : public ShellRequests {
public:
    void showLayout(KeyboardLayout layout, bool atStartUp) override {
        log.push_back(std::string(atStartUp ? "start-up layout " : "layout ") + std::to_string(int(layout)));
    }
    void showModeCaption(std::string_view caption) override { log.push_back("caption " + std::string(caption)); }
    void enableModeFields(bool enabled) override { log.push_back(enabled ? "fields on" : "fields off"); }
    void setCapsLock(bool on) override { log.push_back(on ? "caps on" : "caps off"); }
    void showStatistics(std::size_t words, std::size_t size) override {
        log.push_back("statistics " + std::to_string(words) + " " + std::to_string(size));
    }
    void runCommand(ShellCommand command) override {
        static const char* const kNames[] = {"Copy", "CopyMono", "PasteAsText", "CopyToFml", "MalayalamFont",
                                             "EnglishFont"};
        log.push_back(std::string("command ") + kNames[int(command)]);
        if (editor && (command == ShellCommand::MalayalamFont || command == ShellCommand::EnglishFont)) {
            runFontCommand(*editor, command, kTestFonts);
        }
    }
    void showMessage(std::string_view text) override { log.push_back("message " + std::string(text)); }
    void markModified() override { ++modified; }

    bool saw(const std::string& entry) const {
        for (const std::string& e : log) {
            if (e == entry) return true;
        }
        return false;
    }

    Editor* editor = nullptr;
    std::vector<std::string> log;
    int modified = 0;
};

// Document bytes in the command line's notation: "49 76 49".
inline std::string hexOf(std::u16string_view text) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (char16_t c : text) {
        const int code = codeOfChar(c);
        if (!out.empty()) out += ' ';
        if (code < 0) {
            out += "??";
            continue;
        }
        out += kDigits[code >> 4];
        out += kDigits[code & 15];
    }
    return out;
}

class Typist {
public:
    Typist(std::unique_ptr<Editor> editorIn, KeyboardLayout layout, bool hyphenation = true)
        : editor(std::move(editorIn)), keyboard(shell), engine(*editor, keyboard, kTestFonts) {
        shell.editor = editor.get();
        keyboard.attach(engine);
        engine.setHyphenation(hyphenation);
        engine.startUp(layout);
    }

    // Types a key script (UTF-8).
    void type(std::string_view keys) { keyboard.type(parseKeyScript(*decodeUtf8(keys))); }
    std::string hex() const { return hexOf(editor->plainText()); }

    std::unique_ptr<Editor> editor;
    RecordingShell shell;
    ScriptedKeyboard keyboard;
    InputEngine engine;
};

}  // namespace pexira
