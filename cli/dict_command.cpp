#include "cli/dict_command.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>

#include <cstdio>
#include <memory>
#include <optional>

#include "cli/options.h"
#include "dictionary/dictionary_database.h"
#include "dictionary/dictionary_file.h"
#include "dictionary/meaning_text.h"
#include "dictionary/word_list.h"
#include "dictionary/word_list_import.h"
#include "text/mltext.h"
#include "text/utf8.h"

namespace pexira::cli {
namespace {

// The folder of the program and Qt's plugins (the SQLite driver) need an
// application object; one is made for the command unless one exists.
std::unique_ptr<QCoreApplication> applicationForCommand() {
    if (QCoreApplication::instance()) return nullptr;
    static int argc = 1;
    static char name[] = "pexira-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QCoreApplication>(argc, argv);
}

QString fromLocal(const std::string& s) { return QString::fromLocal8Bit(s.data(), qsizetype(s.size())); }

void writeOut(const std::string& bytes) { std::fwrite(bytes.data(), 1, bytes.size(), stdout); }

// Whether the command is "dict import": the first argument that is neither
// an option nor an option's value is "import", before any "--".
bool isImport(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--") return false;
        if (a == "--db" || a == "--to") {
            ++i;
            continue;
        }
        if (a.size() > 1 && a[0] == '-') continue;
        return a == "import";
    }
    return false;
}

std::string databasePath(const Options& options) {
    if (const std::optional<std::string> db = options.value("--db")) return *db;
    return dictionaryFile();
}

int runImport(const std::vector<std::string>& args) {
    const Options options(args, {"--db"}, {});
    if (options.positionals().size() != 2) throw UsageError("dict import takes one word list");
    const std::string& listName = options.positionals()[1];
    const auto app = applicationForCommand();
    QFile list(fromLocal(listName));
    if (!list.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "pexira-cli: cannot read %s\n", listName.c_str());
        return 1;
    }
    const QByteArray bytes = list.readAll();
    auto parsed = parseWordList(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (const auto* error = std::get_if<WordListError>(&parsed)) {
        std::fprintf(stderr, "%s:%d: %s\n", listName.c_str(), error->line, error->reason.c_str());
        return 1;
    }
    const std::string path = databasePath(options);
    try {
        const ImportCounts counts = importWordList(path, std::get<std::vector<WordListEntry>>(parsed));
        std::fprintf(stderr, "%d words, %d meanings added\n", counts.words, counts.meanings);
        return 0;
    } catch (const ImportFailure& e) {
        std::fprintf(stderr, "pexira-cli: %s\n", e.what());
        return 1;
    }
}

int runLook(const std::vector<std::string>& args) {
    const Options options(args, {"--db", "--to"}, {});
    if (options.positionals().size() != 1) throw UsageError("dict takes one word");
    const std::string to = options.value("--to").value_or("mltt");
    if (to != "mltt" && to != "unicode") throw UsageError("--to takes mltt or unicode");
    const auto app = applicationForCommand();
    const std::string path = databasePath(options);
    DictionaryDatabase database(path);
    if (!database.isOpen()) {
        std::fprintf(stderr, "The dictionary file could not be opened: %s\n", path.c_str());
        return 1;
    }
    const std::optional<LookResult> result = database.look(fromLocal(options.positionals()[0]).toStdU16String());
    if (!result) {
        std::fprintf(stderr, "The dictionary file could not be read: %s\n", path.c_str());
        return 1;
    }
    if (result->entries == 0) {
        std::fputs("Word not found!\n", stderr);
        return 3;
    }
    for (const MlText& meaning : result->meanings) {
        writeOut(to == "unicode" ? encodeUtf8(meaningUnicode(meaning)) + "\n" : bytesOfText(meaning) + "\r\n");
    }
    return 0;
}

}  // namespace

int runDict(const std::vector<std::string>& args) { return isImport(args) ? runImport(args) : runLook(args); }

}  // namespace pexira::cli
