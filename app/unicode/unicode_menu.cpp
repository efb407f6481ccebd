#include "app/unicode/unicode_menu.h"

#include <QLabel>

#include <memory>

#include "app/documents/document_commands.h"
#include "app/editor_widget.h"
#include "app/feature_host.h"
#include "app/status_fields.h"
#include "app/unicode/unicode_commands.h"
#include "app/unicode/unicode_typing.h"
#include "settings/settings_catalogue.h"

namespace pexira {

void bindUnicodeCommands(FeatureHost& host) {
    auto unicodeSettings = [&host] {
        using namespace settings;
        const TypingFonts& fonts = host.engine().fonts();
        return UnicodeCommandSettings{readBool(host.settings(), keys::OpenHTML),
                                      read(host.settings(), keys::UnicodeFont),
                                      CharFormat{fonts.malayalam.name, fonts.malayalam.pointSize},
                                      CharFormat{u"Arial", fonts.english.pointSize}};
    };
    // Edit > Paste and Ctrl+V take Unicode Malayalam through the same conversion.
    host.documents().setUnicodeConverter([unicodeSettings](std::u16string_view unicode) {
        SilentProgress quiet;
        return convertFromUnicode(unicode, unicodeSettings(), quiet).text;
    });
    // So does Unicode Malayalam typed in Malayalam mode.
    host.editorWidget().setUnicodeTyping(
        [&host, unicodeSettings, typing = std::make_shared<UnicodeTyping>()](std::u16string_view unicode) {
            const std::size_t dropped = typing->type(host.editor(), unicode, unicodeSettings());
            host.document().markChanged();
            if (dropped > 0) {
                host.statusFields().status->setText(
                    dropped == 1 ? QStringLiteral("1 character could not be typed.")
                                 : QStringLiteral("%1 characters could not be typed.").arg(qulonglong(dropped)));
            }
        });
    for (const bool atomic : {false, true}) {
        host.bind(atomic ? "copyUnicodeAtomic" : "copyUnicode", [&host, unicodeSettings, atomic] {
            host.runLongCommand([&] {
                if (copyAsUnicode(host.editor(), host.progress(), host.dialogs(), unicodeSettings(), atomic)) {
                    host.document().markChanged();
                }
            });
        });
    }
    host.bind("pasteUnicode", [&host, unicodeSettings] {
        host.runLongCommand([&] {
            host.document().markChanged();
            pasteFromUnicode(host.editor(), host.progress(), unicodeSettings());
        });
    });
    host.bind("pasteUtf8", [&host, unicodeSettings] {
        host.runLongCommand([&] {
            host.document().markChanged();
            pasteFromUtf8(host.editor(), host.progress(), unicodeSettings());
        });
    });
}

}  // namespace pexira
