#pragma once
#include <QComboBox>
#include <QDialog>
#include <QSpinBox>
#include <functional>
#include <memory>
#include <string>

#include "common/ViewFont.h"
#include "data/InterlinearModule.h"
#include "markup/Color.h"
#include "markup/TextView.h"

class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;

namespace tavrolex {

class TGreekView;
struct TSearchResult;

// The colours every colour combo offers (the last, white, is in no combo's list).
extern const TColor ColorChoices[16];
constexpr int kComboColors = 15;

// The index of Color in ColorChoices, or -1 when it is not there.
int ColorChoiceIndex(TColor Color);

// QColor as a TColor (0x00BBGGRR).
TColor FromQColor(const QColor& Color);

// An owner-drawn list of the first 15 ColorChoices: swatches, no texts. No selection stands for a
// colour the list does not have.
class TColorCombo : public QComboBox {
    Q_OBJECT
public:
    explicit TColorCombo(QWidget* Parent = nullptr);

    static constexpr int kItemHeight = 16;

    // Selects Color, or nothing when the list does not have it.
    void SelectColor(TColor Color);
    // Writes the selected colour into Value; without a selection Value stays as it was.
    void ReadColor(TColor& Value) const;

protected:
    void paintEvent(QPaintEvent* Event) override;
};

// Draws one colour item into Rect on a painter whose brush is the item's background (selected or
// normal): background, a window-text frame inset 2 pixels (3 on the right), the colour inside it.
void cbGreekTxtDrawItem(QPainter& Canvas, const QRect& Rect, int Index);

// A spin edit that lets any integer be typed and clamps it when read, rather than refusing keys.
class TSpinEdit : public QSpinBox {
    Q_OBJECT
public:
    TSpinEdit(int Min, int Max, int Step, QWidget* Parent = nullptr);

    // The typed number clamped to the range; the last valid value while the text is no number.
    int Value() const;

    QValidator::State validate(QString& Input, int& Pos) const override;
    void fixup(QString& Input) const override;

signals:
    // The text changed: typed, stepped or set.
    void Change();
};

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
//   t.Refresh = [this] { LoadPage(FCurrentPage); SearchWndLinkClicked(FTerm); };
//   TSettings dialog(t, this);
//   dialog.exec();
// "Ok" runs the view's last search again itself (through FView->LastSearch), which reaches the
// main window's SearchComplete without opening a page, and then calls Refresh.
class TSettings : public QDialog {
    Q_OBJECT
public:
    TSettings(const TSettingsTargets& Targets, QWidget* Parent = nullptr);
    ~TSettings() override;

    // Seams for the two platform dialogs; tests replace them. Each returns true when the reader
    // confirmed, having changed its argument.
    std::function<bool(TViewFont& Font)> FontDialog1;
    std::function<bool(TColor& Color)> ColorDialog1;

    // --- handlers
    void GreekFSizeChange();
    void greekColorChange();
    void seIntervalChange();
    void btMnemFontClick();
    void btTransFontClick();
    void btMarginFontClick();
    void btMarginColorClick();
    void Button3Click();
    void SearchColorChange();
    void SearchFontChanged();
    void WordGreekChange();
    void Button2Click();
    void SearchComplete(const TSearchResult& SearchResult, bool OpenPage);
    void gbOkClick();

    // The colours the search and word previews are built with, applied on "Ok".
    const TSharedColors& WorkingColors() const { return FColors; }
    PTextUnit SearchSample() const { return FSearchSample; }
    PTextUnit WordSample() const { return FWordSample; }

    QTabWidget* PageControl1;
    QWidget* tsGreek;
    QWidget* Panel1;
    TGreekView* FPreview;
    TSpinEdit* seGreekFSize;
    TColorCombo* cbGreekTxt;
    TColorCombo* cbGreekNum;
    QPushButton* Button3;
    QPushButton* btMarginColor;
    TSpinEdit* seInterval;
    QPushButton* btMnemFont;
    QPushButton* btTransFont;
    QPushButton* btMarginFont;
    QWidget* TabSheet2;
    QFrame* Panel2;
    TTextView* htmlSearch;
    TColorCombo* cbSearchHi;
    TColorCombo* cbSearchStat;
    QPushButton* Button1;
    QWidget* TabSheet1;
    QFrame* Panel3;
    TTextView* htmlWord;
    TColorCombo* cbWordGreek;
    TColorCombo* cbWordMorth;
    QPushButton* Button2;
    QPushButton* gbOk;
    QPushButton* gbCancel;

    void done(int Result) override;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void FormCreate();
    void FormClose();
    void BuildGreekPage();
    void BuildSearchPage();
    void BuildWordPage();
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
