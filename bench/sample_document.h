// A generated document for the benchmarks: runs of Malayalam glyph codes and
// of English words, some bold, italic or coloured, in paragraphs of a few
// hundred characters.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "text/mltext.h"
#include "richtext/richtext.h"

namespace pexira::bench {

inline RichText sampleDocument(std::size_t chars, const CharFormat& malayalam, const CharFormat& english,
                               unsigned seed) {
    std::mt19937 rng(seed);
    static const char16_t* const kWords[] = {u"the ", u"quick ", u"brown ", u"fox ", u"jumps ", u"over ",
                                             u"a ", u"lazy ", u"dog, ", u"and ", u"then ", u"sleeps. "};
    RichText rt;
    std::u16string run;
    std::size_t paragraph = 0;
    while (rt.size() < chars) {
        const bool isMalayalam = rng() % 2;
        CharFormat f = isMalayalam ? malayalam : english;
        f.bold = rng() % 5 == 0;
        f.italic = rng() % 7 == 0;
        f.color = rng() % 9 == 0 ? 0xC00000u : 0u;
        run.clear();
        const std::size_t length = 20 + rng() % 120;
        if (isMalayalam) {
            // Glyph codes 0x41-0xED, a space now and then.
            while (run.size() < length) {
                run += rng() % 6 == 0 ? u' ' : charOfCode(std::uint8_t(0x41 + rng() % (0xEE - 0x41)));
            }
        } else {
            while (run.size() < length) run += kWords[rng() % std::size(kWords)];
        }
        rt.append(run, f);
        paragraph += run.size();
        if (paragraph > 400) {
            rt.appendBreak(BreakKind::Paragraph, f);
            paragraph = 0;
        }
    }
    return rt;
}

}  // namespace pexira::bench
