/*
 * By default, errors appear in a critical message box over the active window, titled with the
 * application name.
 */
#include "common/ErrorBox.h"

#include <QApplication>
#include <QMessageBox>

namespace tavrolex {

std::function<void(const QString& Message)> ErrorReporter = [](const QString& Message) {
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), Message);
};

}  // namespace tavrolex
