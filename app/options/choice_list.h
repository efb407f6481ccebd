// Choose-only lists that show a stored value even when it is not one of their
// items, so that OK writes back what was stored.
#pragma once

#include <QString>

class QComboBox;

namespace pexira {

// Selects `value` in the list, adding it at the end when it is missing.
void showChoice(QComboBox& list, const QString& value);

}  // namespace pexira
