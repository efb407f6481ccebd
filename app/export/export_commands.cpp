#include "app/export/export_commands.h"

#include <algorithm>

#include "app/dialogs.h"
#include "app/documents/document_clipboard.h"
#include "export/correct_chandrakala.h"
#include "export/matweb.h"
#include "text/mltext.h"

namespace pexira {

bool copyToFontCommand(Editor& editor, Progress& progress, Dialogs& dialogs, const CopyToMember& member,
                       const CopyToSettings& settings, const PageOpener& openPage) {
    const std::size_t caret = editor.selectionStart();
    ProgressScope scope(progress, member.busyText);
    bool changed = false;
    RichText source;
    CopyToOptions options;
    if (editor.selectionLength() < 2) {
        source = editor.richText();
        if (member.corrects && correctChandrakala(source) > 0) {
            editor.setRichText(source);
            changed = true;
        }
    } else if (member.selection == SelectionForm::PlainText) {
        source = RichText::plain(editor.selectedText(), settings.malayalam);
        options.allMalayalam = true;
    } else {
        source = editor.selectedRichText();
    }
    options.matwebPage = member.conversion == Conversion::Matweb && settings.openHtml;

    const std::optional<MlText> text = copyToFont(source, member, options, progress);
    if (!text) return changed;
    if (options.matwebPage) {
        const OpenPageResult page = openPage(QByteArray::fromStdString(bytesOfText(matwebPage(*text))));
        if (!page.ok) dialogs.warning(QStringLiteral("Pexira!"), page.error);
    } else {
        clipboard::putPlainText(*text);
        scope.setMessage(std::u16string(member.message));
    }
    if (member.keepsCaret) {
        scope.finish();
        editor.setSelection(std::min(caret, editor.length()), 0);
    }
    return changed;
}

}  // namespace pexira
