// The quotation rule and window, the help, About and credits windows, and
// their menu entries and the start-up quotation in the main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <map>

#include "app/info/info_windows.h"
#include "app/info/quote_rule.h"
#include "app/info/quote_window.h"
#include "app/info/sayings.h"
#include "app/main_window.h"
#include "settings/memory_settings_store.h"
#include "tests/app/scripted_dialogs.h"

namespace pexira {
namespace {

// Builds the QString from the view's pointer and its explicit size, so the saying's UTF-8 bytes
// are converted without needing a terminating null.
QString sayingText(int n) {
    const std::string_view s = info::saying(n);
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Each stored "Quote" value sets three things: the state of the start-up box, the saying shown,
// and the number written back. Worked: "5" shows saying 6 and leaves "6", and "62" shows 63. "63",
// "64", "900", "-3" and "abc" all fall back to saying 1. Only "1" ticks the box, and only "2"
// half-ticks it.
TEST(Quotation, TheStoredNumberPicksTheSayingAndWhatIsLeft) {
    struct Case {
        const char* stored;
        Qt::CheckState box;
        int shown;  // also the value left in "Quote"
    };
    const Case cases[] = {
        {"0", Qt::Unchecked, 1},  {"1", Qt::Checked, 2},   {"2", Qt::PartiallyChecked, 1},
        {"5", Qt::Unchecked, 6},  {"62", Qt::Unchecked, 63}, {"63", Qt::Unchecked, 1},
        {"64", Qt::Unchecked, 1}, {"-3", Qt::Unchecked, 1}, {"abc", Qt::Unchecked, 1},
        {"900", Qt::Unchecked, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Each case gets a fresh store, so no case sees the value that the previous window wrote
        // back.
        MemorySettingsStore settings;
        settings.write("Quote", c.stored);
        QuoteWindow window(settings);
        EXPECT_EQ(window.windowTitle(), "Food for thought");
        EXPECT_EQ(window.findChild<QCheckBox*>("chkStartup")->checkState(), c.box);
        EXPECT_EQ(window.shownSaying(), c.shown);
        EXPECT_EQ(window.findChild<QLabel*>("lblSaying")->text(), sayingText(c.shown));
        EXPECT_EQ(settings.read("Quote", "?"), QString::number(c.shown));
    }
    // quoteStep gives the box a value of its own to write only for the stored values 1 and 2,
    // which give 1 and 0. For 0, 7 and the other values it gives none.
    EXPECT_EQ(info::quoteStep(1).writtenByBox, 1);
    EXPECT_EQ(info::quoteStep(2).writtenByBox, 0);
    EXPECT_EQ(info::quoteStep(0).writtenByBox, std::nullopt);
    EXPECT_EQ(info::quoteStep(7).writtenByBox, std::nullopt);
}

// On a fresh store the first click writes "1" and the next writes "0", so the box alone switches
// the start-up quotation on and off.
TEST(Quotation, TheBoxSwitchesTheStartUpQuotation) {
    MemorySettingsStore settings;
    QuoteWindow window(settings);
    window.show();
    QCheckBox* box = window.findChild<QCheckBox*>("chkStartup");
    box->click();
    EXPECT_EQ(settings.read("Quote", "?"), "1");
    box->click();
    EXPECT_EQ(settings.read("Quote", "?"), "0");
}

// The valid numbers run from 1 to kSayingCount; 0 and 65 throw out_of_range. Each saying must hold
// the UTF-8 separator after more than 10 characters of text, with more than 4 characters after it.
// No two sayings may be equal.
TEST(Quotation, SixtyFourDistinctSayingsWithTheirAuthors) {
    QSet<QString> seen;
    for (int n = 1; n <= info::kSayingCount; ++n) {
        const QString s = sayingText(n);
        // lastIndexOf is used, so a separator inside the saying itself is not taken as the start
        // of the author.
        const qsizetype dash = s.lastIndexOf(QString::fromUtf8(" \xE2\x80\x94 "));
        EXPECT_GT(dash, 10) << n;
        EXPECT_GT(s.size() - dash, 4) << n;
        seen.insert(s);
    }
    EXPECT_EQ(seen.size(), 64);
    EXPECT_THROW(info::saying(0), std::out_of_range);
    EXPECT_THROW(info::saying(65), std::out_of_range);
}

// The help text must name each layout's function key, the Caps Lock switch and the menu path of
// Auto Hyphen. Escape hides the window.
TEST(HelpWindow, DescribesTheLayoutKeysAndTheCapsLockSwitch) {
    HelpWindow help(false);
    EXPECT_EQ(help.windowTitle(), "Help");
    auto* text = help.findChild<QPlainTextEdit*>("txtHelp");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isReadOnly());
    for (const char* needed : {"F2        Inscript", "F3        GIST", "F4        Typewriter", "F8        Panchari",
                               "F9        Varityper", "Caps Lock", "Tools > Hyphenation > Auto Hyphen"}) {
        EXPECT_TRUE(text->toPlainText().contains(needed)) << needed;
    }
    help.show();
    QTest::keyClick(&help, Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible());
}

// WCAG's contrast ratio of two colours, 1 to 21.
double contrast(QColor a, QColor b) {
    auto luminance = [](QColor c) {
        // Worked: for black every channel is 0, so the luminance is 0. For white every channel is
        // 1, so the luminance is 1. The ratio is (1 + 0.05) / (0 + 0.05) = 21, the top of the
        // range.
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Two of the four palettes give text and base nearly the same lightness. In every case the
// rendered help must still show a white background with black text, so the result does not follow
// the desktop's colours.
TEST(HelpWindow, TheTextIsDarkOnLightUnderEveryDesktopPalette) {
    struct Case {
        const char* desktop;
        QColor window, windowText, base, text;
    };
    const Case cases[] = {
        {"light", QColor(0xEF, 0xEF, 0xEF), Qt::black, Qt::white, Qt::black},
        {"dark", QColor(0x30, 0x30, 0x30), Qt::white, QColor(0x20, 0x20, 0x20), Qt::white},
        {"dark text on a dark base", QColor(0x30, 0x30, 0x30), Qt::black, Qt::black, QColor(0x10, 0x10, 0x10)},
        {"light text on a light base", Qt::white, Qt::white, Qt::white, QColor(0xF0, 0xF0, 0xF0)},
    };
    // The desktop palette is kept and put back after the loop, because QApplication::setPalette
    // affects every later widget in the process.
    const QPalette desktop = QApplication::palette();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desktop);
        QPalette palette = desktop;
        palette.setColor(QPalette::Window, c.window);
        palette.setColor(QPalette::WindowText, c.windowText);
        palette.setColor(QPalette::Base, c.base);
        palette.setColor(QPalette::Text, c.text);
        QApplication::setPalette(palette);

        HelpWindow help(false);
        help.show();
        const QImage image = help.grab().toImage();
        const auto* text = help.findChild<QPlainTextEdit*>("txtHelp");
        // The viewport's rectangle is mapped into the help window's coordinates, because grab()
        // renders the whole window into the image.
        const QRect shown(text->viewport()->mapTo(&help, QPoint(0, 0)), text->viewport()->size());
        // The background is the commonest colour of the text's area; the text
        // is every pixel that stands out from it enough to be read.
        std::map<QRgb, int> colours;
        for (int y = shown.top(); y <= shown.bottom(); ++y) {
            for (int x = shown.left(); x <= shown.right(); ++x) ++colours[image.pixel(x, y)];
        }
        // The background is the colour with the highest pixel count inside that rectangle.
        const QColor background(
            std::max_element(colours.begin(), colours.end(), [](auto& a, auto& b) { return a.second < b.second; })
                ->first);
        int readable = 0;
        for (const auto& [rgb, count] : colours) {
            // Each colour with a contrast of at least 7 against the background counts as readable,
            // and more than 2000 such pixels must appear.
            if (contrast(QColor(rgb), background) >= 7) readable += count;
        }
        EXPECT_EQ(background.name(), "#ffffff");
        EXPECT_GT(readable, 2000);
        EXPECT_TRUE(colours.count(QColor(Qt::black).rgb())) << "no black text";
    }
    QApplication::setPalette(desktop);
}

class AboutTest : public ::testing::Test {
protected:
    // Showing and activating the window lets QTest's key and mouse clicks reach it.
    void SetUp() override {
        about.show();
        QApplication::setActiveWindow(&about);
    }
    void doubleClickIcon() { QTest::mouseDClick(about.findChild<QLabel*>("picIcon"), Qt::LeftButton); }

    AboutWindow about{false};
    // The spy is declared after about, so the window already exists when the spy connects to its
    // creditsRequested signal.
    QSignalSpy credits{&about, &AboutWindow::creditsRequested};
};

TEST_F(AboutTest, TheVersionShowsTheThanksAndTheLineScrolls) {
    EXPECT_EQ(about.windowTitle(), "About...");
    QWidget* thanks = about.findChild<QWidget*>("fraThanks");
    EXPECT_FALSE(thanks->isVisible());
    // A click on the version label reveals the thanks frame, and the scrolling line starts moving.
    QTest::mouseClick(about.findChild<QLabel*>("lblVersion"), Qt::LeftButton);
    EXPECT_TRUE(thanks->isVisible());
    const int before = about.scrollerLeft();
    // After 400 ms the scrolling line must have moved at least 100 pixels to the left.
    QTest::qWait(400);
    EXPECT_LE(about.scrollerLeft(), before - 100);
}

TEST_F(AboutTest, DoubleClickOnTheIconClosesAndOpensTheCreditsOnlyAfterCtrl) {
    // A double-click alone only closes the window. After a Ctrl+C key click, the same double-click
    // closes the window and also emits creditsRequested once.
    doubleClickIcon();
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(credits.count(), 0);

    about.show();
    QTest::keyClick(&about, Qt::Key_C, Qt::ControlModifier);
    doubleClickIcon();
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(credits.count(), 1);
}

TEST(CreditsWindow, ThanksTheFontsAndLibraries) {
    CreditsWindow credits;
    EXPECT_EQ(credits.findChild<QLabel*>("lblHeading")->text(), "Credits and Thanks");
    const QString text = credits.findChild<QLabel*>("lblCredits")->text();
    // Each of these font and library names must appear in the credits text. Escape then hides the
    // window.
    for (const char* name : {"Rachana", "Meera", "SIL Open Font Licence", "Qt", "GoogleTest", "Google Benchmark",
                             "HarfBuzz", "fontTools"}) {
        EXPECT_TRUE(text.contains(name)) << name;
    }
    credits.show();
    QTest::keyClick(&credits, Qt::Key_Escape);
    EXPECT_FALSE(credits.isVisible());
}

// Accepts the quotation windows that open while `during` runs, noting their sayings.
QList<int> quotationsShownDuring(const std::function<void()>& during) {
    QList<int> shown;
    // Polling every 10 ms works because a modal window runs its own event loop inside during(),
    // and the timer fires from that nested loop. accept() ends that loop so during() can return.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* q = qobject_cast<QuoteWindow*>(QApplication::activeModalWidget())) {
            shown << q->shownSaying();
            q->accept();
        }
    });
    poll.start();
    during();
    // The extra 150 ms catches windows opened by work that during() queued, such as a zero-delay
    // single shot.
    QTest::qWait(150);
    return shown;
}

// Worked for "1": at start-up saying 2 shows and "2" is stored. The menu then reads "2", shows
// saying 1 and stores "1". For "0" and "2", nothing shows at start-up and the menu shows saying 1.
// Every case ends with "Quote" at "1".
TEST(InfoMenu, TheStartUpQuotationShowsOnceWhenQuoteIsOne) {
    struct Case {
        const char* stored;
        QList<int> atStartUp;
        QList<int> fromMenu;
    };
    const Case cases[] = {{"1", {2}, {1}}, {"0", {}, {1}}, {"2", {}, {1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        MemorySettingsStore settings;
        settings.write("Quote", c.stored);
        MainWindow window(settings, std::make_unique<ScriptedDialogs>());
        window.load();
        EXPECT_EQ(quotationsShownDuring([&] {
                      window.show();
                      QApplication::setActiveWindow(&window);
                  }),
                  c.atStartUp);
        // The trigger is queued rather than called, so it runs inside the helper's wait after the
        // poll timer has started.
        EXPECT_EQ(quotationsShownDuring([&] { QTimer::singleShot(0, [&] { window.action("helpQuote")->trigger(); }); }),
                  c.fromMenu);
        // Closing the window cleared the pending flag: activating again with
        // "Quote" 1 shows nothing.
        EXPECT_EQ(settings.read("Quote", "?"), "1");
        EXPECT_TRUE(quotationsShownDuring([&] {
                        // Deactivating first makes the second call a fresh activation of the
                        // window.
                        QApplication::setActiveWindow(nullptr);
                        QApplication::setActiveWindow(&window);
                    }).isEmpty());
    }
}

TEST(InfoMenu, HelpAndAboutEntriesOpenTheirWindows) {
    MemorySettingsStore settings;
    MainWindow window(settings, std::make_unique<ScriptedDialogs>());
    window.load();
    window.show();
    EXPECT_EQ(window.action("helpTopics")->shortcut(), QKeySequence("F1"));
    for (const auto& [id, title] : {std::pair{"helpTopics", "Help"}, std::pair{"helpAbout", "About..."}}) {
        QString seen;
        // The zero-delay shot is queued before trigger() and runs inside the modal window's event
        // loop. There it records the title and closes the window, so trigger() can return.
        QTimer::singleShot(0, [&] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                seen = w->windowTitle();
                w->close();
            }
        });
        window.action(id)->trigger();
        EXPECT_EQ(seen, title);
    }
}

}  // namespace
}  // namespace pexira

int main(int argc, char** argv) {
    // The QApplication must exist before any widget is built, so it is created before the tests
    // run.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
