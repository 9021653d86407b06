#include "FirstPaintExit.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace tavrolex::bench {

namespace {

class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(std::function<bool(QWidget*)> IsAwaited)
        : QObject(qApp), isAwaited_(std::move(IsAwaited)) {}

    bool eventFilter(QObject* Object, QEvent* Event) override {
        if (!seen_ && Event->type() == QEvent::Paint && Object->isWidgetType() &&
            isAwaited_(static_cast<QWidget*>(Object))) {
            seen_ = true;
            // Queued, so that the painted frame is flushed to the window first; no clean-up
            // after it, since the measure ends with the first frame.
            QTimer::singleShot(0, [] {
                std::fflush(nullptr);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    std::function<bool(QWidget*)> isAwaited_;
    bool seen_ = false;
};

}  // namespace

void ExitAfterFirstPaint(std::function<bool(QWidget*)> IsAwaited) {
    qApp->installEventFilter(new FirstPaintWatch(std::move(IsAwaited)));
}

}  // namespace tavrolex::bench
