#include "app/import/import_menu.h"

#include <string>

#include "app/documents/document_clipboard.h"
#include "app/feature_host.h"
#include "settings/settings_catalogue.h"
#include "import/paste_from.h"

namespace pexira {

void runPasteFrom(FeatureHost& host, const import::Member& member) {
    host.runLongCommand([&] {
        using namespace settings;
        import::ClipboardContent content;
        content.eightBitText = clipboard::plainText();
        if (member.route == import::Route::RichText) content.richText = clipboard::richText();
        // The Unicode text as it is: the members cut it at its first NUL.
        if (member.route == import::Route::Unicode) content.unicodeText = clipboard::text();
        const CharFormat malayalam{read(host.settings(), keys::Font).toStdU16String(),
                                   readNumber(host.settings(), keys::FontSize)};
        // Escape stops only PML and Panchami; the others convert the whole text.
        import::PasteOptions options{malayalam, false, read(host.settings(), keys::FontE).toStdU16String()};
        import::pasteFrom(host.editor(), member, content, options, host.progress());
        host.document().markChanged();
    });
}

void bindPasteFromCommands(FeatureHost& host) {
    for (const import::Member& member : import::members()) {
        if (!member.available()) continue;
        host.bind("paste" + std::to_string(member.entry),
                    [&host, &member] { runPasteFrom(host, member); });
    }
}

}  // namespace pexira
