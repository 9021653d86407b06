#pragma once
#include <QDialog>

class QComboBox;
class QKeyEvent;
class QLabel;
class QPushButton;

namespace tavrolex {

class TLinkParser;

// The open-passage dialog: a typed reference is resolved while it is typed, the label shows the
// passage found, and "Ok" is enabled only for a recognised book. Created once; the texts accepted
// during the run stay in the drop-down list (15 at most, newest first, repeats kept).
//
// Wiring by the main window (its actOpenText):
//     int book, chapter, verse;
//     if (OpenForm->Execute(book, chapter, verse)) FView->GoToVerse(book, chapter, verse);
class TOpenForm : public QDialog {
    Q_OBJECT
public:
    // The parser is the program's single one, owned by the main window; it may be set later.
    explicit TOpenForm(const TLinkParser* Parser = nullptr, QWidget* parent = nullptr);

    const TLinkParser* LinkParser;

    // The last parse: book 1..27 (0 when none was recognised), chapter and verse (0 when absent).
    int FOpenBook = 0;
    int FOpenChapter = 0;
    int FOpenVerse = 0;

    // Shows the dialog modally; on "Ok" a missing chapter or verse becomes 1 (in the fields too)
    // and the passage is returned. False when the reader cancelled.
    bool Execute(int& Book, int& Chapter, int& Verse);

    // Parses the text and shows the result; run on every change of the text.
    void Edit1Change();

    QLabel* Label2;
    QComboBox* Edit1;
    QPushButton* gbCancel;
    QPushButton* gbOk;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    bool FormKeyDown(QKeyEvent* key);
};

}  // namespace tavrolex
