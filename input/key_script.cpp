#include "input/key_script.h"

#include <cstdio>

#include "input/keytables/panchami.h"
#include "text/mltext.h"

namespace pexira {
namespace {

struct NamedKey {
    std::string_view name;
    KeyStroke stroke;
    char16_t types;  // the character the key makes, or 0
};

// clang-format off
constexpr NamedKey kNamedKeys[] = {
    {"Enter",     {vk::Return, mod::None},   u'\r'},
    {"Backspace", {vk::Back, mod::None},     u'\b'},
    {"Tab",       {vk::Tab, mod::None},      u'\t'},
    {"Shift+Tab", {vk::Tab, mod::Shift},     u'\t'},
    {"Ctrl+Tab",  {vk::Tab, mod::Ctrl},      u'\t'},  // the editor types a tab for it
    {"Esc",       {vk::Escape, mod::None},   u'\x1B'},
    {"Shift+Esc", {vk::Escape, mod::Shift},  u'\x1B'},
    {"CapsLock",  {vk::CapsLock, mod::None}, 0},
    {"F1",        {vk::f(1), mod::None},     0},
    {"F2",        {vk::f(2), mod::None},     0},
    {"F3",        {vk::f(3), mod::None},     0},
    {"F4",        {vk::f(4), mod::None},     0},
    {"F8",        {vk::f(8), mod::None},     0},
    {"F9",        {vk::f(9), mod::None},     0},
    {"Shift+F6",  {vk::f(6), mod::Shift},    0},
    {"Shift+F2",  {vk::f(2), mod::Shift},    0},
    {"Ctrl+A",    {'A', mod::Ctrl},          0},
    {"Ctrl+E",    {'E', mod::Ctrl},          0},
    {"Ctrl+M",    {'M', mod::Ctrl},          0},
    // Ctrl+H, Ctrl+Q, Ctrl+0-9 and the further Ctrl keys of layout 6 come from its Ctrl layer.
};
// clang-format on

char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool sameName(std::u16string_view written, std::string_view name) {
    if (written.size() != name.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (written[i] > 0x7F || lower(char(written[i])) != lower(name[i])) return false;
    }
    return true;
}

std::optional<ScriptKey> namedKey(std::u16string_view name) {
    for (const NamedKey& k : kNamedKeys) {
        if (sameName(name, k.name)) return ScriptKey{ScriptKey::Kind::Named, k.types, k.stroke};
    }
    for (const keytables::CtrlKey& k : keytables::kPanchamiCtrl) {
        if (sameName(name, k.name)) return ScriptKey{ScriptKey::Kind::Named, 0, KeyStroke{k.key, mod::Ctrl}};
    }
    // "Layout N"
    if (name.size() >= 8 && sameName(name.substr(0, 6), "Layout") && name[6] == u' ') {
        std::size_t i = 6;
        while (i < name.size() && name[i] == u' ') ++i;
        if (i + 1 == name.size() && name[i] >= u'1' && name[i] <= u'7') {
            ScriptKey key;
            key.kind = ScriptKey::Kind::LayoutCommand;
            key.layout = KeyboardLayout(name[i] - u'0');
            return key;
        }
    }
    return std::nullopt;
}

std::string printable(std::u16string_view text) {
    std::string out;
    for (char16_t c : text) {
        if (c >= 0x20 && c < 0x7F) {
            out += char(c);
        } else {
            char buffer[12];
            std::snprintf(buffer, sizeof buffer, "\\u%04X", unsigned(c));
            out += buffer;
        }
    }
    return out;
}

}  // namespace

std::vector<std::string> keyNames() {
    std::vector<std::string> names;
    for (const NamedKey& k : kNamedKeys) names.emplace_back(k.name);
    for (const keytables::CtrlKey& k : keytables::kPanchamiCtrl) names.emplace_back(k.name);
    names.emplace_back("Layout N");  // N from 1 to 7
    return names;
}

std::vector<ScriptKey> parseKeyScript(std::u16string_view script) {
    std::vector<ScriptKey> keys;
    for (std::size_t i = 0; i < script.size(); ++i) {
        const char16_t c = script[i];
        if (c == u'{') {
            if (i + 1 < script.size() && script[i + 1] == u'{') {
                keys.push_back({ScriptKey::Kind::Character, u'{', keyOfCharacter(u'{')});
                ++i;
                continue;
            }
            const std::size_t close = script.find(u'}', i + 1);
            if (close == std::u16string_view::npos) {
                throw KeyScriptError("unclosed \"{\" at character " + std::to_string(i + 1) +
                                     " of the keys (type \"{{\" for a \"{\")");
            }
            const std::u16string_view name = script.substr(i + 1, close - i - 1);
            std::optional<ScriptKey> key = namedKey(name);
            if (!key) {
                std::string known;
                for (const std::string& n : keyNames()) known += (known.empty() ? "" : ", ") + ("{" + n + "}");
                throw KeyScriptError("unknown key name \"{" + printable(name) + "}\" at character " +
                                     std::to_string(i + 1) + " of the keys; the names are " + known +
                                     " (N from 1 to 7), in any case");
            }
            keys.push_back(*key);
            i = close;
            continue;
        }
        if (codeOfChar(c) < 0) {
            throw KeyScriptError("the character " + printable(std::u16string_view(&c, 1)) + " at character " +
                                 std::to_string(i + 1) + " of the keys has no Windows-1252 byte");
        }
        keys.push_back({ScriptKey::Kind::Character, c, keyOfCharacter(c)});
    }
    return keys;
}

void ScriptedKeyboard::press(const ScriptKey& key) {
    if (!engine_) return;
    InputEngine& engine = *engine_;
    if (key.kind == ScriptKey::Kind::LayoutCommand) {
        engine.selectLayout(key.layout);
        return;
    }
    if (key.stroke.key == vk::CapsLock) capsLock_ = !capsLock_;
    const bool consumed = engine.keyDown(key.stroke);
    if (!consumed) {
        char16_t typed = key.character;
        if (key.kind == ScriptKey::Kind::Character) {
            // Layout 6 gets the character as the keyboard gives it.
            if (engine.layout() == KeyboardLayout::Panchami && capsLock_) {
                if (typed >= u'a' && typed <= u'z') {
                    typed = char16_t(typed - u'a' + u'A');
                } else if (typed >= u'A' && typed <= u'Z') {
                    typed = char16_t(typed - u'A' + u'a');
                }
            }
            if (typed == u'\n') typed = u'\r';
            engine.keyPress(typed);
        } else if (typed != 0) {
            engine.keyPress(typed);
        } else {
            // The F-keys that no layout meaning takes select layouts.
            for (const LayoutInfo& info : layoutInfos()) {
                if (info.shortcut && *info.shortcut == key.stroke) engine.selectLayout(info.layout);
            }
        }
    }
    engine.keyUp();
}

}  // namespace pexira
