#include "app/options/choice_list.h"

#include <QComboBox>

namespace pexira {

void showChoice(QComboBox& list, const QString& value) {
    int index = list.findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        list.addItem(value);
        index = list.count() - 1;
    }
    list.setCurrentIndex(index);
}

}  // namespace pexira
