#pragma once
#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "common/FormDialog.h"
#include "common/SpinEdit.h"
#include "common/ViewFont.h"
#include "data/InterlinearModule.h"
#include "dialogs/ColorCombo.h"
#include "markup/Color.h"
#include "markup/TextView.h"

class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;

namespace tavrolex {

class TGreekView;
struct TSearchResult;

// What the fonts dialog edits, all of it the main window's.
struct TSettingsTargets {
    TGreekView* View = nullptr;     // FView; its module's block also feeds the preview
    TTextView* SearchWnd = nullptr;
    TTextView* WordWnd = nullptr;
    // The word panel's markup of a record; it must read WordGreekColor and WordMnemColor when called.
    std::function<std::string(PTextUnit Ref, bool Brief)> GetWordInfo;
    // onFontChange of the two markup previews.
    TTextView::TFontChangeEvent FontChange;
    // Called on "Ok" after everything is applied and the view's last search has been run again:
    // reload the current result page and follow the word panel's term again.
    std::function<void()> Refresh;
};

// The four shared colour settings, in their settings order.
struct TSharedColors {
    TColor SearchStatus, SearchHighlight, WordGreek, WordMnem;
    static TSharedColors Current();
    void Install() const;
    bool operator==(const TSharedColors&) const = default;
};

// Copies what the fonts dialog edits from one view to another: margin colour, the three text
// fonts, interval, Greek and number colours, Greek size, current-verse colour. Does not re-measure.
void CopyViewSettings(const TGreekView& Source, TGreekView& Target);

// The fonts and colours dialog: three pages with live previews of the interlinear view, the search
// results and the word panel. Nothing reaches the targets before "Ok".
//
// The main window's FontsShow:
//   TSettingsTargets t;
//   t.View = FView; t.SearchWnd = SearchWnd; t.WordWnd = WordWnd;
//   t.GetWordInfo = [this](PTextUnit Ref, bool Brief) { return GetWordInfo(Ref, Brief); };
//   t.FontChange = &TMainForm::FontChange;
//   t.Refresh = [this] { LoadPage(Session().CurrentPage); SearchWndLinkClicked(Session().Term); };
//   TSettings dialog(t, this);
//   dialog.exec();
// "Ok" runs the view's last search again itself (through FView->LastSearch), which reaches the
// main window's SearchComplete without opening a page, and then calls Refresh.
class TSettings : public TFormDialog {
    Q_OBJECT
public:
    TSettings(const TSettingsTargets& Targets, QWidget* Parent = nullptr);
    ~TSettings() override;

    // Seams for the two platform dialogs (FontDialog1 and ColorDialog1 in the design); tests
    // replace them. Each returns true when the reader confirmed, having changed its argument.
    std::function<bool(TViewFont& Font)> ChooseFont;
    std::function<bool(TColor& Color)> ChooseColor;

    // --- handlers
    void GreekFSizeChange();
    void greekColorChange();
    void seIntervalChange();
    void btMnemFontClick();
    void btTransFontClick();
    void btMarginFontClick();
    void btMarginColorClick();
    void CurrentVerseColorClick();  // Button3Click in the design
    void SearchColorChange();
    void SearchFontChanged();
    void WordGreekChange();
    void WordFontClick();  // Button2Click in the design
    void SearchComplete(const TSearchResult& SearchResult, bool OpenPage);
    void gbOkClick();

    // The colours the search and word previews are built with, applied on "Ok".
    const TSharedColors& WorkingColors() const { return FColors; }
    PTextUnit SearchSample() const { return FSearchSample; }
    PTextUnit WordSample() const { return FWordSample; }

    QTabWidget* pages;                   // PageControl1
    // The interlinear page.
    QWidget* tsGreek;
    QWidget* greekPreviewPanel;          // Panel1
    TGreekView* FPreview;
    TSpinEdit* seGreekFSize;
    TColorCombo* cbGreekTxt;
    TColorCombo* cbGreekNum;
    QPushButton* currentVerseColorButton;  // Button3
    QPushButton* btMarginColor;
    TSpinEdit* seInterval;
    QPushButton* btMnemFont;
    QPushButton* btTransFont;
    QPushButton* btMarginFont;
    // The search results page.
    QWidget* searchPage;                 // TabSheet2
    QFrame* searchPreviewPanel;          // Panel2
    TTextView* htmlSearch;
    TColorCombo* cbSearchHi;
    TColorCombo* cbSearchStat;
    QPushButton* searchFontButton;       // Button1
    // The word panel page.
    QWidget* wordPage;                   // TabSheet1
    QFrame* wordPreviewPanel;            // Panel3
    TTextView* htmlWord;
    TColorCombo* cbWordGreek;
    TColorCombo* cbWordMorth;
    QPushButton* wordFontButton;         // Button2
    QPushButton* gbOk;
    QPushButton* gbCancel;

    void done(int Result) override;

protected:
    // Escape cancels, unless an open drop-down list (a window of its own) takes it.
    bool FormKeyDown(QObject* Control, QKeyEvent* Key) override;

private:
    // The search and word pages have one shape: a markup preview over two colour combos and the
    // button for the panel's base font. What is made: the page, the preview's panel, the preview,
    // the two combos and the button; the combos change through ColorChange, the button through
    // FontClick.
    using TPanelPage = std::tuple<QWidget*, QFrame*, TTextView*, TColorCombo*, TColorCombo*, QPushButton*>;
    TPanelPage BuildPanelPage(const QString& Title, const QString& FirstColor, const QString& SecondColor,
                              void (TSettings::*ColorChange)(), void (TSettings::*FontClick)());

    void FormCreate();
    void FormClose();
    void BuildGreekPage();
    QLabel* Caption(const QString& Text, int X, int Y, QWidget* Page);
    void ViewFontClick(TViewFont TGreekView::*Which);
    void PanelFontClick(TTextView* Panel);
    void RebuildSearchPreview();
    void RebuildWordPreview();

    TSettingsTargets FTargets;
    std::unique_ptr<TTextModule> FModule;
    TSharedColors FColors{};
    PTextUnit FSearchSample = nullptr;
    PTextUnit FWordSample = nullptr;
};

}  // namespace tavrolex
