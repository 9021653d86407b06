/*
 * Builds the main window with its title and a starting size of 876 by 634.
 */
#include "app/MainUnit.h"

namespace tavrolex {

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Tavrolex Explorer"));
    resize(876, 634);
}

}  // namespace tavrolex
