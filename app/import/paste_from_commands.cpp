/*
 * Binds a "paste<entry>" command to a main window for each import member that is available. Each
 * command gathers the clipboard by the member's route: eight-bit text always, plus rich text or
 * raw Unicode text only when the route needs it. It then converts that content through pasteFrom
 * inside the window's long-command wrapper, using the Malayalam and English fonts from the
 * settings.
 */
#include "app/import/paste_from_commands.h"

#include <string>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "app/documents/document_clipboard.h"
#include "app/main_window.h"
#include "settings/settings_catalogue.h"
#include "import/paste_from.h"

namespace pexira {
namespace {

// The clipboard's Unicode text as it is; the members cut it at its first NUL.
std::u16string clipboardUnicodeText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // With no clipboard data or no text, an empty string is returned rather than reading through a
    // null pointer.
    if (!data || !data->hasText()) return {};
    return data->text().toStdU16String();
}

}  // namespace

void runPasteFrom(MainWindow& window, const import::Member& member) {
    window.runLongCommand([&] {
        using namespace settings;
        import::ClipboardContent content;
        content.eightBitText = clipboard::plainText();
        if (member.route == import::Route::RichText) content.richText = clipboard::richText();
        if (member.route == import::Route::Unicode) content.unicodeText = clipboardUnicodeText();
        const CharFormat malayalam{read(window.settings(), keys::Font).toStdU16String(),
                                   readNumber(window.settings(), keys::FontSize)};
        // Escape stops only PML and Panchami; the others convert the whole text.
        import::PasteOptions options{malayalam, false, read(window.settings(), keys::FontE).toStdU16String()};
        import::pasteFrom(window.editor(), member, content, options, window.progress());
        // The document is marked modified unconditionally, even when the clipboard held nothing to
        // convert.
        window.document().markChanged();
    });
}

void bindPasteFromCommands(MainWindow& window) {
    for (const import::Member& member : import::members()) {
        if (!member.available()) continue;
        // For example, entry 6 is bound as "paste6". The binding keeps a reference to the member,
        // so the member list must stay alive as long as the window's bindings.
        window.bind("paste" + std::to_string(member.entry),
                    [&window, &member] { runPasteFrom(window, member); });
    }
}

}  // namespace pexira
