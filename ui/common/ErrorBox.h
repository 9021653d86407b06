#pragma once
#include <QString>
#include <exception>

#include "common/Globals.h"

namespace tavrolex {

// Runs a handler; an exception it raises abandons it and is reported, as the application's
// standard error box would.
template <class F>
void Guarded(F&& Handler) {
    try {
        Handler();
    } catch (const std::exception& e) {
        if (ErrorReporter) ErrorReporter(QString::fromUtf8(e.what()));
    }
}

}  // namespace tavrolex
