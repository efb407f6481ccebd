// Fuzz target of the RTF reader. Any input must read without crashing, and
// the document read must come back unchanged through our own writer and
// reader.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "richtext/rtf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const pexira::CharFormat fallback{u"Fallback", 10, false, false, false, false, 0x336699};
    const pexira::RichText doc = pexira::readRtf(input, fallback);
    const std::string written = pexira::writeRtf(doc);
    if (!pexira::looksLikeRtf(written)) {
        std::fputs("writeRtf wrote something that is not RTF\n", stderr);
        std::abort();
    }
    const pexira::RichText again = pexira::readRtf(written, pexira::CharFormat{});
    if (!(again == doc)) {
        std::fputs("the document read changed through writeRtf and readRtf\n", stderr);
        std::abort();
    }
    return 0;
}
