// Fuzz target of the page-layout readers: any bytes as an XTG file (from
// either font kind) and as Mono, MBI and FML clipboard text, with the
// corrections after the Mono and MBI pastes, must convert without crashing;
// the Mono export of what the XTG reader built must run too.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "import/corrections.h"
#include "publishing/mono_export.h"
#include "publishing/mono_paste.h"
#include "publishing/xtg_import.h"

namespace {

using namespace pexira;
using namespace pexira::publishing;

void fail(const char* what) {
    std::fputs(what, stderr);
    std::fputc('\n', stderr);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (XtgFontKind start : {XtgFontKind::English, XtgFontKind::Malayalam}) {
        XtgFontKind kind = start;
        const RichText document = importXtg(bytes, kind);
        if (document.size() > 8 * size + 2) fail("the XTG reader grew the text beyond its bound");
        ml2Mono(document);
    }
    const MlText clip = textOfBytes(bytes);
    for (PasteMode mode : {PasteMode::Mono, PasteMode::Mbi}) {
        RichText pasted = RichText::plain(monoToMl(clip, mode), CharFormat{u"ML-Pexira", 12});
        import::TextRange inserted{0, pasted.size()};
        import::applyCorrections(pasted, inserted);
    }
    if (fmlToMl(clip).size() != clip.size()) fail("the FML paste changed the length");
    return 0;
}
