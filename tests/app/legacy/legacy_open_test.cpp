// File > Open of a document in legacy fonts, in the real window under the
// offscreen platform: the question, Yes and No, undo, the flags and the
// user's own font names.
#include <gtest/gtest.h>

#include <QAction>
#include <QTemporaryDir>

#include "app/main_window.h"
#include "settings/memory_settings_store.h"
#include "settings/settings_catalogue.h"
#include "richtext/document_file.h"
#include "richtext/rtf.h"
#include "tests/legacy/legacy_documents.h"
#include "../scripted_dialogs.h"

namespace pexira {
namespace {

// This is the format of the English run. It is also the default format that readRtf is given when
// the file is read back for comparison.
const CharFormat kEnglish{u"Times New Roman", 10};

class LegacyOpen : public ::testing::Test {
protected:
    void SetUp() override {
        // The vector is static, so the dictionary is read and the sentences built once for all the
        // fixture's tests. With no sentences, every test is skipped.
        static const std::vector<std::u16string> sentences = test::sentences(test::dictionaryWords(2999), 4);
        if (sentences.empty()) GTEST_SKIP() << "the Malayalam spelling dictionary (package hunspell-ml) is not installed";
        sentence = sentences.front();
        // The Font setting names the font that converted text takes: after Yes, the last character
        // is in "ML-Test".
        settings::write(store, settings::keys::Font, QStringLiteral("ML-Test"));
        auto d = std::make_unique<ScriptedDialogs>();
        // The raw pointer is taken before the window takes ownership, so tests can script answers
        // and read what was asked.
        dialogs = d.get();
        window = std::make_unique<MainWindow>(store, std::move(d));
        window->load();
    }

    // Writes an RTF file of an English run and the sentence in the font.
    QString file(std::u16string_view legacyFont, std::string_view target = "manorama") {
        // The sentence is turned into ML-TT glyphs and copied into the target member's encoding.
        // It is given the legacy font at 14 points, after an English run.
        RichText doc;
        doc.append(u"Reuters: ", kEnglish);
        doc.append(test::copyTo(test::mlttOf(sentence), *copyToMemberByCliName(target)),
                   CharFormat{std::u16string(legacyFont), 14});
        const QString path = dir.filePath(QStringLiteral("story.rtf"));
        EXPECT_TRUE(writeFileAtomically(path.toStdString(), writeRtf(doc)).ok);
        return path;
    }

    void open(const QString& path) {
        // The path is queued for the scripted file dialog that File > Open brings up.
        dialogs->files.push_back(path);
        window->action("fileOpen")->trigger();
    }
    RichText doc() { return window->editor().richText(); }

    QTemporaryDir dir;
    std::u16string sentence;
    MemorySettingsStore store;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<MainWindow> window;
};

// Yes replaces the legacy run in one undo step and leaves the English run alone. The document is
// then marked modified, with a backup pending.
TEST_F(LegacyOpen, YesConvertsAsOneUndoStep) {
    const QString path = file(u"Manorama");
    dialogs->yes = true;
    open(path);
    ASSERT_EQ(dialogs->questions,
              QStringList{"Pexira!: This document uses legacy Malayalam fonts (Manorama). Convert them to ML-TT?"});
    EXPECT_EQ(test::unicodeOf(doc()), u"Reuters: " + sentence);
    EXPECT_EQ(doc().formatAt(doc().size() - 1).fontName, u"ML-Test");
    EXPECT_EQ(doc().formatAt(0).fontName, u"Times New Roman");
    EXPECT_TRUE(window->document().modified);
    EXPECT_TRUE(window->document().backupPending);

    // One undo gives the document as the file holds it.
    window->editor().undo();
    std::string bytes;
    ASSERT_TRUE(readWholeFile(path.toStdString(), bytes).ok);
    EXPECT_EQ(doc().text(), readRtf(bytes, kEnglish).text());
    EXPECT_EQ(doc().formatAt(doc().size() - 1).fontName, u"Manorama");
}

TEST_F(LegacyOpen, NoOpensTheDocumentAsItIs) {
    const QString path = file(u"Manorama");
    dialogs->yes = false;
    open(path);
    EXPECT_EQ(dialogs->questions.size(), 1);
    EXPECT_EQ(doc().formatAt(doc().size() - 1).fontName, u"Manorama");
    // No leaves the legacy font in place and the document unmodified.
    EXPECT_FALSE(window->document().modified);
}

TEST_F(LegacyOpen, NoQuestionWithoutLegacyFonts) {
    RichText doc;
    doc.append(u"plain English", kEnglish);
    const QString path = dir.filePath(QStringLiteral("plain.rtf"));
    ASSERT_TRUE(writeFileAtomically(path.toStdString(), writeRtf(doc)).ok);
    open(path);
    EXPECT_TRUE(dialogs->questions.isEmpty());
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

TEST_F(LegacyOpen, TheUsersFontNamesCountAndBadEntriesAreReported) {
    // Entries are pattern=member pairs separated by ';'. "Desk*" matches the font "Desk Serif" and
    // maps it to member mlw. "oops" is reported as malformed before the question is asked.
    settings::write(store, settings::keys::LegacyFontNames, QStringLiteral("Desk*=mlw;oops"));
    const QString path = file(u"Desk Serif", "mlw");
    open(path);
    EXPECT_EQ(dialogs->messages,
              QStringList{"Pexira!: These entries of the setting LegacyFontNames were left out:\n"
                          "\"oops\" is not of the form pattern=member"});
    ASSERT_EQ(dialogs->questions,
              QStringList{"Pexira!: This document uses legacy Malayalam fonts (Desk Serif). Convert them to ML-TT?"});
    EXPECT_EQ(test::unicodeOf(doc()), u"Reuters: " + sentence);
}

}  // namespace
}  // namespace pexira
