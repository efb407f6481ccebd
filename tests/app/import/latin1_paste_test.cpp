// 8-bit text that another program offers only in X11's Latin-1 forms (STRING,
// or text/plain alone), as Qt hands it over: the bytes 0x80-0x9F arrive as
// U+0080-U+009F. Every 8-bit "Paste from..." entry and Ctrl+V read them as
// those bytes, in the window under the offscreen platform.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTest>

#include "app/editor_widget.h"
#include "app/main_window.h"
#include "app/status_fields.h"
#include "import/members.h"
#include "settings/memory_settings_store.h"
#include "settings/settings_catalogue.h"
#include "text/mltext.h"
#include "../scripted_dialogs.h"

namespace pexira {
namespace {

// Every code from the space on, and a line break: each member's lookup meets
// each code, 0x80-0x9F among them.
MlText sampleCodes() {
    MlText codes;
    for (int b = 0x20; b < 256; ++b) codes += charOfCode(std::uint8_t(b));
    return codes + u"\r\n" + codes;
}

// The text as Qt reads it from STRING: each byte the character of its value.
QString asLatin1(const MlText& text) { return QString::fromLatin1(QByteArray::fromStdString(bytesOfText(text))); }

class Latin1Paste : public ::testing::Test {
protected:
    void SetUp() override {
        settings::write(store, settings::keys::Font, QStringLiteral("ML-Test"));
        window = std::make_unique<MainWindow>(store, std::make_unique<ScriptedDialogs>());
        window->load();
        window->show();
    }

    // The document an entry leaves in an empty editor for the clipboard's text.
    RichText pasted(std::string_view id, const QString& clipboardText) {
        window->editor().setPlainText(u"");
        QGuiApplication::clipboard()->setText(clipboardText);
        window->refresh();
        QAction* action = window->action(id);
        EXPECT_TRUE(action && action->isEnabled()) << id;
        if (action) action->trigger();
        return window->editor().richText();
    }

    MemorySettingsStore store;
    std::unique_ptr<MainWindow> window;
};

TEST_F(Latin1Paste, EveryEightBitEntryReadsTheBytesOfTheLatin1Forms) {
    const MlText codes = sampleCodes();
    int tried = 0;
    for (const import::Member& member : import::members()) {
        if (!member.available() || member.route == import::Route::Unicode) continue;
        const std::string id = "paste" + std::to_string(member.entry);
        const RichText fromWindows1252 = pasted(id, QString::fromStdU16String(codes));
        EXPECT_EQ(pasted(id, asLatin1(codes)), fromWindows1252) << member.title();
        ++tried;
    }
    EXPECT_GT(tried, 20);
}

TEST_F(Latin1Paste, MlbReadsTheBytesThatWentMissing) {
    // MLB-TTRevathi's text with the bytes 84 and 99, as STRING gives it.
    const MlText codes{charOfCode(0x84), u'a', charOfCode(0x99), u' ', u'b'};
    const RichText fromWindows1252 = pasted("paste10", QString::fromStdU16String(codes));
    const RichText fromLatin1 = pasted("paste10", asLatin1(codes));
    EXPECT_EQ(fromLatin1, fromWindows1252);
    EXPECT_NE(fromLatin1, pasted("paste10", QStringLiteral("?a? b")));
}

TEST_F(Latin1Paste, CtrlVPastesTheBytes) {
    window->editor().setPlainText(u"");
    QGuiApplication::clipboard()->setText(QString::fromUtf16(u"a\u0084\u00A1\u0081\u4E2D"));
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(&window->editorWidget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window->editor().plainText(), u"a\u201E\u00A1\u0081");
    EXPECT_EQ(window->statusFields().status->text(), "1 character could not be pasted.");
}

}  // namespace
}  // namespace pexira
