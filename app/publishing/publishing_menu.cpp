#include "app/publishing/publishing_menu.h"

#include <QFileInfo>

#include <memory>

#include "app/documents/document_commands.h"
#include "app/import/progress_window.h"
#include "app/feature_host.h"
#include "app/publishing/publishing_commands.h"
#include "settings/settings_catalogue.h"

namespace pexira {
namespace {

using namespace publishing;
namespace keys = settings::keys;

std::u16string setting(FeatureHost& host, const settings::Setting& key) {
    return settings::read(host.settings(), key).toStdU16String();
}

MonoExportSettings monoSettings(FeatureHost& host) {
    MonoExportSettings s;
    s.exportType = settings::read(host.settings(), keys::ExportType);
    s.exportFile = settings::read(host.settings(), keys::ExportFileMonoExport);
    s.folder = QFileInfo(settings::monoExportFileDefault()).absolutePath();
    s.fonts = XtgFonts{setting(host, keys::MonoFont), setting(host, keys::MonoSize),
                       setting(host, keys::EnglishFont), setting(host, keys::EnglishSize)};
    return s;
}

TaggedExportSettings taggedSettings(FeatureHost& host) {
    TaggedExportSettings s;
    s.defaultExport = settings::read(host.settings(), keys::DefaultExport);
    s.fml = FmlTagFonts{setting(host, keys::FMLMFont), setting(host, keys::FMLMSize),
                        setting(host, keys::FMLEFont)};
    s.mbi = MbiTagFonts{setting(host, keys::MbiMFont), setting(host, keys::MbiMSize),
                        setting(host, keys::MbiEFont), setting(host, keys::MbiESize)};
    return s;
}

CharFormat malayalamFont(FeatureHost& host) {
    const TypingFonts& fonts = host.engine().fonts();
    return CharFormat{fonts.malayalam.name, fonts.malayalam.pointSize};
}

// What the entries keep from one run to the next within the window's life.
struct Remembered {
    int exportFilter = 0;
    XtgFontKind importKind = XtgFontKind::Malayalam;
};

}  // namespace

void copyMonoSelectionOf(FeatureHost& host) { copyMonoSelection(host.editor(), host.dialogs()); }

void bindPublishingCommands(FeatureHost& host) {
    auto remembered = std::make_shared<Remembered>();
    const ProgressWindowRun inProgressWindow = [&host](const std::function<void()>& work) {
        ProgressWindow::run(&host.windowWidget(), work);
    };
    host.documents().setMonoPaster([&host, inProgressWindow](Editor& editor, Progress& progress) {
        insertMono(editor, progress, PasteMode::Mono, malayalamFont(host), inProgressWindow);
    });
    auto changing = [&host](auto command) {
        return [&host, command] {
            host.runLongCommand([&] {
                if (command()) host.document().markChanged();
            });
        };
    };
    host.bind("copyMono", changing([&host] {
        return exportMonoCommand(host.editor(), host.progress(), host.dialogs(), monoSettings(host));
    }));
    host.bind("copyMbi", changing([&host] { return copyMbiCommand(host.editor(), host.progress()); }));
    host.bind("copyFml", changing([&host] { return copyFmlCommand(host.editor(), host.progress()); }));
    host.bind("fileExport", changing([&host, remembered] {
        return exportTaggedCommand(host.editor(), host.progress(), host.dialogs(), taggedSettings(host),
                                   remembered->exportFilter);
    }));
    host.bind("pasteMono", changing([&host, inProgressWindow] {
        return pasteMonoCommand(host.editor(), host.progress(), PasteMode::Mono, malayalamFont(host),
                                inProgressWindow);
    }));
    host.bind("pasteMbi", changing([&host] {
        return pasteMonoCommand(host.editor(), host.progress(), PasteMode::Mbi, malayalamFont(host), {});
    }));
    host.bind("pasteFml", changing([&host] { return pasteFmlCommand(host.editor(), host.progress()); }));
    host.bind("fileImport", changing([&host, remembered] {
        host.documents().setMonoPasteFlag(false);
        const ImportSettings s{settings::read(host.settings(), keys::Import),
                               CharFormat{setting(host, keys::Font),
                                          settings::readNumber(host.settings(), keys::FontSize)},
                               setting(host, keys::FontE)};
        QString type;
        const bool imported = importCommand(host.editor(), host.progress(), host.dialogs(),
                                            remembered->importKind, s, type);
        if (imported) settings::write(host.settings(), keys::Import, type);
        return imported;
    }));
}

}  // namespace pexira
