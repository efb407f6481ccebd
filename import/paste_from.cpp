/*
 * Turns the clipboard's content into source codes by the member's route, runs them through
 * convertSource with the paste's options, and applies the result to an editor. pasteFrom is the
 * editor-side path. It sets the format and calls convertClipboard, then inserts the text. Last, it
 * rehyphenates or runs replacements over the document and hands the changed range to writeBack.
 */
#include "import/paste_from.h"

#include <algorithm>
#include <span>

#include "hyphenation/hyphenation_passes.h"
#include "import/corrections.h"

namespace pexira::import {

Codes codesOfEightBitText(std::u16string_view text) {
    Codes codes(text.size(), u'\0');
    char16_t* w = codes.data();
    for (char16_t c : text) {
        // Most characters are their own byte; only U+0080-U+009F and the
        // characters above U+00FF are looked up.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            *w = c;
            // A NUL is written but w stays put, so the next character overwrites it and the final
            // resize drops it. w never runs past the buffer, since each character writes at most
            // one code.
            w += c != u'\0';
            continue;
        }
        // A negative result from codeOfChar means the character has no byte, and it becomes "?".
        const int code = codeOfChar(c);
        *w++ = char16_t(code >= 0 ? code : '?');
    }
    codes.resize(std::size_t(w - codes.data()));
    return codes;
}

Codes codesOfBytes(std::string_view bytes) {
    Codes codes;
    codes.reserve(bytes.size());
    for (char b : bytes) {
        // The cast through unsigned char keeps byte 0xE9 as code 0x00E9 instead of a sign-extended
        // 0xFFE9.
        if (b != '\0') codes += char16_t(static_cast<unsigned char>(b));
    }
    return codes;
}

Codes codesOfUnicodeText(std::u16string_view text) {
    // With no NUL, find gives npos and the min keeps the whole text.
    return Codes(text.substr(0, std::min(text.find(u'\0'), text.size())));
}

RichText formattedText(MlTextView codes, const CharFormat& format) { return RichText::plain(codes, format); }

namespace {

Codes sourceCodes(const Member& member, const ClipboardContent& content) {
    // RichText members read the 8-bit text here too; the rich text travels separately on the
    // SourceText.
    return member.route == Route::Unicode ? codesOfUnicodeText(content.unicodeText)
                                          : codesOfEightBitText(content.eightBitText);
}

}  // namespace

Converted convertClipboard(const Member& member, const ClipboardContent& content, const CharFormat& format,
                           const PasteOptions& options, Progress& progress) {
    SourceText source = SourceText::inOneFormat(sourceCodes(member, content), format);
    source.richText = content.richText;
    SourceOptions sourceOptions;
    sourceOptions.stopOnCancel = options.stopOnCancel;
    sourceOptions.replacements = ReplacementsOn::PlainText;
    sourceOptions.malayalam.fontName = options.malayalam.fontName;
    sourceOptions.malayalam.pointSize = options.malayalam.pointSize;
    sourceOptions.englishFont = options.englishFont;
    return convertSource(member, source, sourceOptions, progress);
}

void writeBack(Editor& editor, const RichText& after, const TextRange& changed) {
    // Only the part inside `changed` is sent, and the untouched tail is taken to have the same
    // length in both texts. Example: editor length 100, after 104, changed {10, 8}: unchangedAfter
    // = 104 - 18 = 86 and oldLength = 100 - 86 - 10 = 4, so 4 codes at 10 become the 8 of after.
    const std::size_t unchangedAfter = after.size() - changed.end();
    const std::size_t oldLength = editor.length() - unchangedAfter - changed.start;
    editor.replaceRange(changed.start, oldLength, after.slice(changed.start, changed.length));
}

bool pasteFrom(Editor& editor, const Member& member, const ClipboardContent& content, const PasteOptions& options,
               Progress& progress) {
    ProgressScope scope(progress, member.busyText);
    const std::size_t selStart = editor.selectionStart();
    const std::size_t selLength = editor.selectionLength();
    // The converted text takes the format at the selection's start, or else the caret's insertion
    // format. Where the member asks, the Malayalam font is put on it before the conversion.
    CharFormat format = selLength > 0 ? editor.formatAt(selStart) : editor.insertionFormat();
    FormatChange malayalamFont;
    if (member.malayalamFontFirst) {
        malayalamFont.fontName = options.malayalam.fontName;
        malayalamFont.pointSize = options.malayalam.pointSize;
        malayalamFont.applyTo(format);
    }
    const Converted converted = convertClipboard(member, content, format, options, progress);
    // Returns before UndoStep and before any edit, so a cancel leaves the editor untouched unless
    // the member keeps partial output.
    if (converted.cancelled && !member.keepsPartial) return false;

    UndoStep step(editor);
    if (member.malayalamFontFirst) {
        if (selLength > 0) {
            editor.applyFormat(selStart, selLength, malayalamFont);
        } else {
            editor.changeInsertionFormat(malayalamFont);
        }
    }
    // A member that keeps the selection inserts right after it and replaces nothing. Otherwise the
    // text goes in at the selection's start, in place of the selection.
    TextRange inserted{member.keepsSelection ? selStart + selLength : selStart, converted.text.size()};
    if (!converted.text.empty()) {
        editor.replaceRange(inserted.start, member.keepsSelection ? 0 : selLength, converted.text);
    }
    // A partial result stays inserted but is neither rehyphenated nor run through replacements.
    if (converted.cancelled) {
        editor.setSelection(editor.length(), 0);
        return false;
    }
    if (member.rehyphenates) {
        const HyphenationResult marked = Rehyphenate(editor.richText(), progress);
        // The whole document is replaced only when rehyphenation changed something.
        if (marked.changes > 0) editor.replaceRange(0, editor.length(), marked.text);
    }

    // Corrections take the place of the member's own document steps. `inserted` goes in by
    // reference: replaceInDocument moves it with each step, and any code inside it may be replaced
    // whatever its font.
    const std::span<const ReplacementRow> steps = member.corrections ? correctionSteps() : converted.documentSteps;
    if (!steps.empty()) {
        RichText document = editor.richText();
        if (const std::optional<TextRange> changed = replaceInDocument(document, steps, inserted)) {
            writeBack(editor, document, *changed);
        }
    }
    editor.setSelection(editor.length(), 0);
    return true;
}

}  // namespace pexira::import
