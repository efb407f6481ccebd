#include "cli/print_command.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QString>

#include <cstdio>

#include "settings/program_folder.h"
#include "settings/settings_catalogue.h"
#include "cli/formats.h"
#include "cli/options.h"
#include "cli/read_input.h"
#include "cli/terminal_progress.h"
#include "print/print_document.h"
#include "richtext/document_file.h"

namespace pexira::cli {
namespace {

// A refusal with its own message on standard error and an exit status.
struct Refusal {
    const char* message;
    int status;
};

bool onOff(const Options& options, const char* name, bool fallback) {
    const std::optional<std::string> value = options.value(name);
    if (!value) return fallback;
    if (*value == "on") return true;
    if (*value == "off") return false;
    throw UsageError(std::string(name) + " takes on or off, not \"" + *value + "\"");
}

// Each margin as the dialog's boxes take it: only full stops, slashes and
// digits, a value from 1 to 15.
print::Margins margins(const std::optional<std::string>& text) {
    print::Margins m;
    if (!text) return m;
    const QStringList parts = QString::fromStdString(*text).split(QLatin1Char(','));
    if (parts.size() != 4) throw UsageError("--margins takes four values: L,R,T,B");
    double values[4];
    for (int i = 0; i < 4; ++i) {
        bool typeable = !parts[i].isEmpty();
        for (QChar c : parts[i]) typeable = typeable && c.unicode() >= 46 && c.unicode() <= 57;
        values[i] = print::marginValue(parts[i]);
        if (!typeable || !print::marginAccepted(values[i])) throw Refusal{"Invalid margin!", 2};
    }
    m.left = values[0];
    m.right = values[1];
    m.top = values[2];
    m.bottom = values[3];
    return m;
}

// What a fresh installation would print with: the catalogue's defaults.
print::PrintJob defaultJob() {
    using namespace settings;
    print::PrintJob job;
    job.extraSpace = leadingNumber(defaultValue(keys::ExtraSpace)) == 1;
    job.fixedSize = defaultValue(keys::PrintFont) == QLatin1String("True");
    job.header = defaultValue(keys::PrintInfo) == QLatin1String("True");
    return job;
}

int print(const std::vector<std::string>& args) {
    const Options options(args, {"--pdf", "--from", "--margins", "--extra-space", "--fixed-size", "--header"},
                          {"--landscape"});
    const std::optional<std::string> pdf = options.value("--pdf");
    if (!pdf || pdf->empty()) throw UsageError("missing --pdf OUT.pdf");
    if (options.positionals().size() > 1) throw UsageError("give at most one input file");
    const std::string fromName = options.value("--from").value_or("rtf");
    const Format* from = findFormat(fromName);
    if (!from) throw UsageError("unknown format \"" + fromName + "\" (see pexira-cli formats)");
    if (!from->read) throw UsageError("format \"" + fromName + "\" cannot be read");

    print::PrintJob job = defaultJob();
    job.margins = margins(options.value("--margins"));
    job.landscape = options.flag("--landscape");
    job.extraSpace = onOff(options, "--extra-space", job.extraSpace);
    job.fixedSize = onOff(options, "--fixed-size", job.fixedSize);
    job.header = onOff(options, "--header", job.header);
    if (!print::leavesRoom(print::textArea(print::a4Points(job.landscape), job.margins))) {
        throw Refusal{"The margins leave no room for the text!", 2};
    }

    // One busy state from the first read to the finished file, so a Ctrl+C
    // at any point of the command stops it.
    TerminalProgress progress;
    ProgressScope whole(progress, u"Printing");

    // Fonts and the PDF writer need a GUI application, never a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "pexira-cli";
    static char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    // PEXIRA_DATA_FROM_HELPER: the installed data folder seen from the folder
    // this program is installed in.
    const QString font = displayFontFile(QStringLiteral(PEXIRA_DATA_FROM_HELPER));
    if (font.isEmpty() || QFontDatabase::addApplicationFont(font) < 0) {
        throw InputError(std::string("the display font ") + kDisplayFontFile + " is missing (looked in " +
                         displayFontFolders(QStringLiteral(PEXIRA_DATA_FROM_HELPER)).join(QStringLiteral(", ")).toStdString() + ")");
    }

    const std::vector<std::string>& in = options.positionals();
    if (!in.empty() && in[0] != "-") job.documentPath = QFileInfo(QString::fromStdString(in[0])).absoluteFilePath();
    job.time = QDateTime::currentDateTime();

    const RichText document = from->read(readInput(in, progress), defaultConvertOptions(), progress);
    TerminalProgress::testStep("read");
    progress.check();
    const print::PrintResult result = print::printToPdf(document, QString::fromStdString(*pdf), job, progress);
    switch (result.status) {
        case print::PrintResult::Status::Printed: return 0;
        case print::PrintResult::Status::Empty: throw Refusal{"Nothing to print!", 1};
        case print::PrintResult::Status::NoRoom: throw Refusal{"The margins leave no room for the text!", 2};
        case print::PrintResult::Status::Cancelled: throw Cancelled();
        case print::PrintResult::Status::Failed: break;
    }
    throw InputError(result.error.toStdString());
}

}  // namespace

int runPrint(const std::vector<std::string>& args) {
    try {
        return print(args);
    } catch (const Refusal& refusal) {
        std::fprintf(stderr, "%s\n", refusal.message);
        return refusal.status;
    }
}

}  // namespace pexira::cli
