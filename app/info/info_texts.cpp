/*
 * Returns the fixed texts of the help and credits windows as two string literals; nothing is read
 * from files or settings.
 */
#include "app/info/info_texts.h"

namespace pexira::info {

// The help window shows this in a read-only plain-text box of 520 by 360 pixels, which wraps long
// lines to its width and always shows its scroll bar. The text uses capitalised headings with a
// blank line between sections. The shortcut keys and menu paths it names are plain text, not tied
// to the real bindings, so a change to any of them must be repeated here by hand.
QString helpText() {
    // Adjacent literals join into one string, and QStringLiteral builds the QString data at
    // compile time, so each call needs no conversion at run time.
    return QStringLiteral(
        "Welcome to Pexira!, a word processor for Malayalam.\n"
        "\n"
        "TYPING MALAYALAM\n"
        "Pexira! types Malayalam through six keyboard layouts. Choose one from Tools > Keyboard, or press its key:\n"
        "   F2        Inscript (ISM)\n"
        "   F3        GIST\n"
        "   F4        Typewriter\n"
        "   F8        Panchari\n"
        "   F9        Varityper Phonetic\n"
        "   Panchami  from Tools > Keyboard\n"
        "   Shift+F6  English\n"
        "The status bar shows the layout in use. Help > Keyboard Layouts shows the keyboard of each layout but "
        "English, with what every key types; in the phonetic layouts (Panchami, Panchari, Varityper) a key typed "
        "after others may join with them, and the chart shows what it types alone.\n"
        "\n"
        "MALAYALAM AND ENGLISH\n"
        "Caps Lock switches between Malayalam and English: the status bar shows MAL or ENG. Malayalam text is "
        "written in the Malayalam font (ML-Pexira unless you choose another), English text in the English font. "
        "Format > Set Font (Ctrl+T) chooses both default fonts and their sizes; Format > Font Type gives selected "
        "text the Malayalam (Ctrl+M) or English (Ctrl+E) font.\n"
        "\n"
        "HYPHENATION\n"
        "While you type, Pexira! puts invisible hyphenation marks into Malayalam words, so that long words can be "
        "broken at the end of a line. To switch this off, untick Tools > Hyphenation > Auto Hyphen (Ctrl+H). "
        "Rehyphenate (F5) puts the marks into the whole document again; Remove Hyphens (Shift+F5) takes them "
        "out.\n"
        "\n"
        "CONVERSIONS AND EXPORTS\n"
        "Convert > Copy to... puts the document, or the selected text, on the clipboard in another encoding: "
        "Unicode (Ctrl+U), Unicode with the atomic chillu letters (Shift+F4), Mono, MBI, FML and the encodings of "
        "other Malayalam fonts. Convert > Paste from... inserts clipboard text written in Unicode, UTF-8 or one "
        "of those encodings as Malayalam text. File > Export and File > Import write and read files for "
        "page-layout programs. Tools > Options sets the fonts, sizes and file names these use.\n"
        "\n"
        "OTHER HELPS\n"
        "Tools > Character Picker (Ctrl+K) types any Malayalam letter or sign with a click. Edit > Find & Replace "
        "(Ctrl+F) searches the document. File > Print (Ctrl+P) prints on A4 paper, on a printer or into a PDF "
        "file. Documents are saved as RTF files; Pexira! can also save a backup copy of your work at regular "
        "times (Tools > Options, Auto Backup).\n"
        "\n"
        "The start-up picture is drawn by Pexira! itself.");
}

// The credits window shows this in a word-wrapped label 420 pixels wide. A single \n ends a line,
// and a blank line separates paragraphs. The dialog's layout fixes its size to the content, so a
// longer text makes the window taller rather than scrolling.
QString creditsText() {
    return QStringLiteral(
        "Pexira! is dedicated to everyone who writes in Malayalam.\n"
        "\n"
        "It stands on the work of many people who share what they make. Our thanks go to:\n"
        "\n"
        "the Swathanthra Malayalam Computing community, for the Rachana and Meera fonts (SIL Open Font Licence), "
        "from which the ML-Pexira display font is built;\n"
        "the Qt Project, for Qt, the toolkit of the window and of printing;\n"
        "the HarfBuzz developers, for the shaping engine that lays out the display font's glyphs;\n"
        "the fontTools developers, for the library that builds the display font;\n"
        "Google, for GoogleTest and Google Benchmark, which test and measure this program;\n"
        "\n"
        "and to every typist whose questions and patience made it better.");
}

}  // namespace pexira::info
