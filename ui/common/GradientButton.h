#pragma once
#include <QPushButton>
#include <QString>

namespace tavrolex {

// The dialogs' push button: filled with a vertical gradient from white to the button face colour,
// the other way round while pressed.
QPushButton* MakeGradientButton(const QString& Caption, QWidget* Parent);

}  // namespace tavrolex
