#pragma once
#include <QString>
#include <exception>
#include <functional>

namespace tavrolex {

// How an error raised inside a handler reaches the reader: an error message box, unless a test
// puts something else here.
extern std::function<void(const QString& Message)> ErrorReporter;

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
