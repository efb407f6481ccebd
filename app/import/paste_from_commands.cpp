#include "app/import/paste_from_commands.h"

#include <string>

#include "app/documents/document_clipboard.h"
#include "app/main_window.h"
#include "app/settings/settings_catalogue.h"
#include "import/paste_from.h"

namespace pexira {

void runPasteFrom(MainWindow& window, const import::Member& member) {
    window.runLongCommand([&] {
        using namespace settings;
        import::ClipboardContent content;
        content.eightBitText = clipboard::plainText();
        if (member.route == import::Route::RichText) content.richText = clipboard::richText();
        const CharFormat malayalam{read(window.settings(), keys::Font).toStdU16String(),
                                   readNumber(window.settings(), keys::FontSize)};
        // Escape does not stop these members: the whole text is converted.
        import::pasteFrom(window.editor(), member, content, import::PasteOptions{malayalam, false},
                          window.progress());
        window.document().markChanged();
    });
}

void bindPasteFromCommands(MainWindow& window) {
    for (const import::Member& member : import::members()) {
        if (!member.available()) continue;
        window.bind("paste" + std::to_string(member.entry),
                    [&window, &member] { runPasteFrom(window, member); });
    }
}

}  // namespace pexira
