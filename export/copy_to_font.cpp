/*
 * Converts a rich-text source into a target font's 8-bit text, one source character at a time, and
 * hands Matweb members to ml2Matweb instead. Each run's font, or the plain-text option, decides
 * whether its characters pass unchanged or go through the member's glyph table. After the loop,
 * the member's replacement list, if it has one, rewrites the whole output. Progress goes to the
 * caller's handle for every character. It can also be mirrored as a "prefix i / n)" count through
 * a StatusCount wrapper, whose position updates drive the shown handle's status line.
 */
#include "export/copy_to_font.h"

#include <string>

#include "export/matweb.h"

namespace pexira {
namespace {

// Shows "prefix i / n)" on the status line of another handle, at most once
// per report interval (this handle's throttling decides when).
class StatusCount final : public Progress {
public:
    // Both members only refer: the shown handle and the prefix text must outlive this object.
    StatusCount(Progress& shown, std::u16string_view prefix) : shown_(shown), prefix_(prefix) {}

    void show(std::uint64_t done, std::uint64_t total) {
        std::u16string status(prefix_);
        appendNumber(status, done);
        status += u" / ";
        appendNumber(status, total);
        status += u')';
        shown_.setStatus(status);
    }

protected:
    void onBegin(std::u16string_view) override {}
    void onStatus(std::u16string_view) override {}
    // Begin, status and finish texts on this handle are discarded; only positions reach the shown
    // handle, as a count.
    void onPosition(std::uint64_t done, std::uint64_t total) override { show(done, total); }
    void onFinish(std::u16string_view) override {}

private:
    // Writes the decimal digits with std::to_string and widens each char, so 1234 appends u"1234".
    static void appendNumber(std::u16string& to, std::uint64_t n) {
        for (char c : std::to_string(n)) to += char16_t(c);
    }

    Progress& shown_;
    std::u16string_view prefix_;
};

bool isMalayalam(const CharFormat& format, FontTest test) {
    return test == FontTest::ExactCase ? isMalayalamFontExactCase(format.fontName) : isMalayalamFont(format.fontName);
}

}  // namespace

std::optional<MlText> copyToFont(const RichText& source, const CopyToMember& member, const CopyToOptions& options,
                                 Progress& progress) {
    if (member.conversion == Conversion::Matweb) {
        return ml2Matweb(source, options.allMalayalam, options.matwebPage, progress);
    }
    ProgressScope scope(progress, member.busyText);
    const GlyphTable& table = member.table();
    const std::u16string& text = source.text();
    const std::size_t total = text.size();

    std::optional<StatusCount> count;
    // For an empty source no count is set up, so nothing is shown as "0 / 0)".
    if (!member.countPrefix.empty() && total > 0) {
        count.emplace(progress, member.countPrefix);
        count->begin(u"");
        // Shows "prefix 1 / n)" at once, matching the loop's first update, which also gives i + 1
        // = 1.
        count->show(1, total);
    }

    MlText out;
    // Reserves a quarter more than the source because a table entry can give several codes; 400
    // characters reserve 500.
    out.reserve(total + total / 4);
    std::size_t i = 0;
    // `i` is never set to run.start, so the loop relies on the runs following each other from
    // position 0 without gaps.
    for (const RichText::Run& run : source.runs()) {
        const bool malayalam = options.allMalayalam || isMalayalam(*run.format, member.fontTest);
        for (const std::size_t end = run.start + run.length; i < end; ++i) {
            progress.setPosition(i, total);
            if (count) count->setPosition(i + 1, total);
            // Cancellation is checked on every character and discards the partial output.
            if (progress.cancelled()) return std::nullopt;
            const char16_t c = text[i];
            if (!malayalam) {
                out += c;
                continue;
            }
            // A coded character gives its table entry, which may be empty or several codes; an
            // uncoded one is dropped or kept according to dropsUncoded.
            const int code = codeOfChar(c);
            if (code >= 0) {
                out += table[std::uint8_t(code)];
            } else if (!member.dropsUncoded) {
                out += c;
            }
        }
    }
    // Rules run in list order, each over the whole output the previous one left.
    if (member.afterPass) {
        for (const Replacement& r : member.afterPass()) replaceAll(out, r.find, r.with);
    }
    return out;
}

}  // namespace pexira
