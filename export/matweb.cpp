#include "export/matweb.h"

#include <bitset>
#include <cstdint>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "export/target_tables.h"

namespace pexira {
namespace {

constexpr std::u16string_view kEnglishTag = u"<Font Face=\"Times New Roman\" Size=\"4\">";
constexpr std::u16string_view kMalayalamTag = u"<Font Face=\"Matweb\" Size=\"6\">";
constexpr std::u16string_view kPageBreak = u"<br>\r\n";

// The codes of up to four characters in one number; false when one of them
// has no code (such a window matches no rule).
bool pack(MlTextView window, std::uint32_t& key) {
    key = 0;
    for (char16_t c : window) {
        const int code = codeOfChar(c);
        if (code < 0) return false;
        key = key << 8 | std::uint32_t(code);
    }
    return true;
}

// The rules of one window width, keyed by their packed codes.
class RuleMap {
public:
    RuleMap(const ReplacementList& rules, std::size_t width) : width_(width) {
        for (const Replacement& r : rules) {
            std::uint32_t key = 0;
            if (r.find.size() != width || !pack(r.find, key)) throw std::invalid_argument("Matweb rule of another width");
            if (!map_.emplace(key, r.with).second) throw std::invalid_argument("Matweb rule given twice");
            first_.set(r.find[0]);
        }
    }

    // The rule for the first `width` characters of `window`, if there is one.
    const MlText* find(MlTextView window) const {
        std::uint32_t key = 0;
        if (window.size() < width_ || !first_.test(window[0]) || !pack(window.substr(0, width_), key)) return nullptr;
        const auto it = map_.find(key);
        return it == map_.end() ? nullptr : &it->second;
    }

    std::size_t width() const { return width_; }

private:
    std::size_t width_;
    std::bitset<65536> first_;  // the characters a rule can start with
    std::unordered_map<std::uint32_t, MlText> map_;
};

const std::vector<RuleMap>& windowRules() {
    static const std::vector<RuleMap> rules{RuleMap(matwebQuad(), 4), RuleMap(matwebTriple(), 3),
                                            RuleMap(matwebPair(), 2)};
    return rules;
}

// Text written into the page: the characters that HTML reads as markup become
// entities, so that the same glyph shows and nothing acts as a tag.
void appendText(MlText& out, MlTextView text, bool page) {
    if (!page) {
        out += text;
        return;
    }
    for (char16_t c : text) {
        switch (c) {
            case u'&': out += u"&amp;"; break;
            case u'<': out += u"&lt;"; break;
            case u'>': out += u"&gt;"; break;
            default: out += c;
        }
    }
}

}  // namespace

std::optional<MlText> ml2Matweb(const RichText& source, bool allMalayalam, bool page, Progress& progress) {
    ProgressScope scope(progress, u"Please wait.... Converting to Matweb");
    const std::u16string& text = source.text();
    const std::size_t total = text.size();

    // First pass: the hyphenation marks of Malayalam runs go.
    MlText glyphs;
    std::vector<bool> malayalam;
    glyphs.reserve(total);
    malayalam.reserve(total);
    std::size_t i = 0;
    for (const RichText::Run& run : source.runs()) {
        const bool ml = allMalayalam || isMalayalamFontExactCase(run.format->fontName);
        for (const std::size_t end = run.start + run.length; i < end; ++i) {
            progress.setPosition(i, 2 * total);
            if (progress.cancelled()) return std::nullopt;
            if (ml && text[i] == kHyphenationMark) continue;
            glyphs += text[i];
            malayalam.push_back(ml);
        }
    }

    // Second pass: the conversion.
    const GlyphTable& glyphTable = matwebGlyphTable();
    const std::vector<RuleMap>& rules = windowRules();
    MlText out;
    out.reserve(glyphs.size() + glyphs.size() / 2);
    bool inMalayalam = false;
    const std::size_t length = glyphs.size();
    for (std::size_t s = 0; s < length;) {
        progress.setPosition(total + s, 2 * total);
        if (progress.cancelled()) return std::nullopt;
        const char16_t c = glyphs[s];
        if (!malayalam[s]) {
            if (inMalayalam && page) out += kEnglishTag;
            inMalayalam = false;
            if (c == u'\r') {
                out += page ? kPageBreak : u"\r\n";
            } else {
                appendText(out, MlTextView(&c, 1), page);
            }
            ++s;
            continue;
        }
        if (!inMalayalam && page) out += kMalayalamTag;
        inMalayalam = true;
        const MlTextView window = MlTextView(glyphs).substr(s, 4);
        const MlText* rule = nullptr;
        for (const RuleMap& map : rules) {
            if ((rule = map.find(window))) {
                appendText(out, *rule, page);
                s += map.width();
                break;
            }
        }
        if (rule) continue;
        const int code = codeOfChar(c);
        if (page && c == u'\r') {
            out += kPageBreak;
        } else if (code >= 0) {
            appendText(out, glyphTable[std::uint8_t(code)], page);
        } else {
            appendText(out, MlTextView(&c, 1), page);
        }
        ++s;
    }
    return out;
}

MlText matwebPage(MlTextView body) {
    MlText page;
    page.reserve(body.size() + 256);
    page += u"<html>\r\n<head>\r\n";
    page += u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=x-user-defined\">\r\n";
    page += u"</head>\r\n<body> ";
    page += kEnglishTag;
    page += u"\r\n";
    page += body;
    page += u"\r\n</font></body>\r\n</html>\r\n";
    // The file is written with a final line break of its own.
    page += u"\r\n";
    return page;
}

}  // namespace pexira
