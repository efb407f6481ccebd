#include "app/startup.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMessageBox>
#include <cstdio>
#include <QTimer>

#include "app/documents/document_commands.h"
#include "app/main_window.h"
#include "settings/program_folder.h"
#include "settings/qsettings_store.h"
#include "settings/settings_catalogue.h"
#include "app/single_instance.h"
#include "app/splash_window.h"

namespace pexira {
namespace {

// The document path of the command line: the arguments left after Qt's own
// options, joined by spaces, without double quotes.
QString commandLineDocument() {
    return QCoreApplication::arguments().mid(1).join(QLatin1Char(' ')).remove(QLatin1Char('"')).trimmed();
}

}  // namespace

int runProgram(QApplication& app) {
    QSettingsStore settings;

    auto* splash = new SplashWindow;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();

    // The display font ships with the program; without it Malayalam text
    // cannot be shown at all.
    const QString font = displayFontFile();
    if (font.isEmpty() || QFontDatabase::addApplicationFont(font) < 0) {
        // Said on standard error too, for whoever started the program from a terminal.
        const QString why = font.isEmpty() ? QStringLiteral("the display font %1 is missing (looked in %2)")
                                                 .arg(QLatin1String(kDisplayFontFile),
                                                      displayFontFolders().join(QStringLiteral(", ")))
                                           : QStringLiteral("the display font %1 cannot be loaded").arg(font);
        std::fprintf(stderr, "pexira: %s\n", qUtf8Printable(why));
        splash->dismiss();
        QMessageBox::warning(nullptr, QStringLiteral("Terminating"),
                             QStringLiteral("One important file is missing!\r\n"
                                            "Please reinstall Pexira! or ask your system administrator\r\n"
                                            "for technical support."));
        return 1;
    }

    const QString document = commandLineDocument();
    SingleInstance instance;
    if (document.isEmpty() && settings::singleInstanceOnly(settings) && instance.anotherIsRunning()) {
        splash->dismiss();
        return 0;
    }

    MainWindow window(settings);
    window.load();
    window.rotateBackups();
    instance.listen();
    QObject::connect(&instance, &SingleInstance::activationRequested, &window, [&window] {
        window.showNormal();
        window.raise();
        window.activateWindow();
    });

    const QString documentPath = document.isEmpty() ? QString() : QFileInfo(document).absoluteFilePath();
    QObject::connect(splash, &SplashWindow::dismissed, &window,
                     [&window, documentPath] { showMainWindow(window, documentPath); });
    return app.exec();
}

void showMainWindow(MainWindow& window, const QString& document) {
    window.show();
    window.activateWindow();
    // Once the window is on screen: the busy state and any message show over
    // it. A backup left by a crash is offered when no document was asked for;
    // otherwise it waits for such a start.
    QTimer::singleShot(0, &window, [&window, document] {
        if (document.isEmpty()) {
            window.documents().offerRecovery();
        } else {
            window.openCommandLineDocument(document);
        }
    });
}

}  // namespace pexira
