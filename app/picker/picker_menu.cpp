/*
 * Binds the picker and the six chart commands. Each command reuses the window it finds among the
 * main window's children. It creates that window, owned by the main window, only the first time,
 * so the window's state stays between uses.
 */
#include "app/picker/picker_menu.h"

#include <QWidget>

#include "app/feature_host.h"
#include "app/picker/chart_window.h"
#include "app/picker/picker_window.h"

namespace pexira {
namespace {

void openPicker(FeatureHost& host) {
    QWidget& window = host.windowWidget();
    auto* picker = window.findChild<PickerWindow*>();
    if (!picker) {
        // The font is read from the engine at each call, so a later Set Font reaches the picker.
        // Both lambdas hold the host by reference, so the host must outlive the window.
        picker = new PickerWindow(
            host.editor(), [&host] { return host.engine().fonts().malayalam; },
            [&host] { host.document().markChanged(); }, &window);
    }
    window.showMaximized();
    picker->show();
    picker->raise();
}

void openChart(FeatureHost& host, KeyboardLayout layout) {
    QWidget& window = host.windowWidget();
    auto* chart = window.findChild<ChartWindow*>();
    if (!chart) chart = new ChartWindow(&window);
    // showLayout also restores and moves the main window, so reopening a chart places both windows
    // again.
    chart->showLayout(layout);
    chart->show();
    chart->raise();
}

}  // namespace

void bindPickerCommands(FeatureHost& host) {
    host.bind("toolsPicker", [&host] { openPicker(host); });
    host.bind("chartInscript", [&host] { openChart(host, KeyboardLayout::Inscript); });
    host.bind("chartTypewriter", [&host] { openChart(host, KeyboardLayout::Typewriter); });
    host.bind("chartGist", [&host] { openChart(host, KeyboardLayout::Gist); });
    host.bind("chartPanchami", [&host] { openChart(host, KeyboardLayout::Panchami); });
    host.bind("chartPanchari", [&host] { openChart(host, KeyboardLayout::Panchari); });
    host.bind("chartVarityper", [&host] { openChart(host, KeyboardLayout::Varityper); });
}

}  // namespace pexira
