#include "app/detect/detect_commands.h"

#include <QAction>
#include <QFile>

#include "app/detect/detect_dialog.h"
#include "app/documents/document_clipboard.h"
#include "app/import/paste_from_commands.h"
#include "app/main_window.h"
#include "detect/detect.h"

namespace pexira {
namespace {

// The system's Malayalam word list, read on first use; empty when missing.
const detect::WordList& systemWords() {
    static const detect::WordList words = [] {
        QFile file(QString::fromUtf8(detect::kSystemWordList));
        if (!file.open(QIODevice::ReadOnly)) return detect::WordList();
        const QByteArray bytes = file.readAll();
        return detect::WordList::fromHunspellDic(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    }();
    return words;
}

void runDetect(MainWindow& window) {
    // The clipboard's text as each member reads it: 8-bit or Unicode.
    const detect::DetectSource source{clipboard::plainText(), clipboard::unicodeText()};
    const detect::WordList& words = systemWords();
    const std::vector<detect::Candidate> found = detect::recognisedEncodings(source, words.empty() ? nullptr : &words);
    if (found.empty()) {
        window.dialogs().information(QStringLiteral("No Malayalam encoding recognised in the text on the clipboard."));
        return;
    }
    DetectDialog dialog(found, &window);
    if (dialog.exec() != QDialog::Accepted || dialog.chosen() < 0) return;
    const detect::Candidate& chosen = found[std::size_t(dialog.chosen())];
    if (chosen.member) {
        runPasteFrom(window, *chosen.member);
    } else if (QAction* unicode = window.action("pasteUnicode")) {
        unicode->trigger();
    }
}

}  // namespace

void bindDetectCommands(MainWindow& window) {
    window.bind("pasteDetect", [&window] { runDetect(window); });
}

}  // namespace pexira
