#include "app/dialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

#include <algorithm>

namespace pexira {

void QtDialogs::information(const QString& text, const QString& title) {
    QMessageBox::information(parent_, title, text);
}

void QtDialogs::warning(const QString& title, const QString& text) { QMessageBox::warning(parent_, title, text); }

void QtDialogs::error(const QString& title, const QString& text) { QMessageBox::critical(parent_, title, text); }

std::optional<QString> QtDialogs::inputText(const QString& title, const QString& prompt, const QString& initial) {
    bool ok = false;
    const QString text = QInputDialog::getText(parent_, title, prompt, QLineEdit::Normal, initial, &ok);
    if (!ok) return std::nullopt;
    return text;
}

Dialogs::Answer QtDialogs::askYesNoCancel(const QString& text) {
    const auto button = QMessageBox::question(parent_, QStringLiteral("Pexira!"), text,
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (button == QMessageBox::Yes) return Answer::Yes;
    if (button == QMessageBox::No) return Answer::No;
    return Answer::Cancel;
}

bool QtDialogs::askYesNo(const QString& title, const QString& text) {
    return QMessageBox::warning(parent_, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

QString QtDialogs::openFileName(const QString& caption, const QString& filter) {
    return QFileDialog::getOpenFileName(parent_, caption, QString(), filter);
}

QString QtDialogs::saveFileName(const QString& caption, const QString& filter) {
    // The caller asks its own overwrite question once the extension is added.
    return QFileDialog::getSaveFileName(parent_, caption, QString(), filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

QString QtDialogs::saveFileNameWithFilter(const QString& caption, const QStringList& filters, int& filter) {
    QString chosen = filters.value(filter);
    const QString file = QFileDialog::getSaveFileName(parent_, caption, QString(), filters.join(QStringLiteral(";;")),
                                                      &chosen, QFileDialog::DontConfirmOverwrite);
    if (!file.isEmpty()) filter = std::max(0, int(filters.indexOf(chosen)));
    return file;
}

}  // namespace pexira
