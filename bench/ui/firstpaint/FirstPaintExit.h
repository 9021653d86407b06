#pragma once
#include <functional>

class QWidget;

namespace tavrolex::bench {

// Ends the process the moment the first frame that shows the awaited widget has been handed to
// the screen, so that the whole process's time and peak memory are those of its start-up alone.
// IsAwaited is asked about each widget about to paint; the process exits with status 0 right
// after the paint that it answered true for.
void ExitAfterFirstPaint(std::function<bool(QWidget*)> IsAwaited);

}  // namespace tavrolex::bench
