/*
 * Implements the start-up prompts with modal message boxes that have no parent window.
 */
#include "startup/StartupPrompt.h"

#include <QApplication>
#include <QMessageBox>

namespace tavrolex {

bool TMessageBoxPrompt::Confirm(const QString& text, const QString& caption) {
    // Any answer but OK, closing the box included, returns false.
    return QMessageBox::question(nullptr, caption, text, QMessageBox::Ok | QMessageBox::Cancel,
                                 QMessageBox::Ok) == QMessageBox::Ok;
}

void TMessageBoxPrompt::Message(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok);
    box.exec();
}

}  // namespace tavrolex
