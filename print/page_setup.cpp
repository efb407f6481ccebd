#include "print/page_setup.h"

#include <QPageSize>

#include <cmath>

#include "settings/settings_catalogue.h"

namespace pexira::print {
namespace {

constexpr double kTwipsPerCm = 567;
constexpr double kTwipsPerPoint = 20;

double points(int twipCount) { return twipCount / kTwipsPerPoint; }

}  // namespace

bool marginAccepted(double centimetres) { return centimetres >= 1 && centimetres <= 15; }

double marginValue(const QString& text) { return settings::leadingNumber(text); }

int twips(double centimetres) { return int(std::lround(centimetres * kTwipsPerCm)); }

QSizeF a4Points(bool landscape) {
    const QSizeF portrait = QPageSize(QPageSize::A4).size(QPageSize::Point);
    return landscape ? portrait.transposed() : portrait;
}

QRectF textArea(QSizeF paper, const Margins& m) {
    const double left = points(twips(m.left));
    const double top = points(twips(m.top));
    const double right = paper.width() - points(twips(m.right));
    const double bottom = paper.height() - points(twips(m.bottom));
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

bool leavesRoom(const QRectF& area) {
    const double least = points(twips(0.5));
    return area.width() >= least && area.height() >= least;
}

}  // namespace pexira::print
