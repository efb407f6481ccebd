#include "app/detect/detect_menu.h"

#include <QAction>
#include <QFile>

#include "app/detect/detect_dialog.h"
#include "app/documents/document_clipboard.h"
#include "app/import/import_menu.h"
#include "app/feature_host.h"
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

void runDetect(FeatureHost& host) {
    // The clipboard's text as each member reads it: 8-bit or Unicode.
    const detect::DetectSource source{clipboard::plainText(), clipboard::unicodeText()};
    const detect::WordList& words = systemWords();
    const std::vector<detect::Candidate> found = detect::recognisedEncodings(source, words.empty() ? nullptr : &words);
    if (found.empty()) {
        host.dialogs().information(QStringLiteral("No Malayalam encoding recognised in the text on the clipboard."));
        return;
    }
    DetectDialog dialog(found, &host.windowWidget());
    if (dialog.exec() != QDialog::Accepted || dialog.chosen() < 0) return;
    const detect::Candidate& chosen = found[std::size_t(dialog.chosen())];
    if (chosen.member) {
        runPasteFrom(host, *chosen.member);
    } else if (QAction* unicode = host.action("pasteUnicode")) {
        unicode->trigger();
    }
}

}  // namespace

void bindDetectCommands(FeatureHost& host) {
    host.bind("pasteDetect", [&host] { runDetect(host); });
}

}  // namespace pexira
