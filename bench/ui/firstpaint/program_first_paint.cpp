// Linked with the program's own main(): the program as a reader starts it, ending once the
// interlinear view has painted the Greek text of its first chapter.
#include <QCoreApplication>
#include <QWidget>

#include "FirstPaintExit.h"
#include "interlinear/GreekView.h"

namespace {

void WatchForTheGreekText() {
    tavrolex::bench::ExitAfterFirstPaint([](QWidget* widget) {
        const auto* view = qobject_cast<const tavrolex::TGreekView*>(widget->parentWidget());
        return view && widget == view->viewport() && view->Layout().FUnitCount > 0;
    });
}

}  // namespace

// Runs as the program's QApplication is made, before main() goes on.
Q_COREAPP_STARTUP_FUNCTION(WatchForTheGreekText)
