/*
 * Ties a background layout's signals to a status label. started and stillRunning share one handler
 * that saves the label's text and shows the message; finished puts the saved text back. Both
 * lambdas capture the same shared_ptr, so they see one saved value.
 */
#include "app/layout_status.h"

#include <QLabel>

#include <memory>
#include <optional>

#include "qtdocument/background_layout.h"

namespace pexira {

void bindLayoutStatus(BackgroundLayout& layout, QLabel& status, std::function<bool()> busy) {
    const QString text = QString::fromUtf16(kLayingOutStatus);
    // The text the message replaced, while it shows.
    auto replaced = std::make_shared<std::optional<QString>>();
    const auto show = [&status, text, replaced, busy = std::move(busy)] {
        // Skipped when the message already shows, so a stillRunning after started does not save
        // the message itself as the text to restore.
        if (busy() || status.text() == text) return;
        *replaced = status.text();
        status.setText(text);
    };
    QObject::connect(&layout, &BackgroundLayout::started, &status, show);
    QObject::connect(&layout, &BackgroundLayout::stillRunning, &status, show);
    QObject::connect(&layout, &BackgroundLayout::finished, &status, [&status, text, replaced] {
        // Restores the text only if the label still shows the message, so newer text written
        // meanwhile is kept.
        if (*replaced && status.text() == text) status.setText(**replaced);
        replaced->reset();
    });
}

}  // namespace pexira
