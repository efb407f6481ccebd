// The status line while a large document is laid out in the background.
#pragma once

#include <functional>

class QLabel;

namespace pexira {

class BackgroundLayout;

inline constexpr char16_t kLayingOutStatus[] = u"Laying out\u2026";

// Shows "Laying out…" in `status` while `layout` runs and no long command
// (`busy`) owns the status line, and puts back what it replaced once the
// layout is done.
void bindLayoutStatus(BackgroundLayout& layout, QLabel& status, std::function<bool()> busy);

}  // namespace pexira
