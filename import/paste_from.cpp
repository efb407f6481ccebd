#include "import/paste_from.h"

#include <algorithm>
#include <utility>

#include "hyphenation/hyphenation_passes.h"
#include "import/corrections.h"
#include "import/pml.h"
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

Codes codesOfUnicodeText(std::u16string_view text) {
    return Codes(text.substr(0, std::min(text.find(u'\0'), text.size())));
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

// PonniB's key: the Windows-1252 byte of a character, a C1 control counting
// as the byte of its own value; -1 for a character without a byte.
int ponniBKey(char16_t c) { return c >= 0x80 && c <= 0x9F ? int(c) : codeOfChar(c); }

// Bytes from 0x80 on through the lookup in the Malayalam font, everything
// else kept as it is in the English font at the Malayalam size.
std::optional<RichText> convertPonniB(const Member& member, CodesView codes, const CharFormat& format,
                                      const CharFormat& english, const PasteOptions& options, Progress& progress) {
    const Lookup& lookup = lookupOf(*member.lookup);
    RichText out;
    MlText run;
    bool malayalamRun = true;
    const auto flush = [&] {
        if (!run.empty()) out.append(run, malayalamRun ? format : english);
        run.clear();
    };
    // The count text and cancel come from the scan over the keys.
    Codes keys;
    keys.reserve(codes.size());
    for (char16_t c : codes) {
        const int key = ponniBKey(c);
        keys += key >= 0x80 ? char16_t(key) : char16_t(0);
    }
    StatusCounter counter(member.countPrefix, codes.size(), progress);
    for (std::size_t pos = 0; pos < codes.size(); ++pos) {
        counter.at(pos);
        progress.setPosition(pos, codes.size());
        if (options.stopOnCancel && progress.cancelled()) return std::nullopt;
        const bool malayalam = keys[pos] != 0;
        if (malayalam != malayalamRun) {
            flush();
            malayalamRun = malayalam;
        }
        if (malayalam) {
            lookup.convertAt(keys, pos, 1, run);
        } else {
            run += codes[pos];
        }
    }
    flush();
    progress.setPosition(codes.size(), codes.size());
    return out;
}

// The Malayalam font and size, and the English font at the Malayalam size,
// on the format at the caret.
std::pair<CharFormat, CharFormat> fontsOfRuns(const CharFormat& format, const PasteOptions& options) {
    std::pair<CharFormat, CharFormat> fonts{format, format};
    fonts.first.fontName = options.malayalam.fontName;
    fonts.first.pointSize = options.malayalam.pointSize;
    fonts.second.fontName = options.englishFont;
    fonts.second.pointSize = options.malayalam.pointSize;
    return fonts;
}

Codes sourceCodes(const Member& member, const ClipboardContent& content) {
    return member.route == Route::Unicode ? codesOfUnicodeText(content.unicodeText)
                                          : codesOfEightBitText(content.eightBitText);
}

}  // namespace

Converted convertClipboard(const Member& member, const ClipboardContent& content, const CharFormat& format,
                           const PasteOptions& options, Progress& progress) {
    switch (member.conversion) {
    case Conversion::TextReplacements:
    case Conversion::DocumentReplacements: {
        RichText converted = convertWhole(member, content, format);
        if (options.stopOnCancel && progress.cancelled()) return Converted{{}, true};
        return Converted{std::move(converted), false};
    }
    case Conversion::PonniB: {
        const auto [malayalam, english] = fontsOfRuns(format, options);
        std::optional<RichText> text =
            convertPonniB(member, sourceCodes(member, content), malayalam, english, options, progress);
        if (!text) return Converted{{}, true};
        return Converted{std::move(*text), false};
    }
    case Conversion::Pml: {
        const auto [malayalam, english] = fontsOfRuns(format, options);
        PmlScanResult scan = scanPml(sourceCodes(member, content), member.pmlForm, malayalam, english, progress);
        return Converted{std::move(scan.text), scan.cancelled};
    }
    case Conversion::Lookup:
        break;
    }
    const std::optional<MlText> text =
        scanCodes(lookupOf(*member.lookup), sourceCodes(member, content),
                  ScanOptions{member.lookAhead, member.countPrefix, options.stopOnCancel}, progress);
    if (!text) return Converted{{}, true};
    return Converted{formattedText(*text, format), false};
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
    const Converted converted = convertClipboard(member, content, format, options, progress);
    if (converted.cancelled && !member.keepsPartial) return false;

    UndoStep step(editor);
    if (member.malayalamFontFirst) {
        if (selLength > 0) {
            editor.applyFormat(selStart, selLength, malayalamFont);
        } else {
            editor.changeInsertionFormat(malayalamFont);
        }
    }
    TextRange inserted{member.keepsSelection ? selStart + selLength : selStart, converted.text.size()};
    if (!converted.text.empty()) {
        editor.replaceRange(inserted.start, member.keepsSelection ? 0 : selLength, converted.text);
    }
    if (converted.cancelled) {
        editor.setSelection(editor.length(), 0);
        return false;
    }
    if (member.rehyphenates) {
        const HyphenationResult marked = Rehyphenate(editor.richText(), progress);
        if (marked.changes > 0) editor.replaceRange(0, editor.length(), marked.text);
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
