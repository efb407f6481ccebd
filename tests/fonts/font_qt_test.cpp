// The built display font as Qt sees it: the application font database offers the
// family, the editor draws 0xAD at its stand-in, and ML-TT words drawn in ML-Pexira
// look like the same words in Unicode drawn in the font ML-Pexira is made from.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "text/mltext.h"

namespace {

const QString kFamily = QStringLiteral("ML-Pexira");
constexpr char16_t kSoftHyphenStandIn = u'\uF0AD';

// ML-TT codes as the editor holds them: Windows-1252 characters, 0xAD at its stand-in.
QString editorText(std::string_view codes) {
    QString text = QString::fromStdU16String(pexira::textOfBytes(codes));
    text.replace(QChar(u'\u00AD'), QChar(kSoftHyphenStandIn));
    return text;
}

QFont fontOf(const QString& family, bool bold, int pixels) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    // A glyph missing from the font must show as missing, not from another font.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

// Text drawn in black on white, pen at (margin, baseline) of a fixed canvas.
QImage draw(const QFont& font, const QString& text, QSize canvas = {1400, 240}) {
    QImage image(canvas, QImage::Format_Grayscale8);
    image.fill(255);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(40, 160), text);
    return image;
}

bool inked(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

long inkCount(const QImage& image, QRect area) {
    area &= image.rect();
    long n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += inked(image, x, y);
    return n;
}

// Ink agreement of two drawings of the same size: |A ∩ B| / |A ∪ B| over the pixels
// darker than mid-grey. 1.0 is the same ink; a glyph missing or misplaced by its own
// width brings it well below 0.5.
double inkOverlap(const QImage& a, const QImage& b) {
    long both = 0, either = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const bool p = inked(a, x, y), q = inked(b, x, y);
            both += p && q;
            either += p || q;
        }
    return either == 0 ? 0.0 : double(both) / double(either);
}

class DisplayFont : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        fontId = QFontDatabase::addApplicationFont(QStringLiteral(PEXIRA_FONT_FILE));
        for (const char* path : {PEXIRA_FONT_SOURCE_REGULAR, PEXIRA_FONT_SOURCE_BOLD}) {
            const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(path));
            ASSERT_GE(id, 0) << path;
            sourceFamily = QFontDatabase::applicationFontFamilies(id).value(0);
        }
    }
    static inline int fontId = -1;
    static inline QString sourceFamily;  // the font ML-Pexira is made from
};

TEST_F(DisplayFont, ApplicationFontDatabaseOffersTheFamilyInBothWeights) {
    ASSERT_GE(fontId, 0) << "Qt cannot load " PEXIRA_FONT_FILE;
    EXPECT_TRUE(QFontDatabase::applicationFontFamilies(fontId).contains(kFamily));
    EXPECT_TRUE(QFontDatabase::families().contains(kFamily));
    const QStringList styles = QFontDatabase::styles(kFamily);
    EXPECT_TRUE(styles.contains(QStringLiteral("Regular"))) << styles.join(u',').toStdString();
    EXPECT_TRUE(styles.contains(QStringLiteral("Bold"))) << styles.join(u',').toStdString();
    for (bool bold : {false, true}) {
        const QFontInfo info(fontOf(kFamily, bold, 20));
        EXPECT_EQ(info.family(), kFamily) << "bold " << bold;
        EXPECT_EQ(info.bold(), bold);
    }
}

TEST_F(DisplayFont, EditorDrawsTheStandInOf0xADWithInk) {
    // "kond'" (KO, NNA+TTA, chandrakala): s I m 0xAD v
    const QString text = editorText("sIm\xADv");
    ASSERT_EQ(text.at(3), QChar(kSoftHyphenStandIn));

    QTextEdit edit;
    edit.resize(600, 200);
    QTextCharFormat format;
    format.setFontFamilies({kFamily});
    format.setFontPointSize(36);
    QTextCursor cursor(edit.document());
    cursor.insertText(text, format);
    edit.show();
    QApplication::processEvents();

    auto caretAt = [&](int position) {
        QTextCursor c(edit.document());
        c.setPosition(position);
        return edit.cursorRect(c);
    };
    const QRect before = caretAt(3), after = caretAt(4);
    const QRect cell(before.center().x(), before.top(), after.center().x() - before.center().x(),
                     before.height());
    ASSERT_GT(cell.width(), 10) << "the stand-in takes no room";
    const QImage shown = edit.viewport()->grab().toImage();

    // The glyph alone, drawn in the editor's font, gives the ink to expect.
    QFont font(kFamily);
    font.setPointSize(36);
    const QImage alone = draw(font, text.mid(3, 1));
    EXPECT_GT(inkCount(shown, cell), 0.8 * inkCount(alone, alone.rect()));
}

struct Word {
    const char* meaning;
    const char* unicode;     // UTF-8, as the conversion to Unicode writes it
    std::string_view mltt;   // the ML-TT codes of the same word
    bool sameGlyphs;         // false: ML-TT draws as two glyphs what the source draws as one
};

// Real words covering each kind of ML-TT code: independent vowels (two-glyph ones
// too), pre-base E/EE/AI signs, O and AU on both sides, the RA sign, the YA and VA
// signs with and without U/UU, chandrakala, chillus, anusvara, visarga, ligatures
// (0xAD, 0xD2 and 0xE2 among them).
//
// The source font has glyphs of its own for the vowels II, UU, AI, OO, the AI sign
// and RA-sign clusters, which ML-TT builds from two glyphs ("Cu", "Du", "sF", "Hm",
// "ss", "{" + consonant); those words come out a few pixels wider or narrower, so
// they are held to ink amount and width instead of pixel overlap.
const Word kWords[] = {
    {"Kerala", "കേരളം", "tIcfw", true},
    {"learning", "വിദ്യ", "hnZy", true},
    {"own", "സ്വന്തം", "kz\xB4w", true},
    {"is", "ആണ്", "BWv", true},
    {"he", "അവൻ", "Ah\xB3", true},
    {"child", "കുട്ടി", "\xE6\xABn", true},
    {"with", "കൊണ്ട്", "sIm\xADv", true},
    {"queue", "ക്യൂ", "I}", true},
    {"youth", "കൌമാരം", "sIuamcw", true},
    {"by heart", "മനഃപാഠം", "a\\x]mTw", true},
    {"that", "എന്ന്", "F\xB6v", true},
    {"date", "തീയതി", "XobXn", true},
    {"my", "എന്റെ", "Fs\xE2", true},
    {"food", "ഭക്ഷണം", "`\xA3Ww", true},
    {"they", "അവർ", "Ah\xC0", true},
    {"eye", "കൺ", "I\xAC", true},
    {"sage", "ഋഷി", "Ejn", true},
    {"no", "ഇല്ല", "C\xC3", true},
    {"number", "അക്കം", "A\xA1w", true},
    {"Unni", "ഉണ്ണി", "D\xAEn", true},
    {"voice", "ഒച്ച", "H\xA8", true},
    {"bow", "വില്ല്", "hn\xC3v", true},
    {"lion", "സിംഹം", "knwlw", true},
    {"lakh", "ലക്ഷം", "e\xA3w", true},
    {"order", "ക്രമം", "{Iaw", false},
    {"Brahman", "ബ്രഹ്\u200Cമം", "{_\xD2w", false},  // HA, virama, ZWNJ, MA: code 0xD2
    {"God", "ഈശ്വരൻ", "Cuizc\xB3", false},
    {"swing", "ഊഞ്ഞാൽ", "Du\xAAm\xC2", false},
    {"unity", "ഐക്യം", "sFIyw", false},
    {"Onam", "ഓണം", "HmWw", false},
    {"money", "പൈസ", "ss]k", false},
};

// Words drawn with the same glyphs must overlap at least this much.
constexpr double kWordOverlap = 0.98;
// Words that differ in composition: ink amount and width within this share.
constexpr double kInkTolerance = 0.12;

struct Extent {
    long ink = 0;
    int left = 0, right = -1;
    double width() const { return right - left + 1; }
};

Extent extentOf(const QImage& image) {
    Extent e;
    e.left = image.width();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (inked(image, x, y)) {
                ++e.ink;
                e.left = std::min(e.left, x);
                e.right = std::max(e.right, x);
            }
    return e;
}

TEST_F(DisplayFont, WordsInMLTTLookLikeTheSameWordsInUnicode) {
    ASSERT_FALSE(sourceFamily.isEmpty());
    ASSERT_EQ(QFontInfo(fontOf(sourceFamily, false, 64)).family(), sourceFamily);
    for (bool bold : {false, true}) {
        double sum = 0, least = 1, worstInk = 0, worstWidth = 0;
        int same = 0;
        for (const Word& w : kWords) {
            const QImage ours = draw(fontOf(kFamily, bold, 64), editorText(w.mltt));
            const QImage theirs =
                draw(fontOf(sourceFamily, bold, 64), QString::fromUtf8(w.unicode));
            const char* face = bold ? " (bold)" : "";
            if (w.sameGlyphs) {
                const double overlap = inkOverlap(ours, theirs);
                EXPECT_GE(overlap, kWordOverlap) << w.meaning << face;
                sum += overlap;
                least = std::min(least, overlap);
                ++same;
            } else {
                const Extent a = extentOf(ours), b = extentOf(theirs);
                const double ink = std::abs(double(a.ink) / double(b.ink) - 1);
                const double width = std::abs(a.width() / b.width() - 1);
                EXPECT_LE(ink, kInkTolerance) << w.meaning << face;
                EXPECT_LE(width, kInkTolerance) << w.meaning << face;
                worstInk = std::max(worstInk, ink);
                worstWidth = std::max(worstWidth, width);
            }
        }
        std::printf("%s: %d words with the same glyphs: ink overlap mean %.3f, least %.3f; "
                    "%zu composed words: ink amount within %.1f%%, width within %.1f%%\n",
                    bold ? "bold" : "regular", same, sum / same, least,
                    std::size(kWords) - same, 100 * worstInk, 100 * worstWidth);
    }
}

TEST_F(DisplayFont, OverlapMeasureSeesAMissingSign) {
    // The bar is tight enough: "kutti" without its I sign falls below it.
    const QFont font = fontOf(kFamily, false, 64);
    EXPECT_LT(inkOverlap(draw(font, editorText("\xE6\xABn")), draw(font, editorText("\xE6\xAB"))),
              kWordOverlap);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
