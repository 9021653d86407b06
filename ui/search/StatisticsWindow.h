#pragma once
#include <QDialog>
#include <string>

#include "markup/TextView.h"

class QKeyEvent;
class QPushButton;

namespace tavrolex {

// The statistics window: the full word statistics of the last search, shown modally from the
// search panel's statistics link. Created once; it keeps the last statistics until shown again.
//
// Wiring by the main window:
//   OnFontChange = its FontChange (the Greek face drawn with ClearType quality, as in every panel);
//   on an "@" link:  StatForm->LoadStats(*SearchWnd, FSearchResult.FullStats); StatForm->exec();
class TStatForm : public QDialog {
    Q_OBJECT
public:
    explicit TStatForm(QWidget* parent = nullptr);

    // Raised for every font TextView1 is about to make; the handler may change it.
    TTextView::TFontChangeEvent OnFontChange;

    // Takes the default font of Panel (the search panel) and shows Markup from the top.
    void LoadStats(const TTextView& Panel, const std::string& Markup);

    TTextView* TextView1;
    QPushButton* gbOk;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool FormKeyDown(QKeyEvent* key);
    void PlaceControls();
    void TextView1FontChange(TTextView* Sender, LogFont& Fnt);
};

}  // namespace tavrolex
