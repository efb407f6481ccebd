// Damaged input: whatever the reader makes of it, it must not crash, and the
// document it gives must survive our own write and read unchanged.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "richtext/rtf.h"
#include "rtf_test_support.h"

namespace pexira {
namespace {

using rtftest::Doc;

const CharFormat kDefault{u"Fallback", 10, false, false, false, false, 0x336699};

std::vector<std::string> seeds() {
    std::vector<std::string> out = {
        R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fnil\fcharset0 Times New Roman;}{\f1\fcharset2 ML-Pexira;}})"
        R"({\colortbl;\red255\green0\blue0;}\pard\qc\f1\fs21\'a1\u61601?\-\~ \f0\b\cf1 bold\b0\line\par})",
        R"({\rtf1\uc2\u1078\'3f\'3f{\*\pgdsctbl{x}}{\pict\bin4 {}\\}{\field{\*\fldinst X}{\fldrslt y}}\tab\cell\row})",
        R"({\rtf1{\fonttbl\f0\fcharset204 Cyr;\f3 ml-x;}\f0\'e0\f3\'e0{\v hid}\plain\pard\qr\par\sect\page})",
    };
    Doc doc;
    doc.text(u"\u00A1\u00AD{}\\\t\u0001", rtftest::mlFormat())
        .par(Alignment::Center)
        .text(u"\u0436\u20AC\U0001F600 x", rtftest::with(rtftest::enFormat(10.5), true, true, true, true, 0xFF))
        .line();
    out.push_back(writeRtf(doc));
    return out;
}

std::string mutate(std::string s, std::mt19937& rng) {
    static const char* const kTokens[] = {"{", "}", "\\", "\\'", "\\'f", "\\u", "\\u-", "\\uc", "\\bin", "\\*",
                                          "\\par", "\\line", "\\f", "\\fs", "\\cf", "\\plain", "\\pard", ";",
                                          "\\fonttbl", "\\colortbl", "\\pict", "99999999999", "-1", "0", " ",
                                          "\r\n", std::string_view("\0", 1).data()};
    const int steps = 1 + int(rng() % 4);
    for (int i = 0; i < steps; ++i) {
        const std::size_t pos = s.empty() ? 0 : rng() % (s.size() + 1);
        switch (rng() % 4) {
            case 0:
                if (pos < s.size()) s[pos] = char(rng() % 256);
                break;
            case 1:
                s.erase(pos, rng() % 16);
                break;
            case 2:
                if (pos < s.size()) s.insert(pos, s.substr(pos, rng() % 32));
                break;
            default: {
                const char* t = kTokens[rng() % std::size(kTokens)];
                s.insert(pos, t[0] ? std::string(t) : std::string(1, '\0'));
            }
        }
    }
    return s;
}

TEST(RtfRobustness, DamagedInputReadsAndRoundTrips) {
    std::mt19937 rng(7);
    const std::vector<std::string> base = seeds();
    for (int n = 0; n < 4000; ++n) {
        const std::string input = mutate(base[std::size_t(n) % base.size()], rng);
        const RichText first = readRtf(input, kDefault);
        const RichText again = readRtf(writeRtf(first), CharFormat{});
        if (!(again == first)) {
            ADD_FAILURE() << "input: " << input << "\n" << rtftest::firstDifference(again, first);
            break;
        }
    }
}

}  // namespace
}  // namespace pexira
