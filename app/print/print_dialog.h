// The Print dialog: a printer (or, last, "PDF file..."), the orientation,
// space between paragraphs, and the four margins in centimetres. "&Print"
// checks every margin, hides the dialog, prints through the print engine with
// the window's busy state (Esc cancels) and closes; a failure is reported.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include "richtext/richtext.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace pexira {

class Dialogs;
class MarginBox;
class Progress;
class SettingsStore;

class PrintDialog : public QDialog {
    Q_OBJECT
public:
    // The entry that prints into a PDF file.
    static QString pdfEntry() { return QStringLiteral("PDF file..."); }

    // `printers` are the installed printers' names, `current` the one chosen
    // first ("PDF file..." when there is none); `documentPath` heads the pages.
    PrintDialog(RichText document, QString documentPath, const QStringList& printers, const QString& current,
                SettingsStore& settings, Dialogs& dialogs, Progress& progress, QWidget* parent = nullptr);

private:
    void print();
    bool checkMargins();
    void showOrientation();

    RichText document_;
    QString documentPath_;
    SettingsStore& settings_;
    Dialogs& dialogs_;
    Progress& progress_;

    QComboBox* printerBox_;
    QRadioButton* portraitButton_;
    QRadioButton* landscapeButton_;
    QLabel* orientationPicture_;
    QCheckBox* paragraphSpaceBox_;
    MarginBox* margins_[4];
    QPushButton* printButton_;
    QPushButton* cancelButton_;
};

}  // namespace pexira
