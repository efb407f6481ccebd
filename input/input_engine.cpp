#include "input/input_engine.h"

#include <algorithm>

#include "input/hyphenation_at_caret.h"
#include "input/key_table.h"
#include "input/keytables/panchami.h"
#include "input/keytables/varityper.h"
#include "input/rewriting.h"

namespace pexira {

enum class InputEngine::KeyDownRule {
    None,
    WordLeft,        // Ctrl+Left
    WordRight,       // Ctrl+Right
    CopyToFml,       // Ctrl+G
    Undo,            // Ctrl+Z
    EnglishFont,     // Ctrl+E
    MalayalamFont,   // Ctrl+M
    Copy,            // Ctrl+C
    CopyMono,        // Ctrl+Shift+C
    PasteAsText,     // Ctrl+V
    SelectAll,       // Ctrl+A
    GistLineBreak,   // F1 in layout 2
    GistStatistics,  // Shift+F2 in layout 2
    PanchamiMode,    // F2 in layout 6
    PanchamiArm,     // F1 in layout 6
    PanchamiCtrl,    // the Ctrl layer of layout 6
};

namespace {

constexpr std::string_view kSelectSomeText = "Please select some text!";

const keytables::CtrlKey* panchamiCtrlKey(int key) {
    for (const keytables::CtrlKey& k : keytables::kPanchamiCtrl) {
        if (k.key == key) return &k;
    }
    return nullptr;
}

MlText codesOf(std::string_view notation) {
    const KeyOutput out = parseKeyOutput(notation);
    MlText text;
    for (std::uint8_t i = 0; i < out.count; ++i) text += charOfCode(out.codes[i]);
    return text;
}

bool isAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

char16_t invertCase(char16_t c) {
    if (c >= u'a' && c <= u'z') return char16_t(c - u'a' + u'A');
    if (c >= u'A' && c <= u'Z') return char16_t(c - u'A' + u'a');
    return c;
}

bool isWordSeparator(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

// Ctrl+Left and Ctrl+Right move by whole space-separated words: back to the
// start of the word before the caret, or on to the start of the next word.
void moveByWord(Editor& editor, bool forward) {
    std::size_t pos = editor.selectionStart();
    const std::size_t length = editor.length();
    auto at = [&editor](std::size_t i) { return editor.textRange(i, 1)[0]; };
    if (forward) {
        while (pos < length && !isWordSeparator(at(pos))) ++pos;
        while (pos < length && isWordSeparator(at(pos))) ++pos;
    } else {
        while (pos > 0 && isWordSeparator(at(pos - 1))) --pos;
        while (pos > 0 && !isWordSeparator(at(pos - 1))) --pos;
    }
    editor.setSelection(pos, 0);
}

FormatChange fontChange(const ModeFont& font) {
    FormatChange change;
    change.fontName = font.name;
    change.pointSize = font.pointSize;
    return change;
}

}  // namespace

void runFontCommand(Editor& editor, ShellCommand command, const TypingFonts& fonts) {
    if (command == ShellCommand::EnglishFont) {
        editor.applySelectionFormat(fontChange(fonts.english));
        return;
    }
    if (command != ShellCommand::MalayalamFont) return;
    UndoStep step(editor);
    FormatChange change = fontChange(fonts.malayalam);
    change.bold = false;
    change.italic = false;
    change.underline = false;
    change.strike = false;
    change.color = 0x000000;
    editor.applySelectionFormat(change);
    editor.setSelectionAlignment(Alignment::Left);
}

TextStatistics textStatistics(std::u16string_view text) {
    TextStatistics s;
    std::size_t returns = 0;
    for (char16_t c : text) {
        if (c == u' ') ++s.words;
        if (c == u'\r') ++returns;
    }
    if (text.empty() || text.back() != u' ') ++s.words;
    s.size = text.size() - std::min(text.size(), 2 * returns);
    return s;
}

InputEngine::InputEngine(Editor& editor, ShellRequests& shell, TypingFonts fonts)
    : editor_(editor), shell_(shell), fonts_(std::move(fonts)) {}

// ---- Modes and layouts --------------------------------------------------------

void InputEngine::malayalamModeSwitch() {
    // Caps Lock on makes the letters arrive inverted, as the tables of layouts
    // 1-5 expect. Layout 6 leaves Caps Lock to the user; layout 7 types English
    // and keeps it off.
    if (layout_ != KeyboardLayout::Panchami) shell_.setCapsLock(layout_ != KeyboardLayout::English);
    shell_.showModeCaption(layout_ == KeyboardLayout::English ? "ENG" : "MAL");
    shell_.enableModeFields(true);
}

void InputEngine::englishModeSwitch() {
    if (layout_ != KeyboardLayout::Panchami) shell_.setCapsLock(false);
    shell_.showModeCaption("ENG");
    shell_.enableModeFields(false);
}

void InputEngine::reassertMode() {
    if (mode_ == LanguageMode::Malayalam) {
        malayalamModeSwitch();
    } else {
        englishModeSwitch();
    }
}

void InputEngine::flipMode() {
    mode_ = mode_ == LanguageMode::Malayalam ? LanguageMode::English : LanguageMode::Malayalam;
    reassertMode();
}

void InputEngine::startUp(KeyboardLayout layout) {
    gistJoining_ = false;
    mode_ = LanguageMode::Malayalam;
    layout_ = layout;
    malayalamModeSwitch();
    shell_.showLayout(layout, true);
    joiningVirama_ = layout == KeyboardLayout::Inscript;
}

void InputEngine::selectLayout(KeyboardLayout layout) {
    // Layout 6 leaves Caps Lock alone, so it is released (through the English
    // display) while the previous layout is still current.
    if (layout == KeyboardLayout::Panchami) englishModeSwitch();
    layout_ = layout;
    shell_.showLayout(layout, false);
    if (layout == KeyboardLayout::Inscript) joiningVirama_ = true;
    if (layout == KeyboardLayout::English) shell_.showModeCaption("ENG");
}

// ---- Key-down ---------------------------------------------------------------

InputEngine::KeyDownRule InputEngine::ruleFor(const KeyStroke& key) const {
    using R = KeyDownRule;
    const bool ctrl = key.modifiers == mod::Ctrl;
    if (ctrl) {
        switch (key.key) {
            case vk::Left: return R::WordLeft;
            case vk::Right: return R::WordRight;
            case 'G': return R::CopyToFml;
            case 'Z': return R::Undo;
            case 'E': return R::EnglishFont;
            case 'M': return R::MalayalamFont;
            case 'C': return R::Copy;
            case 'V': return R::PasteAsText;
            case 'A': return R::SelectAll;
            default: break;
        }
    }
    if (key.is('C', mod::Ctrl | mod::Shift)) return R::CopyMono;
    if (layout_ == KeyboardLayout::Gist) {
        if (key.is(vk::f(1), mod::None)) return R::GistLineBreak;
        if (key.is(vk::f(2), mod::Shift)) return R::GistStatistics;
    }
    if (layout_ == KeyboardLayout::Panchami) {
        if (key.is(vk::f(2), mod::None)) return R::PanchamiMode;
        if (key.is(vk::f(1), mod::None)) return R::PanchamiArm;
        if (ctrl && panchamiCtrlKey(key.key)) return R::PanchamiCtrl;
    }
    return R::None;
}

bool InputEngine::consumes(const KeyStroke& key) const { return ruleFor(key) != KeyDownRule::None; }

bool InputEngine::keyDown(const KeyStroke& key) {
    using R = KeyDownRule;
    const R rule = ruleFor(key);
    if (rule == R::Undo) {
        editor_.undo();
        return true;
    }
    UndoStep step(editor_);
    switch (rule) {
        case R::WordLeft:
        case R::WordRight: moveByWord(editor_, rule == R::WordRight); break;
        case R::CopyToFml: shell_.runCommand(ShellCommand::CopyToFml); return true;
        case R::EnglishFont: shell_.runCommand(ShellCommand::EnglishFont); return true;
        case R::MalayalamFont: shell_.runCommand(ShellCommand::MalayalamFont); return true;
        case R::Copy:
        case R::CopyMono:
            if (editor_.selectionLength() == 0) {
                shell_.showMessage(kSelectSomeText);
            } else {
                shell_.runCommand(rule == R::Copy ? ShellCommand::Copy : ShellCommand::CopyMono);
            }
            return true;
        default: break;
    }

    ctrlHeld_ = key.modifiers == mod::Ctrl;
    if (rule == R::PasteAsText) {
        shell_.runCommand(ShellCommand::PasteAsText);
        return true;
    }
    if (rule == R::SelectAll) {
        editor_.setSelection(0, editor_.length());
        return true;
    }

    reassertMode();

    if (layout_ != KeyboardLayout::Panchami) {
        if (key.key == 'H') gistJoining_ = true;
        if (key.key == 'A') gistJoining_ = false;
        if (key.key == vk::CapsLock) flipMode();
        if ((layout_ == KeyboardLayout::Inscript || layout_ == KeyboardLayout::Typewriter) &&
            key.is(vk::Escape, mod::Shift)) {
            joiningVirama_ = false;
        }
        if (layout_ == KeyboardLayout::Gist && mode_ == LanguageMode::Malayalam) {
            // Tab and Shift+Tab type DDA and DDHA in the Malayalam font; the
            // tab character that follows is discarded. Ctrl+Tab types a tab.
            if (key.is(vk::Tab, mod::Shift) || key.is(vk::Tab, mod::None)) {
                insert(key.modifiers == mod::Shift ? u"V" : u"U", typingFormat(LanguageMode::Malayalam));
                tabSuppress_ = true;
            }
        }
        if (rule == R::GistLineBreak) {
            const CharFormat format =
                editor_.selectionLength() > 0 ? editor_.formatAt(editor_.selectionStart()) : editor_.insertionFormat();
            insert(u"\r\n", format);
            return true;
        }
        if (rule == R::GistStatistics) {
            const TextStatistics s = textStatistics(editor_.plainText());
            shell_.showStatistics(s.words, s.size);
            return true;
        }
    } else {
        switch (rule) {
            case R::PanchamiMode: flipMode(); return true;
            case R::PanchamiArm:
                gistJoining_ = true;
                panchamiCounter_ = 0;
                return true;
            case R::PanchamiCtrl:
                insert(codesOf(panchamiCtrlKey(key.key)->output), typingFormat(mode_));
                return true;
            default: break;
        }
    }
    return rule == R::WordLeft || rule == R::WordRight;
}

void InputEngine::keyUp() { shell_.markModified(); }

// ---- Key-press ----------------------------------------------------------------

char16_t InputEngine::arriving(char16_t typed) const {
    // In Malayalam mode the tables of layouts 1-5 are indexed by the character
    // that arrives with Caps Lock on.
    const int n = int(layout_);
    if (mode_ == LanguageMode::Malayalam && n >= 1 && n <= 5 && isAsciiLetter(typed)) return invertCase(typed);
    return typed;
}

CharFormat InputEngine::typingFormat(LanguageMode mode) {
    const FormatChange change = fontChange(mode == LanguageMode::Malayalam ? fonts_.malayalam : fonts_.english);
    const bool selected = editor_.selectionLength() > 0;
    if (!selected) editor_.changeInsertionFormat(change);
    CharFormat format = selected ? editor_.formatAt(editor_.selectionStart()) : editor_.insertionFormat();
    change.applyTo(format);
    return format;
}

void InputEngine::insert(MlTextView text, const CharFormat& format) {
    if (text.empty() && editor_.selectionLength() == 0) return;
    editor_.replaceRange(editor_.selectionStart(), editor_.selectionLength(), RichText::plain(text, format));
}

// What the editor does with a character that reaches it as typed.
void InputEngine::perform(char16_t c, const CharFormat& format) {
    switch (c) {
        case u'\b': {
            const std::size_t caret = editor_.selectionStart();
            const std::size_t selected = editor_.selectionLength();
            if (selected > 0) {
                editor_.replaceRange(caret, selected, RichText());
            } else if (caret > 0) {
                const std::size_t n = caret >= 2 && editor_.textRange(caret - 2, 2) == u"\r\n" ? 2 : 1;
                editor_.replaceRange(caret - n, n, RichText());
            }
            return;
        }
        case u'\r':
        case u'\n': insert(u"\r\n", format); return;
        case u'\t': insert(u"\t", format); return;
        default:
            // Esc, the discarded character (0) and the other control characters type nothing.
            if (c < 0x20 || c == 0x7F) return;
            insert(MlTextView(&c, 1), format);
    }
}

void InputEngine::hyphenate() {
    if (hyphenation_ && layout_ != KeyboardLayout::English) HyphenateAtCaret(editor_);
}

void InputEngine::applyJoin(JoinEffect join, KeyboardLayout layout) {
    if (join == JoinEffect::None) return;
    const JoiningFlags& flags = keyTable(layout).joining;
    const bool on = join == JoinEffect::Join;
    if (flags.joiningVirama) joiningVirama_ = on;
    if (flags.gistJoining) gistJoining_ = on;
}

void InputEngine::keyPress(char16_t typed) {
    UndoStep step(editor_);
    char16_t c = arriving(typed);
    if (tabSuppress_) {
        c = 0;
        tabSuppress_ = false;
    }
    if (mode_ == LanguageMode::English || layout_ == KeyboardLayout::English) {
        perform(c, typingFormat(LanguageMode::English));
    } else if (layout_ == KeyboardLayout::Varityper) {
        typeVarityper(c);
    } else if (layout_ == KeyboardLayout::Panchami) {
        typePanchami(c);
    } else {
        typeThroughTable(c);
    }
    if (c == 1 && ctrlHeld_) editor_.setSelection(0, editor_.length());
}

// Layouts 1-4: a character that goes through the table is inserted by the
// engine before the rewriting; any other reaches the editor after it.
void InputEngine::typeThroughTable(char16_t c) {
    const CharFormat format = typingFormat(LanguageMode::Malayalam);
    const KeyTable& table = keyTable(layout_);
    const bool throughTable = goesThroughTable(table, c);
    if (throughTable) {
        if (layout_ == KeyboardLayout::Panchari) gistJoining_ = true;
        const KeyLookup key = lookUpKey(table, c);
        applyJoin(key.join, layout_);
        insert(key.output, format);
    }
    runRewriting(editor_, rewriteRuns(layout_), RewriteState{layout_, joiningVirama_, gistJoining_});
    hyphenate();
    if (!throughTable) perform(c, format);
}

void InputEngine::typeVarityper(char16_t c) {
    const CharFormat format = typingFormat(LanguageMode::Malayalam);
    const std::size_t caret = editor_.selectionStart();
    bool reachesEditor = false;
    const auto afterSpace = std::find_if(std::begin(keytables::kVarityperAfterSpace),
                                         std::end(keytables::kVarityperAfterSpace),
                                         [c](const KeyCell& cell) { return cell.arrives == c; });
    if (afterSpace != std::end(keytables::kVarityperAfterSpace) && caret > 0 &&
        editor_.textRange(caret - 1, 1) == u" ") {
        insert(codesOf(afterSpace->output), format);
    } else if (goesThroughTable(keyTable(layout_), c)) {
        const KeyLookup key = lookUpKey(keyTable(layout_), c);
        applyJoin(key.join, layout_);
        insert(key.output, format);
    } else {
        reachesEditor = true;
    }
    runRewriting(editor_, rewriteRuns(layout_), RewriteState{layout_, joiningVirama_, gistJoining_});
    hyphenate();
    if (reachesEditor) perform(c, format);
}

// Layout 6 rewrites only when the virama insertion fires: a character typed
// while the GIST joining flag is set, at least the second since F1, gets a
// virama before it and is joined with the consonant before.
void InputEngine::typePanchami(char16_t c) {
    const CharFormat format = typingFormat(LanguageMode::Malayalam);
    const KeyTable& table = keyTable(layout_);
    if (!goesThroughTable(table, c)) {
        hyphenate();
        perform(c, format);
        return;
    }
    const KeyLookup key = lookUpKey(table, c);
    ++panchamiCounter_;
    if (panchamiCounter_ > 1 && gistJoining_) {
        insert(MlText(1, kViramaChar) + key.output, format);
        runRewriting(editor_, rewriteRuns(layout_), RewriteState{layout_, joiningVirama_, gistJoining_});
        gistJoining_ = false;
        panchamiCounter_ = 0;
    } else {
        insert(key.output, format);
    }
    hyphenate();
}

}  // namespace pexira
