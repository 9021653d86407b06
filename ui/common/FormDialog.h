#pragma once
#include <QDialog>

class QKeyEvent;

namespace tavrolex {

// What the program's dialogs share: each is centred on its screen whenever it is shown, and sees
// the keys pressed in its controls before they do (the key preview of the design's forms).
class TFormDialog : public QDialog {
    Q_OBJECT
public:
    explicit TFormDialog(QWidget* Parent = nullptr);

protected:
    // Sends the keys of every control the form has by now to FormKeyDown first; Except and what it
    // holds keep their keys. Called once, when the controls are made.
    void PreviewKeys(const QWidget* Except = nullptr);
    // A key pressed in Control, the form or one of its controls; true when the form took it, and the
    // control then never sees it. Escape closes the form with the cancel result.
    virtual bool FormKeyDown(QObject* Control, QKeyEvent* Key);

    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};

}  // namespace tavrolex
