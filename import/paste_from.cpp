#include "import/paste_from.h"

#include "import/corrections.h"
#include "import/scan.h"
#include "richtext/rtf.h"

namespace pexira::import {

Codes codesOfEightBitText(std::u16string_view text) {
    Codes codes;
    codes.reserve(text.size());
    for (char16_t c : text) {
        if (c == u'\0') continue;
        const int code = codeOfChar(c);
        codes += char16_t(code >= 0 ? code : '?');
    }
    return codes;
}

Codes codesOfBytes(std::string_view bytes) {
    Codes codes;
    codes.reserve(bytes.size());
    for (char b : bytes) {
        if (b != '\0') codes += char16_t(static_cast<unsigned char>(b));
    }
    return codes;
}

RichText formattedText(MlTextView codes, const CharFormat& format) { return RichText::plain(codes, format); }

namespace {

MlText textOfCodes(CodesView codes) {
    MlText text;
    text.reserve(codes.size());
    for (char16_t c : codes) text += c <= 0xFF ? charOfCode(std::uint8_t(c)) : c;
    return text;
}

RichText convertWhole(const Member& member, const ClipboardContent& content, const CharFormat& format) {
    if (member.conversion == Conversion::TextReplacements) {
        const std::vector<ReplacementRow> steps = readReplacements(member.replacements());
        return formattedText(replaceInText(textOfCodes(codesOfEightBitText(content.eightBitText)), steps), format);
    }
    if (content.richText) return readRtf(*content.richText, format);
    return formattedText(textOfCodes(codesOfEightBitText(content.eightBitText)), format);
}

}  // namespace

std::optional<RichText> convertClipboard(const Member& member, const ClipboardContent& content,
                                         const CharFormat& format, const PasteOptions& options, Progress& progress) {
    if (member.conversion != Conversion::Lookup) {
        RichText converted = convertWhole(member, content, format);
        if (options.stopOnCancel && progress.cancelled()) return std::nullopt;
        return converted;
    }
    const Codes codes = codesOfEightBitText(content.eightBitText);
    const std::optional<MlText> text = scanCodes(lookupOf(*member.lookup), codes,
                                                 ScanOptions{member.lookAhead, member.countPrefix, options.stopOnCancel},
                                                 progress);
    if (!text) return std::nullopt;
    return formattedText(*text, format);
}

void writeBack(Editor& editor, const RichText& after, const TextRange& changed) {
    const std::size_t unchangedAfter = after.size() - changed.end();
    const std::size_t oldLength = editor.length() - unchangedAfter - changed.start;
    editor.replaceRange(changed.start, oldLength, after.slice(changed.start, changed.length));
}

bool pasteFrom(Editor& editor, const Member& member, const ClipboardContent& content, const PasteOptions& options,
               Progress& progress) {
    ProgressScope scope(progress, member.busyText);
    const std::size_t selStart = editor.selectionStart();
    const std::size_t selLength = editor.selectionLength();
    CharFormat format = selLength > 0 ? editor.formatAt(selStart) : editor.insertionFormat();
    FormatChange malayalamFont;
    if (member.malayalamFontFirst) {
        malayalamFont.fontName = options.malayalam.fontName;
        malayalamFont.pointSize = options.malayalam.pointSize;
        malayalamFont.applyTo(format);
    }
    const std::optional<RichText> converted = convertClipboard(member, content, format, options, progress);
    if (!converted) return false;

    UndoStep step(editor);
    if (member.malayalamFontFirst) {
        if (selLength > 0) {
            editor.applyFormat(selStart, selLength, malayalamFont);
        } else {
            editor.changeInsertionFormat(malayalamFont);
        }
    }
    TextRange inserted{member.keepsSelection ? selStart + selLength : selStart, converted->size()};
    if (!converted->empty()) {
        editor.replaceRange(inserted.start, member.keepsSelection ? 0 : selLength, *converted);
    }

    std::optional<std::vector<ReplacementRow>> steps;
    if (member.corrections) {
        steps.emplace(correctionSteps().begin(), correctionSteps().end());
    } else if (member.conversion == Conversion::DocumentReplacements) {
        steps = readReplacements(member.replacements());
    }
    if (steps) {
        RichText document = editor.richText();
        if (const std::optional<TextRange> changed = replaceInDocument(document, *steps, inserted)) {
            writeBack(editor, document, *changed);
        }
    }
    editor.setSelection(editor.length(), 0);
    return true;
}

}  // namespace pexira::import
