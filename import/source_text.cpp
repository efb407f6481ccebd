#include "import/source_text.h"

#include <map>
#include <mutex>
#include <utility>

#include "import/members.h"
#include "import/pml.h"
#include "import/replacements.h"
#include "import/scan.h"
#include "richtext/rtf.h"
#include "text/mltext.h"

namespace pexira::import {

SourceText SourceText::inOneFormat(Codes codes, const CharFormat& format) {
    SourceText source;
    source.runs.push_back({codes.size(), &format});
    source.codes = std::move(codes);
    return source;
}

void SourceText::clear() {
    codes.clear();
    runs.clear();
    richText.reset();
}

namespace {

// The member's replacement steps, read once.
const std::vector<ReplacementRow>& stepsOf(const Member& member) {
    static std::mutex mutex;
    static std::map<const Member*, std::vector<ReplacementRow>> read;
    const std::lock_guard<std::mutex> lock(mutex);
    const auto found = read.find(&member);
    if (found != read.end()) return found->second;
    return read.emplace(&member, readReplacements(member.replacements())).first->second;
}

// Codes up to 0xFF as the ML-TT characters of the same value.
MlText textOfCodes(CodesView codes) {
    MlText text;
    text.reserve(codes.size());
    for (char16_t c : codes) text += c <= 0xFF ? charOfCode(std::uint8_t(c)) : c;
    return text;
}

// The codes as ML-TT characters, each run in its format.
RichText formattedCodes(const SourceText& source) {
    const MlText text = textOfCodes(source.codes);
    RichText out;
    std::size_t start = 0;
    for (const SourceText::Run& run : source.runs) {
        out.append(MlTextView(text).substr(start, run.length), *run.format);
        start += run.length;
    }
    return out;
}

// The replacement steps over the formatted source alone.
RichText replacedInFormatted(const Member& member, const SourceText& source) {
    RichText text = formattedCodes(source);
    TextRange all{0, text.size()};
    replaceInDocument(text, stepsOf(member), all);
    return text;
}

// PonniB's key: the Windows-1252 byte of a character, a C1 control counting
// as the byte of its own value; -1 for a character without a byte.
int ponniBKey(char16_t c) { return c >= 0x80 && c <= 0x9F ? int(c) : codeOfChar(c); }

// Bytes from 0x80 on through the lookup in the Malayalam font, everything
// else kept as it is in the English font at the Malayalam size.
std::optional<RichText> convertPonniB(const Member& member, CodesView codes, const CharFormat& format,
                                      const CharFormat& english, bool stopOnCancel, Progress& progress) {
    const Lookup& lookup = lookupOf(*member.lookup);
    RichText out;
    MlText run;
    bool malayalamRun = true;
    const auto flush = [&] {
        if (!run.empty()) out.append(run, malayalamRun ? format : english);
        run.clear();
    };
    // The count text and cancel come from the scan over the keys.
    Codes keys;
    keys.reserve(codes.size());
    for (char16_t c : codes) {
        const int key = ponniBKey(c);
        keys += key >= 0x80 ? char16_t(key) : char16_t(0);
    }
    StatusCounter counter(member.countPrefix, codes.size(), progress);
    for (std::size_t pos = 0; pos < codes.size(); ++pos) {
        counter.at(pos);
        progress.setPosition(pos, codes.size());
        if (stopOnCancel && progress.cancelled()) return std::nullopt;
        const bool malayalam = keys[pos] != 0;
        if (malayalam != malayalamRun) {
            flush();
            malayalamRun = malayalam;
        }
        if (malayalam) {
            lookup.convertAt(keys, pos, 1, run);
        } else {
            run += codes[pos];
        }
    }
    flush();
    progress.setPosition(codes.size(), codes.size());
    return out;
}

// The codes PonniB and PML read: NULs left out. The clipboard's text never
// gives one; in a legacy stretch a private-use U+F000 read as its low byte does.
CodesView withoutNuls(CodesView codes, Codes& buffer) {
    if (codes.find(u'\0') == CodesView::npos) return codes;
    buffer.reserve(codes.size());
    for (char16_t c : codes) {
        if (c != u'\0') buffer += c;
    }
    return buffer;
}

// The formats PonniB and PML write in: the Malayalam one, and the English
// one for the text they keep.
std::pair<CharFormat, CharFormat> fontsOfRuns(const SourceText& source, const SourceOptions& options) {
    std::pair<CharFormat, CharFormat> fonts{*source.runs.front().format, {}};
    options.malayalam.applyTo(fonts.first);
    fonts.second = fonts.first;
    fonts.second.fontName = options.englishFont;
    return fonts;
}

// What a conversion that does not look at the handle as it goes gives, once
// done: nothing when it should stop on a cancel that came meanwhile.
Converted unlessCancelled(Converted converted, const SourceOptions& options, const Progress& progress) {
    if (options.stopOnCancel && progress.cancelled()) return Converted{{}, true};
    return converted;
}

}  // namespace

Converted convertSource(const Member& member, const SourceText& source, const SourceOptions& options,
                        Progress& progress) {
    switch (member.conversion) {
    case Conversion::Lookup: {
        const bool reports = options.lookupReportsProgress;
        const ScanOptions scan{member.lookAhead, reports ? member.countPrefix : std::u16string_view(),
                               options.stopOnCancel, reports};
        std::optional<RichText> text = scanSource(lookupOf(*member.lookup), source, scan, progress);
        if (!text) return Converted{{}, true};
        return Converted{std::move(*text)};
    }
    case Conversion::TextReplacements: {
        if (options.replacements == ReplacementsOn::FormattedText) {
            return unlessCancelled(Converted{replacedInFormatted(member, source)}, options, progress);
        }
        const CharFormat& format = *source.runs.front().format;
        MlText text = replaceInText(textOfCodes(source.codes), stepsOf(member));
        return unlessCancelled(Converted{RichText::plain(text, format)}, options, progress);
    }
    case Conversion::DocumentReplacements: {
        if (options.replacements == ReplacementsOn::FormattedText) {
            return unlessCancelled(Converted{replacedInFormatted(member, source)}, options, progress);
        }
        // Pasted as it is; the steps run over the document once it is in.
        RichText text = source.richText ? readRtf(*source.richText, *source.runs.front().format) : formattedCodes(source);
        return unlessCancelled(Converted{std::move(text), false, stepsOf(member)}, options, progress);
    }
    case Conversion::PonniB: {
        const auto [malayalam, english] = fontsOfRuns(source, options);
        Codes buffer;
        std::optional<RichText> text = convertPonniB(member, withoutNuls(source.codes, buffer), malayalam, english,
                                                     options.stopOnCancel, progress);
        if (!text) return Converted{{}, true};
        return Converted{std::move(*text)};
    }
    case Conversion::Pml: {
        const auto [malayalam, english] = fontsOfRuns(source, options);
        Codes buffer;
        PmlScanResult scan = scanPml(withoutNuls(source.codes, buffer), member.pmlForm, malayalam, english, progress);
        return Converted{std::move(scan.text), scan.cancelled};
    }
    }
    return Converted{{}, true};
}

}  // namespace pexira::import
