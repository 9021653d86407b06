#pragma once
#include <QMainWindow>

namespace tavrolex {

// The program's only main window; the hub that later owns the views, panels and menus.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
};

}  // namespace tavrolex
