#include "app/export/export_menu.h"

#include "app/feature_host.h"
#include "settings/settings_catalogue.h"

namespace pexira {

void bindExportCommands(FeatureHost& host, PageOpener openPage) {
    for (const CopyToMember& member : copyToMembers()) {
        host.bind(member.id, [&host, &member, openPage] {
            host.runLongCommand([&] {
                const TypingFonts& fonts = host.engine().fonts();
                const CopyToSettings settings{settings::readBool(host.settings(), settings::keys::OpenHTML),
                                              CharFormat{fonts.malayalam.name, fonts.malayalam.pointSize}};
                if (copyToFontCommand(host.editor(), host.progress(), host.dialogs(), member, settings,
                                      openPage)) {
                    host.document().markChanged();
                }
            });
        });
    }
    host.bind("editCorrectChandrakala", [&host] {
        host.runLongCommand([&] {
            if (correctChandrakalaCommand(host.editor())) host.document().markChanged();
        });
    });
}

}  // namespace pexira
