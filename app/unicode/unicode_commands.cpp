#include "app/unicode/unicode_commands.h"

#include "app/dialogs.h"
#include "app/documents/document_clipboard.h"
#include "app/unicode/unicode_clipboard.h"
#include "unicode/ml_to_unicode.h"
#include "unicode/unicode_page.h"
#include "unicode/unicode_to_ml.h"

namespace pexira {

bool copyAsUnicode(Editor& editor, Progress& progress, Dialogs& dialogs, const UnicodeCommandSettings& settings,
                   bool atomicChillu) {
    ProgressScope scope(progress, u"Please wait... Converting to Unicode");
    RichText document = editor.richText();
    bool changed = false;
    std::optional<RichText> tidied;
    if (convertsWholeDocument(editor.selectionLength()) && &viramasTidied(document, tidied) != &document) {
        document = std::move(*tidied);
        editor.setRichText(document);
        changed = true;
    }
    const std::optional<std::u16string> text = convertMlToUnicode(
        document, editor.selectionStart(), editor.selectionLength(), MlToUnicodeOptions{atomicChillu}, progress);
    if (!text) return changed;
    if (settings.openHtml) {
        const OpenPageResult page =
            openHtmlPage(QByteArray::fromStdString(unicodeHtmlPage(*text, settings.unicodeFont.toStdU16String())));
        if (!page.ok) dialogs.warning(QStringLiteral("Pexira!"), page.error);
    } else {
        writeClipboardUnicode(*text);
        scope.setMessage(u"Converted to Unicode! Paste the\r\nconverted text wherever you want!");
    }
    return changed;
}

UnicodeToMlResult convertFromUnicode(std::u16string_view unicode, const UnicodeCommandSettings& settings,
                                     Progress& progress) {
    return convertUnicodeToMl(unicode, UnicodeToMlOptions{settings.malayalam, settings.english}, progress);
}

void pasteFromUnicode(Editor& editor, Progress& progress, const UnicodeCommandSettings& settings) {
    ProgressScope scope(progress, u"Please wait... Converting from Unicode.");
    const UnicodeToMlResult result = convertFromUnicode(readClipboardUnicode(), settings, progress);
    UndoStep step(editor);
    editor.setSelectedRichText(result.text);
}

void pasteFromUtf8(Editor& editor, Progress& progress, const UnicodeCommandSettings& settings) {
    ProgressScope scope(progress, u"Please wait... Converting from Unicode.");
    // The clipboard's 8-bit text, NULs kept: the decoding ends at the first one.
    const std::u16string unicode = decodeUtf8Text(clipboard::eightBitOf(clipboard::text())).value_or(std::u16string());
    const UnicodeToMlResult result =
        convertUnicodeToMl(unicode, UnicodeToMlOptions{settings.malayalam, settings.english}, progress);
    UndoStep step(editor);
    editor.insertAtCaret(result.text.text(), settings.malayalam);
}

}  // namespace pexira
