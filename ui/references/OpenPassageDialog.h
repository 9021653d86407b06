#pragma once
#include <optional>

#include "common/FormDialog.h"
#include "data/Place.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace tavrolex {

class TLinkParser;

// The open-passage dialog: a typed reference is resolved while it is typed, the label shows the
// passage found, and "Ok" is enabled only for a recognised book. Created once; the texts accepted
// during the run stay in the drop-down list (15 at most, newest first, repeats kept).
//
// The main window's actOpenText:
//     if (const auto place = OpenForm->Execute()) FView->GoToVerse(*place);
class TOpenForm : public TFormDialog {
    Q_OBJECT
public:
    // The parser is the session's; it may be set later.
    explicit TOpenForm(const TLinkParser* Parser = nullptr, QWidget* parent = nullptr);

    const TLinkParser* LinkParser;

    // The last parse (FOpenBook, FOpenChapter, FOpenVerse in the design): book 1..27 (0 when none
    // was recognised), chapter and verse (0 when absent).
    TPlace FOpenPlace;

    // Shows the dialog modally; on "Ok" a missing chapter or verse becomes 1 (in FOpenPlace too)
    // and the passage is returned. Nothing when the reader cancelled.
    std::optional<TPlace> Execute();

    // Parses the text and shows the result; run on every change of the text (Edit1Change in the
    // design).
    void PassageEditChange();

    QLabel* passageLabel;    // Label2: the prompt, or the passage recognised
    QComboBox* passageEdit;  // Edit1: the reference typed, over the texts accepted before
    QPushButton* gbCancel;
    QPushButton* gbOk;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool FormKeyDown(QObject* Control, QKeyEvent* Key) override;

private:
    void FormShow();
};

}  // namespace tavrolex
