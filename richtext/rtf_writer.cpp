/*
 * Serialises a RichText into an RTF document held as a byte string. writeRtf builds a Writer whose
 * run() first collects font and colour tables from the runs and writes the header with them. It
 * then walks the segments, splits each at run boundaries, writes only the character properties
 * that changed, and then the escaped characters of each piece. Every token goes through word,
 * hexByte, unicodeChar or literal. These share afterWord_ (a control word still needs its
 * delimiter) and lineStart_, so lines are broken only between tokens.
 */
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "text/mltext.h"
#include "richtext/rtf.h"

namespace pexira {
namespace {

// A line of the output is broken after this many bytes at the next token
// boundary where a break is harmless, and at any token boundary after kHardLine.
constexpr std::size_t kSoftLine = 200;
constexpr std::size_t kHardLine = 250;

constexpr char kHex[] = "0123456789abcdef";

// The character state of the output as a reader sees it.
struct OutState {
    std::size_t font = 0;   // \deff0
    // 24 half-points is the RTF default size of 12 points, so a 12-point first run writes no \fs.
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    std::size_t color = 0;  // automatic
};

// Rounds to the nearest half point and clamps to 1 to 3276: 10.3 points gives round(20.6) = 21. An
// infinite or NaN size falls back to 24, the starting state, so it writes no \fs.
int halfPointsOf(double points) {
    if (!std::isfinite(points)) return 24;
    const double half = std::round(points * 2);
    if (half < 1) return 1;
    if (half > 3276) return 3276;
    return int(half);
}

class Writer {
public:
    explicit Writer(const RichText& text) : text_(text) {}
    std::string run();

private:
    void collectTables();
    void header();
    void paragraphStart(Alignment alignment);
    void setFormat(const CharFormat& f);
    void chars(std::size_t from, std::size_t to);

    // Tokens.
    void word(std::string_view w);
    void word(std::string_view w, long long param);
    void hexByte(int b);
    void unicodeChar(char16_t c);
    void literal(char c);
    void lineBreakIfLong(bool goodPlace);

    const RichText& text_;
    std::string out_;
    // Offset in out_ where the current output line begins; lineBreakIfLong measures the column
    // from it.
    std::size_t lineStart_ = 0;
    bool afterWord_ = false;   // a control word waits for its delimiter

    // Font table in order of first use; fontIndex_ maps a name to its \f number.
    std::vector<std::u16string> fontNames_;
    std::unordered_map<std::u16string, std::size_t> fontIndex_;
    std::vector<std::uint32_t> colors_;   // table entries after the automatic one
    // Maps a colour to its \cf number, which starts at 1 because entry 0 is the automatic colour.
    std::unordered_map<std::uint32_t, std::size_t> colorIndex_;
    OutState state_;
};

// Each caller runs this just before or just after a whole token, so a break never splits one.
// Outside a good place the limit is kHardLine: at column 210 a letter adds no break but a space
// does.
void Writer::lineBreakIfLong(bool goodPlace) {
    const std::size_t column = out_.size() - lineStart_;
    if (column < kSoftLine || (!goodPlace && column < kHardLine)) return;
    if (afterWord_) {
        // The delimiter goes first: a CR after a control word would end it
        // without being taken as its delimiter.
        out_ += ' ';
        afterWord_ = false;
    }
    // Readers ignore CR and LF in RTF, so the break leaves the document unchanged.
    out_ += "\r\n";
    lineStart_ = out_.size();
}

void Writer::word(std::string_view w) {
    // Checked before the backslash so that a break never falls inside the word.
    lineBreakIfLong(true);
    out_ += '\\';
    out_ += w;
    // A letter, digit or space written next would be read as part of this word, so literal() first
    // writes a space.
    afterWord_ = true;
}

void Writer::word(std::string_view w, long long param) {
    word(w);
    // afterWord_ stays set because a digit written next would join the parameter.
    out_ += std::to_string(param);
}

void Writer::hexByte(int b) {
    lineBreakIfLong(true);
    // \'xx ends itself, so no delimiter is owed: b = 200 is written \'c8.
    out_ += "\\'";
    out_ += kHex[(b >> 4) & 0xF];
    out_ += kHex[b & 0xF];
    afterWord_ = false;
}

void Writer::unicodeChar(char16_t c) {
    // \uN takes a signed 16-bit N; "?" is the \uc1 fallback for older readers.
    word("u", c > 0x7FFF ? static_cast<long long>(c) - 65536 : static_cast<long long>(c));
    out_ += '?';
    afterWord_ = false;
}

void Writer::literal(char c) {
    if (afterWord_) {
        out_ += ' ';
        afterWord_ = false;
    }
    out_ += c;
    // A good place for a break is only after a space, so breaks fall between words.
    lineBreakIfLong(c == ' ');
}

void Writer::collectTables() {
    for (const RichText::Run& r : text_.runs()) {
        // emplace inserts only a new name, giving it the next index; a repeated font keeps its
        // first number.
        if (fontIndex_.emplace(r.format->fontName, fontNames_.size()).second) {
            fontNames_.push_back(r.format->fontName);
        }
        if (colorIndex_.emplace(r.format->color, colors_.size() + 1).second) colors_.push_back(r.format->color);
    }
    // With no runs the table still holds the one font that \deff0 names.
    if (fontNames_.empty()) fontNames_.push_back(CharFormat{}.fontName);
}

void Writer::header() {
    out_ += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1";
    out_ += "{\\fonttbl";
    for (std::size_t i = 0; i < fontNames_.size(); ++i) {
        out_ += "{";
        word("f", static_cast<long long>(i));
        word("fnil");
        word("fcharset", 0);
        for (const char16_t c : fontNames_[i]) {
            if (c < 0x20) continue;
            const int code = codeOfChar(c);
            if (c == u';' || c == u'\\' || c == u'{' || c == u'}' || code >= 0x80) {
                hexByte(code);
            } else if (code < 0) {
                unicodeChar(c);
            } else {
                literal(char(c));
            }
        }
        out_ += ";}";
        // The ; has already ended any control word, so no space is owed.
        afterWord_ = false;
    }
    // The bare ; is entry 0, the automatic colour.
    out_ += "}\r\n{\\colortbl;";
    afterWord_ = false;
    for (const std::uint32_t c : colors_) {
        // 0x336699 is written \red51\green102\blue153.
        word("red", (c >> 16) & 0xFF);
        word("green", (c >> 8) & 0xFF);
        word("blue", c & 0xFF);
        out_ += ';';
        afterWord_ = false;
    }
    out_ += "}";
}

void Writer::paragraphStart(Alignment alignment) {
    // Each paragraph starts a fresh output line, and \pard resets paragraph properties before the
    // alignment word.
    out_ += "\r\n";
    lineStart_ = out_.size();
    afterWord_ = false;
    word("pard");
    switch (alignment) {
        case Alignment::Left: word("ql"); break;
        case Alignment::Right: word("qr"); break;
        case Alignment::Center: word("qc"); break;
    }
}

void Writer::setFormat(const CharFormat& f) {
    // Only the properties that differ from the reader's current state are written: going from bold
    // 12-point to plain 12-point writes just \b0.
    const std::size_t font = fontIndex_.at(f.fontName);
    if (font != state_.font) word("f", static_cast<long long>(font));
    const int half = halfPointsOf(f.pointSize);
    if (half != state_.halfPoints) word("fs", half);
    if (f.bold != state_.bold) f.bold ? word("b") : word("b0");
    if (f.italic != state_.italic) f.italic ? word("i") : word("i0");
    if (f.underline != state_.underline) f.underline ? word("ul") : word("ulnone");
    if (f.strike != state_.strike) f.strike ? word("strike") : word("strike0");
    const std::size_t color = colorIndex_.at(f.color);
    if (color != state_.color) word("cf", static_cast<long long>(color));
    // The whole state is replaced, so the next call compares against this format.
    state_ = OutState{font, half, f.bold, f.italic, f.underline, f.strike, color};
}

void Writer::chars(std::size_t from, std::size_t to) {
    const std::u16string& s = text_.text();
    for (std::size_t i = from; i < to; ++i) {
        const char16_t c = s[i];
        if (c >= 0x20 && c < 0x80) {
            // These become control symbols such as \{, which end themselves.
            if (c == u'\\' || c == u'{' || c == u'}') {
                lineBreakIfLong(true);
                out_ += '\\';
                out_ += char(c);
                afterWord_ = false;
            } else {
                literal(char(c));
            }
        } else if (c < 0x20) {
            if (c == u'\t') {
                word("tab");
            } else if (c != 0 && c != u'\r' && c != u'\n') {
                hexByte(c);
            }
        } else {
            const int code = codeOfChar(c);
            if (code >= 0) {
                hexByte(code);
            } else {
                // No byte: in a Malayalam run too the character is kept as it is.
                unicodeChar(c);
            }
        }
    }
}

std::string Writer::run() {
    // Tables come first because setFormat looks fonts and colours up with at().
    collectTables();
    // Room for one \'xx per character (Malayalam text): capacity never
    // written costs no memory, a regrowth copies the whole output.
    out_.reserve(text_.size() * 4 + 1024);
    header();

    const std::vector<RichText::Run> runs = text_.runs();
    std::size_t r = 0;
    // r only moves forward, so positions must be asked for in rising order, as the segment walk
    // does. Past the last run it stays on the last run.
    const auto formatAt = [&](std::size_t pos) -> const CharFormat& {
        while (r + 1 < runs.size() && runs[r].start + runs[r].length <= pos) ++r;
        return *runs[r].format;
    };

    bool paragraphOpen = false;
    for (const RichText::Segment& seg : text_.segments()) {
        if (!paragraphOpen) {
            paragraphStart(seg.alignment);
            paragraphOpen = true;
        }
        std::size_t pos = seg.start;
        const std::size_t end = seg.start + seg.length;
        while (pos < end) {
            const CharFormat& f = formatAt(pos);
            // A piece ends at whichever comes first, the segment end or the current run's end, so
            // each piece has one format.
            const std::size_t pieceEnd = std::min(end, runs[r].start + runs[r].length);
            setFormat(f);
            chars(pos, pieceEnd);
            pos = pieceEnd;
        }
        if (!seg.last) {
            // The break characters keep their own format.
            setFormat(formatAt(end));
            // A line break stays inside the paragraph. A paragraph break ends it, and the next
            // segment opens a new \pard with its own alignment.
            if (seg.breakAfter == BreakKind::Line) {
                word("line");
            } else {
                word("par");
                paragraphOpen = false;
            }
        }
    }
    // The final \par ends the last paragraph, and } closes the group opened by {\rtf1.
    word("par");
    out_ += "\r\n}";
    return std::move(out_);
}

}  // namespace

// A fresh Writer on each call, so no tables or state carry over between documents.
std::string writeRtf(const RichText& text) { return Writer(text).run(); }

}  // namespace pexira
