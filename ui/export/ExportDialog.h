#pragma once
#include <QFileDialog>

#include "common/FormDialog.h"

class QLabel;
class QPushButton;
class QSpinBox;

namespace tavrolex {

class TIniFile;

// The picture save dialog of the export: ".emf" files only, a prompt before overwriting, and a
// folder that must exist (the dialog stays open until it does).
class TSavePictureDialog : public QFileDialog {
    Q_OBJECT
public:
    explicit TSavePictureDialog(QWidget* parent = nullptr);
    void accept() override;
};

// The export dialog: the maximum image width and the file to save the picture in. Made for one
// export and freed afterwards.
//
// Wiring by the main window:
//     bool TMainForm::ExportImage(int& MaxWidth, QString& FileName) {
//         return TExpForm::ExportImage(this, Session().IniFile, MaxWidth, FileName);
//     }
class TExpForm : public TFormDialog {
    Q_OBJECT
public:
    explicit TExpForm(QWidget* parent = nullptr);

    // The view's OnExport handler: starts from the "Export" settings ("Width", default 600;
    // "FileName", default the name passed in), shows the dialog and, when the reader saves, stores
    // the confirmed width and file there and answers true.
    static bool ExportImage(QWidget* Owner, TIniFile& Ini, int& MaxWidth, QString& FileName);

    // Asks for the file; a confirmed name closes the form with Accepted, a cancelled file dialog
    // leaves it open.
    void gbOkClick();
    // The width as typed, held to 150 .. 2000.
    int MaxWidth();

    QLabel* widthLabel;      // Label2
    QSpinBox* widthEdit;     // SpinEx1: the maximum width
    QPushButton* gbCancel;
    QPushButton* gbOk;
    TSavePictureDialog* saveDialog;  // SavePictureDialog1
};

}  // namespace tavrolex
