// Convert > Paste from... "0. Detect..." of 8-bit text that another program
// offers only in X11's Latin-1 forms, as Qt hands it over (the bytes 0x80-0x9F
// as U+0080-U+009F): ranked and pasted as the same text in Windows-1252
// characters, under the offscreen platform.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTimer>
#include <QTreeWidget>

#include "app/detect/detect_dialog.h"
#include "app/main_window.h"
#include "settings/memory_settings_store.h"
#include "settings/settings_catalogue.h"
#include "../../detect/sample_texts.h"
#include "../scripted_dialogs.h"

namespace pexira {
namespace {

class DetectLatin1 : public ::testing::Test {
protected:
    void SetUp() override {
        settings::write(store, settings::keys::Font, QStringLiteral("ML-Test"));
        window = std::make_unique<MainWindow>(store, std::make_unique<ScriptedDialogs>());
        window->load();
        window->show();
    }

    struct Detected {
        QStringList rows;
        RichText document;
    };

    // Detect of the clipboard's text, its best row accepted, in an empty editor.
    Detected detect(const QString& clipboardText) {
        window->editor().setPlainText(u"");
        QGuiApplication::clipboard()->setText(clipboardText);
        Detected out;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<DetectDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            for (int i = 0; i < dialog->list().topLevelItemCount(); ++i) {
                out.rows << dialog->list().topLevelItem(i)->text(0);
            }
            dialog->accept();
        });
        window->refresh();
        window->action("pasteDetect")->trigger();
        out.document = window->editor().richText();
        return out;
    }

    MemorySettingsStore store;
    std::unique_ptr<MainWindow> window;
};

TEST_F(DetectLatin1, RanksAndPastesTheLatin1FormsAsTheirBytes) {
    // MLB-TTRevathi's consonants are the bytes 0x89-0x9C.
    const MlText copied = test::copiedTo(*copyToMemberByCliName("mlb"), test::mlttOf(test::malayalamText(300, 42)));
    const QString latin1 = QString::fromLatin1(QByteArray::fromStdString(bytesOfText(copied)));
    ASSERT_NE(latin1, QString::fromStdU16String(copied));
    const Detected fromWindows1252 = detect(QString::fromStdU16String(copied));
    const Detected fromLatin1 = detect(latin1);
    ASSERT_FALSE(fromLatin1.rows.isEmpty());
    EXPECT_EQ(fromLatin1.rows.front(), "10. MLB-TTRevathi");
    EXPECT_EQ(fromLatin1.rows.front(), fromWindows1252.rows.value(0));
    EXPECT_EQ(fromLatin1.document, fromWindows1252.document);
}

}  // namespace
}  // namespace pexira
