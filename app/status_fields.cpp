#include "app/status_fields.h"

#include <QHBoxLayout>

namespace pexira {
namespace {

const char* const kFieldStyle = "QLabel { color: white; background: %1; border: 1px solid gray; padding: 1px 6px; }";

void styleField(QLabel* label, const char* background) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(6.75);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QString::fromLatin1(kFieldStyle).arg(QLatin1String(background)));
}

}  // namespace

void ClickableLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    emit doubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}

StatusFields::StatusFields(QWidget* parent)
    : QWidget(parent),
      version(new QLabel(QStringLiteral("Ver: 4.994"), this)),
      status(new QLabel(QStringLiteral("Ready"), this)),
      lineCount(new QLabel(this)),
      hyphen(new QLabel(QStringLiteral("Hyphenation: ON"), this)),
      layout(new QLabel(QStringLiteral("Typewriter"), this)),
      caps(new ClickableLabel(this)) {
    version->setObjectName(QStringLiteral("lblVersion"));
    status->setObjectName(QStringLiteral("lblStatus"));
    lineCount->setObjectName(QStringLiteral("SB_LineCount"));
    hyphen->setObjectName(QStringLiteral("SB_Hyphen"));
    layout->setObjectName(QStringLiteral("SB_KB"));
    caps->setObjectName(QStringLiteral("SB_Caps"));
    version->setStyleSheet(QStringLiteral("QLabel { color: gray; }"));
    for (QLabel* field : {lineCount, hyphen, layout, static_cast<QLabel*>(caps)}) styleField(field, "black");
    lineCount->setMinimumWidth(90);
    hyphen->setMinimumWidth(110);
    layout->setMinimumWidth(90);
    caps->setMinimumWidth(45);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 1, 4, 1);
    row->addWidget(version);
    row->addWidget(status, 1);
    for (QLabel* field : {lineCount, hyphen, layout, static_cast<QLabel*>(caps)}) row->addWidget(field);
}

void StatusFields::enableModeFields(bool enabled) {
    for (QLabel* field : {hyphen, layout}) {
        styleField(field, enabled ? "black" : "#C0C0C0");
        field->setEnabled(enabled);
    }
}

}  // namespace pexira
