/*
 * Makes the dialogs' push buttons with a style sheet built from the new button's own palette
 * colours.
 */
#include "common/GradientButton.h"

#include <QPalette>

namespace tavrolex {

QPushButton* MakeGradientButton(const QString& Caption, QWidget* Parent) {
    auto* button = new QPushButton(Caption, Parent);
    const QPalette& pal = button->palette();
    // Colours are read once, at creation, so a later palette change does not reach the style
    // sheet.
    const QString face = pal.color(QPalette::Button).name();
    const QString frame = pal.color(QPalette::Mid).name();
    const QString focus = pal.color(QPalette::Highlight).name();
    const QString greyed = pal.color(QPalette::Disabled, QPalette::ButtonText).name();
    // Style sheet gradients take no palette roles, so the colours are spelt out.
    button->setStyleSheet(QStringLiteral(
        "QPushButton { border: 1px solid %2; border-radius: 3px; padding: 0 4px;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 %1); }"
        "QPushButton:hover, QPushButton:focus { border-color: %3; }"
        "QPushButton:pressed { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 #ffffff); }"
        "QPushButton:disabled { color: %4; }")
                              .arg(face, frame, focus, greyed));
    // Without auto-default, a focused button in a dialog does not become the default, so Enter
    // does not press it just because it has focus.
    button->setAutoDefault(false);
    return button;
}

}  // namespace tavrolex
