// The clipboard's Unicode text and the HTML page, on Qt's offscreen platform.
#include "app/unicode/unicode_clipboard.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

namespace pexira {
namespace {

class UnicodeDesktop : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "unicode_qt_test";
        static char* argv[] = {name, nullptr};
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        if (!QGuiApplication::instance()) app = new QGuiApplication(argc, argv);
    }
    static inline QGuiApplication* app = nullptr;

    static QClipboard* clipboard() { return QGuiApplication::clipboard(); }
};

TEST_F(UnicodeDesktop, WrittenTextIsTheClipboardsOnlyContent) {
    auto* earlier = new QMimeData;
    earlier->setHtml("<b>old</b>");
    earlier->setData("text/rtf", "{\\rtf1 old}");
    earlier->setText("old");
    clipboard()->setMimeData(earlier);

    const std::u16string text = u"\u0D15\u0D4D\u200C\r\nx\u00A0\"";
    writeClipboardUnicode(text);
    ASSERT_NE(clipboard()->mimeData(), nullptr);
    EXPECT_EQ(clipboard()->mimeData()->formats(), QStringList{"text/plain"});
    EXPECT_EQ(readClipboardUnicode(), text);
}

TEST_F(UnicodeDesktop, EmptyTextIsStillWritten) {
    clipboard()->setText("old");
    writeClipboardUnicode(u"");
    EXPECT_EQ(readClipboardUnicode(), u"");
    EXPECT_FALSE(clipboard()->mimeData()->formats().contains("text/html"));
}

TEST_F(UnicodeDesktop, ClipboardWithoutTextReadsEmpty) {
    clipboard()->clear();
    EXPECT_EQ(readClipboardUnicode(), u"");
    auto* rtfOnly = new QMimeData;
    rtfOnly->setData("text/rtf", "{\\rtf1 x}");
    clipboard()->setMimeData(rtfOnly);
    EXPECT_EQ(readClipboardUnicode(), u"");
}

// Takes the place of the desktop's default handler for file addresses.
class OpenedPages : public QObject {
    Q_OBJECT
public:
    OpenedPages() { QDesktopServices::setUrlHandler("file", this, "open"); }
    ~OpenedPages() override { QDesktopServices::unsetUrlHandler("file"); }
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

TEST_F(UnicodeDesktop, PageIsWrittenPrivatelyAndOpenedByTheDesktop) {
    OpenedPages opened;
    const QByteArray page = "<html>\r\n\xE0\xB4\x95</html>";
    const OpenPageResult first = openHtmlPage(page);
    ASSERT_TRUE(first.ok) << first.error.toStdString();
    ASSERT_EQ(opened.urls.size(), 1);
    EXPECT_EQ(opened.urls[0], QUrl::fromLocalFile(first.path));

    QFile file(first.path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), page);

    const QFileInfo folder(QFileInfo(first.path).path());
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                      QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(folder.permissions() & others, QFile::Permissions());
    EXPECT_EQ(QFileInfo(first.path).permissions() & others, QFile::Permissions());
    EXPECT_TRUE(folder.fileName().startsWith("pexira-"));

    // Every page gets a folder of its own, so no name can be known in advance.
    const OpenPageResult second = openHtmlPage(page);
    ASSERT_TRUE(second.ok);
    EXPECT_NE(QFileInfo(second.path).path(), folder.filePath());

    QDir(folder.filePath()).removeRecursively();
    QDir(QFileInfo(second.path).path()).removeRecursively();
}

TEST_F(UnicodeDesktop, PageThatCannotBeWrittenIsReportedAndNotOpened) {
    OpenedPages opened;
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    QFile notAFolder(scratch.filePath("file"));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    // A temporary folder that is missing, and one that is a file (where even
    // root cannot create the page's folder).
    for (const QString& temp : {scratch.filePath("missing"), notAFolder.fileName()}) {
        const QByteArray saved = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temp));
        const OpenPageResult r = openHtmlPage("<html></html>");
        if (saved.isNull()) {
            qunsetenv("TMPDIR");
        } else {
            qputenv("TMPDIR", saved);
        }
        EXPECT_FALSE(r.ok) << temp.toStdString();
        EXPECT_FALSE(r.error.isEmpty());
        EXPECT_TRUE(r.path.isEmpty());
    }
    EXPECT_TRUE(opened.urls.isEmpty());
}

}  // namespace
}  // namespace pexira

#include "unicode_clipboard_test.moc"
