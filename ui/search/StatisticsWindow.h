#pragma once
#include <string>

#include "common/FormDialog.h"
#include "markup/TextView.h"

class QPushButton;

namespace tavrolex {

// The statistics window: the full word statistics of the last search, shown modally from the
// search panel's statistics link. Created once; it keeps the last statistics until shown again.
//
// Wiring by the main window:
//   OnFontChange = its FontChange (the Greek face drawn with ClearType quality, as in every panel);
//   on an "@" link:  StatForm->LoadStats(*SearchWnd, FullStats); StatForm->exec();
class TStatForm : public TFormDialog {
    Q_OBJECT
public:
    explicit TStatForm(QWidget* parent = nullptr);

    // Raised for every font statsView is about to make; the handler may change it.
    TTextView::TFontChangeEvent OnFontChange;

    // Takes the default font of Panel (the search panel) and shows Markup from the top.
    void LoadStats(const TTextView& Panel, const std::string& Markup);

    TTextView* statsView;  // TextView1: the statistics
    QPushButton* gbOk;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceControls();
};

}  // namespace tavrolex
