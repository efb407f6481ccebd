// Unicode Malayalam typed into the window (an input method's commits, keys
// that make Unicode letters), under the offscreen platform: in Malayalam mode
// it becomes the glyphs that pasting the same text gives, one undo step per
// commit; in English mode it stays as it is.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>

#include <functional>

#include "app/documents/document_commands.h"
#include "app/editor_widget.h"
#include "app/main_window.h"
#include "app/status_fields.h"
#include "input/virtual_keys.h"
#include "settings/memory_settings_store.h"
#include "settings/settings_catalogue.h"
#include "../scripted_dialogs.h"

namespace pexira {
namespace {

class TypedUnicode : public ::testing::Test {
protected:
    void SetUp() override {
        settings::write(store, settings::keys::Font, QStringLiteral("ML-Test"));
        window = std::make_unique<MainWindow>(store, std::make_unique<ScriptedDialogs>());
        window->load();
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->editorWidget().setFocus();
    }

    QtEditor& editor() { return window->editor(); }

    void commit(std::u16string_view text) {
        QInputMethodEvent event;
        event.setCommitString(QString::fromUtf16(text.data(), qsizetype(text.size())));
        QApplication::sendEvent(&window->editorWidget(), &event);
    }

    // A key whose keysym is the letter, as an X server gives it for a
    // character no key of the keyboard map has.
    void key(std::u16string_view text) {
        const QString letter = QString::fromUtf16(text.data(), qsizetype(text.size()));
        const int code = letter.toUpper().at(0).unicode();
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, letter);
        QApplication::sendEvent(&window->editorWidget(), &press);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, letter);
        QApplication::sendEvent(&window->editorWidget(), &release);
    }

    // Each character of `word` typed on its own.
    void typeLetters(std::u16string_view word, const std::function<void(std::u16string_view)>& type) {
        for (std::size_t i = 0; i < word.size(); ++i) type(word.substr(i, 1));
    }

    // The document Ctrl+V of `unicode` leaves in an empty editor.
    RichText pasted(std::u16string_view unicode) {
        editor().setPlainText(u"");
        QGuiApplication::clipboard()->setText(QString::fromUtf16(unicode.data(), qsizetype(unicode.size())));
        window->documents().pasteAsText();
        const RichText document = editor().richText();
        editor().setPlainText(u"");
        editor().clearUndo();
        window->document().modified = window->document().backupPending = false;
        return document;
    }

    MemorySettingsStore store;
    std::unique_ptr<MainWindow> window;
};

TEST_F(TypedUnicode, LettersTypedOneByOneGiveTheGlyphsOfTheirWord) {
    const std::u16string words[] = {
        u"\u0D15\u0D47\u0D30\u0D33\u0D02",              // a vowel sign drawn in front of its consonant
        u"\u0D15\u0D4D\u0D15",                          // a virama joining two consonants
        u"\u0D15\u0D4A\u0D1F\u0D3F",                    // a two-part vowel sign
        u"\u0D05\u0D35\u0D28\u0D4D\u200D",              // a chillu made with the joiner
        u"\u0D38\u0D4D\u0D24\u0D4D\u0D30\u0D40",        // a conjunct with a RA sign
        u"\u0D2A\u0D4D\u0D30\u0D47\u0D2E\u0D02",        // a RA sign under a vowel sign
    };
    const std::pair<const char*, std::function<void(std::u16string_view)>> ways[] = {
        {"input method", [this](std::u16string_view t) { commit(t); }},
        {"keys", [this](std::u16string_view t) { key(t); }},
    };
    for (const std::u16string& word : words) {
        const RichText expected = pasted(word);
        ASSERT_FALSE(expected.empty());
        for (const auto& [way, type] : ways) {
            SCOPED_TRACE(way);
            typeLetters(word, type);
            EXPECT_EQ(editor().richText(), expected) << QString::fromStdU16String(word).toStdString();
            editor().setPlainText(u"");
        }
    }
}

TEST_F(TypedUnicode, EachCommitIsOneUndoStep) {
    const RichText ka = pasted(u"\u0D15");
    const RichText kee = pasted(u"\u0D15\u0D47");
    commit(u"\u0D15");
    commit(u"\u0D47");
    EXPECT_EQ(editor().richText(), kee);
    editor().undo();
    EXPECT_EQ(editor().richText(), ka);
    editor().undo();
    EXPECT_EQ(editor().richText().text(), u"");
    // A word in one commit goes in one step.
    commit(u"\u0D15\u0D47");
    EXPECT_EQ(editor().richText(), kee);
    editor().undo();
    EXPECT_EQ(editor().richText().text(), u"");
}

TEST_F(TypedUnicode, ACommitOfWordsGoesOnWithItsLastWord) {
    const RichText expected = pasted(u"\u0D2A\u0D4D\u0D30\u0D47\u0D2E\u0D02 \u0D15\u0D47");
    commit(u"\u0D2A\u0D4D\u0D30\u0D47\u0D2E\u0D02 \u0D15");
    commit(u"\u0D47");
    EXPECT_EQ(editor().richText(), expected);
}

TEST_F(TypedUnicode, TextBeingComposedIsNotTyped) {
    const RichText ka = pasted(u"\u0D15");
    QInputMethodEvent composing(QStringLiteral("\u0D15"), {});
    QApplication::sendEvent(&window->editorWidget(), &composing);
    EXPECT_EQ(editor().richText().text(), u"");
    EXPECT_FALSE(window->document().modified);
    QInputMethodEvent done;
    done.setCommitString(QStringLiteral("\u0D15"));
    QApplication::sendEvent(&window->editorWidget(), &done);
    EXPECT_EQ(editor().richText(), ka);
}

TEST_F(TypedUnicode, LettersElsewhereAreConvertedOnTheirOwn) {
    const RichText ka = pasted(u"\u0D15");
    const RichText sign = pasted(u"\u0D47");
    commit(u"\u0D15");
    editor().setSelection(0, 0);  // the caret moved away from the letter
    commit(u"\u0D47");
    RichText expected = sign;
    expected.append(ka);
    EXPECT_EQ(editor().richText(), expected);
}

TEST_F(TypedUnicode, TypingMarksTheDocumentAndCountsWhatHasNoGlyph) {
    const RichText ka = pasted(u"\u0D15");
    commit(u"\u0D15\u4E2D");
    EXPECT_EQ(editor().richText(), ka);
    EXPECT_TRUE(window->document().modified);
    EXPECT_TRUE(window->document().backupPending);
    EXPECT_EQ(window->statusFields().status->text(), "1 character could not be typed.");
}

TEST_F(TypedUnicode, EnglishKeepsTheCharactersAsTheyAre) {
    const std::u16string word = u"\u0D15\u0D47\u0D30\u0D33\u0D02";
    const std::pair<const char*, std::function<void()>> englishes[] = {
        {"English mode", [this] { window->engine().keyDown(KeyStroke{vk::CapsLock, mod::None}); }},
        {"layout 7", [this] { window->engine().selectLayout(KeyboardLayout::English); }},
    };
    for (const auto& [english, choose] : englishes) {
        SCOPED_TRACE(english);
        choose();
        commit(word);
        EXPECT_EQ(editor().richText().text(), word);
        EXPECT_TRUE(window->document().modified);
        editor().setPlainText(u"");
        typeLetters(word, [this](std::u16string_view t) { key(t); });
        EXPECT_EQ(editor().richText().text(), word);
        editor().setPlainText(u"");
        window->engine().selectLayout(KeyboardLayout::Inscript);
        window->engine().startUp(KeyboardLayout::Inscript);
    }
}

}  // namespace
}  // namespace pexira
