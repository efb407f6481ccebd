// Reading a QuarkXPress tagged-text file in the Mono encoding into a
// document: Malayalam runs back to ML-TT, English runs as they are.
#pragma once

#include <string_view>

#include "richtext/richtext.h"

namespace pexira::publishing {

enum class XtgFontKind { English, Malayalam };

struct XtgImportFonts {
    std::u16string malayalam = u"ML-Pexira";
    std::u16string english = u"Times New Roman";
};

// Line ends in the file are dropped. A font tag naming a Mono font makes
// the following text Malayalam, one naming Times, Univers, ITC, Arial,
// Cooper or "Mono_P" English; `kind` is the kind to start with and holds
// the kind at the end, for the next import. A size tag ("z" and a number)
// sets the size of what follows (12 pt before the first); a paragraph tag
// ("<*L>", "<*C>", "<*R>", "<*J>") starts a new paragraph. Every character
// of the file outside a tag is text, never markup.
RichText importXtg(std::string_view bytes, XtgFontKind& kind, const XtgImportFonts& fonts = {});

}  // namespace pexira::publishing
