#include "app/publishing/publishing_menu.h"

#include <QFileInfo>

#include <memory>

#include "app/documents/document_commands.h"
#include "app/import/progress_window.h"
#include "app/main_window.h"
#include "app/publishing/publishing_commands.h"
#include "settings/settings_catalogue.h"

namespace pexira {
namespace {

using namespace publishing;
namespace keys = settings::keys;

std::u16string setting(const MainWindow& window, const settings::Setting& key) {
    return settings::read(const_cast<MainWindow&>(window).settings(), key).toStdU16String();
}

MonoExportSettings monoSettings(MainWindow& window) {
    MonoExportSettings s;
    s.exportType = settings::read(window.settings(), keys::ExportType);
    s.exportFile = settings::read(window.settings(), keys::ExportFileMonoExport);
    s.folder = QFileInfo(settings::monoExportFileDefault()).absolutePath();
    s.fonts = XtgFonts{setting(window, keys::MonoFont), setting(window, keys::MonoSize),
                       setting(window, keys::EnglishFont), setting(window, keys::EnglishSize)};
    return s;
}

TaggedExportSettings taggedSettings(MainWindow& window) {
    TaggedExportSettings s;
    s.defaultExport = settings::read(window.settings(), keys::DefaultExport);
    s.fml = FmlTagFonts{setting(window, keys::FMLMFont), setting(window, keys::FMLMSize),
                        setting(window, keys::FMLEFont)};
    s.mbi = MbiTagFonts{setting(window, keys::MbiMFont), setting(window, keys::MbiMSize),
                        setting(window, keys::MbiEFont), setting(window, keys::MbiESize)};
    return s;
}

CharFormat malayalamFont(MainWindow& window) {
    const TypingFonts& fonts = window.engine().fonts();
    return CharFormat{fonts.malayalam.name, fonts.malayalam.pointSize};
}

// What the entries keep from one run to the next within the window's life.
struct Remembered {
    int exportFilter = 0;
    XtgFontKind importKind = XtgFontKind::Malayalam;
};

}  // namespace

void copyMonoSelectionOf(MainWindow& window) { copyMonoSelection(window.editor(), window.dialogs()); }

void bindPublishingCommands(MainWindow& window) {
    auto remembered = std::make_shared<Remembered>();
    const ProgressWindowRun inProgressWindow = [&window](const std::function<void()>& work) {
        ProgressWindow::run(&window, work);
    };
    window.documents().setMonoPaster([&window, inProgressWindow](Editor& editor, Progress& progress) {
        insertMono(editor, progress, PasteMode::Mono, malayalamFont(window), inProgressWindow);
    });
    auto changing = [&window](auto command) {
        return [&window, command] {
            window.runLongCommand([&] {
                if (command()) window.document().markChanged();
            });
        };
    };
    window.bind("copyMono", changing([&window] {
        return exportMonoCommand(window.editor(), window.progress(), window.dialogs(), monoSettings(window));
    }));
    window.bind("copyMbi", changing([&window] { return copyMbiCommand(window.editor(), window.progress()); }));
    window.bind("copyFml", changing([&window] { return copyFmlCommand(window.editor(), window.progress()); }));
    window.bind("fileExport", changing([&window, remembered] {
        return exportTaggedCommand(window.editor(), window.progress(), window.dialogs(), taggedSettings(window),
                                   remembered->exportFilter);
    }));
    window.bind("pasteMono", changing([&window, inProgressWindow] {
        return pasteMonoCommand(window.editor(), window.progress(), PasteMode::Mono, malayalamFont(window),
                                inProgressWindow);
    }));
    window.bind("pasteMbi", changing([&window] {
        return pasteMonoCommand(window.editor(), window.progress(), PasteMode::Mbi, malayalamFont(window), {});
    }));
    window.bind("pasteFml", changing([&window] { return pasteFmlCommand(window.editor(), window.progress()); }));
    window.bind("fileImport", changing([&window, remembered] {
        window.documents().setMonoPasteFlag(false);
        const ImportSettings s{settings::read(window.settings(), keys::Import),
                               CharFormat{setting(window, keys::Font),
                                          settings::readNumber(window.settings(), keys::FontSize)},
                               setting(window, keys::FontE)};
        QString type;
        const bool imported = importCommand(window.editor(), window.progress(), window.dialogs(),
                                            remembered->importKind, s, type);
        if (imported) settings::write(window.settings(), keys::Import, type);
        return imported;
    }));
}

}  // namespace pexira
