#include "app/export/export_menu.h"

#include "app/main_window.h"
#include "settings/settings_catalogue.h"

namespace pexira {

void bindExportCommands(MainWindow& window, PageOpener openPage) {
    for (const CopyToMember& member : copyToMembers()) {
        window.bind(member.id, [&window, &member, openPage] {
            window.runLongCommand([&] {
                const TypingFonts& fonts = window.engine().fonts();
                const CopyToSettings settings{settings::readBool(window.settings(), settings::keys::OpenHTML),
                                              CharFormat{fonts.malayalam.name, fonts.malayalam.pointSize}};
                if (copyToFontCommand(window.editor(), window.progress(), window.dialogs(), member, settings,
                                      openPage)) {
                    window.document().markChanged();
                }
            });
        });
    }
    window.bind("editCorrectChandrakala", [&window] {
        window.runLongCommand([&] {
            if (correctChandrakalaCommand(window.editor())) window.document().markChanged();
        });
    });
}

}  // namespace pexira
