// The choice of Convert > Paste from... "0. Detect...": the likely encodings
// of the clipboard's text, best first and chosen, with their scores and the
// beginning of the text read in each.
#pragma once

#include <QDialog>

#include <vector>

#include "detect/detect.h"

class QTreeWidget;

namespace pexira {

class DetectDialog : public QDialog {
    Q_OBJECT
public:
    DetectDialog(const std::vector<detect::Candidate>& candidates, QWidget* parent = nullptr);

    // The row chosen: 0 for the best.
    int chosen() const;
    QTreeWidget& list() { return *list_; }

private:
    QTreeWidget* list_;
};

}  // namespace pexira
