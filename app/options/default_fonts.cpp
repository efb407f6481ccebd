#include "app/options/default_fonts.h"

#include "richtext/editor.h"
#include "text/mltext.h"

namespace pexira {

FontFamilies splitFontFamilies(const QStringList& families) {
    FontFamilies split;
    for (const QString& family : families) {
        const qsizetype nul = family.indexOf(QChar(0));
        const QString name = nul < 0 ? family : family.left(nul);
        if (name.isEmpty()) continue;
        (isMalayalamFont(name.toStdU16String()) ? split.malayalam : split.english) << name;
    }
    split.malayalam.sort(Qt::CaseInsensitive);
    split.english.sort(Qt::CaseInsensitive);
    split.malayalam.removeDuplicates();
    split.english.removeDuplicates();
    return split;
}

bool applyDefaultFonts(Editor& editor, const TypingFonts& fonts) {
    const std::size_t start = editor.selectionStart();
    const std::size_t length = editor.selectionLength();
    if (length <= 1) return false;
    const RichText selection = editor.richRange(start, length);
    editor.beginUndoStep();
    for (const RichText::Run& run : selection.runs()) {
        const ModeFont& font = isMalayalamFont(run.format->fontName) ? fonts.malayalam : fonts.english;
        FormatChange change;
        change.fontName = font.name;
        change.pointSize = font.pointSize;
        editor.applyFormat(start + run.start, run.length, change);
    }
    editor.endUndoStep();
    editor.setSelection(start + length, 0);
    return true;
}

}  // namespace pexira
