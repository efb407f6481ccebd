#include "app/info/info_menu.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "app/feature_host.h"
#include "app/info/info_windows.h"
#include "app/info/quote_window.h"
#include "settings/settings_catalogue.h"

namespace pexira {
namespace {

// The quotation window, shown from the menu or once per run at start-up.
class Quotation : public QObject {
public:
    explicit Quotation(FeatureHost& host) : QObject(&host.windowWidget()), host_(host), window_(&host.windowWidget()) {
        window_->installEventFilter(this);
    }

    void show() {
        QuoteWindow window(host_.settings(), &host_.windowWidget());
        window.exec();
        pending_ = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The first activation of the window, when "Quote" is 1. The window is
        // compared by address only and the host asked nothing before that:
        // the filter still sees events while the window is being destroyed.
        if (event->type() == QEvent::WindowActivate && watched == window_ && pending_ &&
            settings::readInteger(host_.settings(), settings::keys::Quote) == 1) {
            pending_ = false;
            QTimer::singleShot(0, this, [this] { show(); });
        }
        return false;
    }

private:
    FeatureHost& host_;
    QWidget* window_;
    bool pending_ = true;
};

void openAbout(FeatureHost& host) {
    AboutWindow about(host.alwaysOnTop(), &host.windowWidget());
    bool credits = false;
    QObject::connect(&about, &AboutWindow::creditsRequested, [&credits] { credits = true; });
    about.exec();
    if (!credits) return;
    CreditsWindow window(&host.windowWidget());
    window.exec();
}

}  // namespace

void bindInfoCommands(FeatureHost& host) {
    auto* quotation = new Quotation(host);
    host.bind("helpQuote", [quotation] { quotation->show(); });
    host.bind("helpTopics", [&host] {
        HelpWindow help(host.alwaysOnTop(), &host.windowWidget());
        help.exec();
    });
    host.bind("helpAbout", [&host] { openAbout(host); });
}

}  // namespace pexira
