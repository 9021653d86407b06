/*
 * Centres each dialog on its screen whenever it is shown, and sends key presses from its controls
 * through the dialog's event filter to FormKeyDown first. PreviewKeys installs that filter.
 */
#include "common/FormDialog.h"

#include <QKeyEvent>
#include <QScreen>

namespace tavrolex {

TFormDialog::TFormDialog(QWidget* Parent) : QDialog(Parent) {}

void TFormDialog::PreviewKeys(const QWidget* Except) {
    // Only controls that exist at this call get the filter; controls made later keep their keys.
    for (QWidget* child : findChildren<QWidget*>())
        if (!Except || (child != Except && !Except->isAncestorOf(child))) child->installEventFilter(this);
}

bool TFormDialog::FormKeyDown(QObject*, QKeyEvent* Key) {
    if (Key->key() != Qt::Key_Escape) return false;
    reject();
    return true;
}

void TFormDialog::showEvent(QShowEvent* Event) {
    QDialog::showEvent(Event);
    // Centred after the base showEvent, using the frame's size so the window border is included;
    // with no screen, the dialog stays where it is.
    if (const QScreen* s = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        move(frame.topLeft());
    }
}

bool TFormDialog::eventFilter(QObject* Watched, QEvent* Event) {
    // Returning true consumes the key, so the control never receives it.
    if (Event->type() == QEvent::KeyPress && FormKeyDown(Watched, static_cast<QKeyEvent*>(Event))) return true;
    return QDialog::eventFilter(Watched, Event);
}

}  // namespace tavrolex
