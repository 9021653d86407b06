#pragma once
#include <QAbstractScrollArea>
#include <QPoint>
#include <functional>
#include <string>
#include <vector>

#include "common/QtFontFigures.h"
#include "common/ViewFont.h"
#include "data/InterlinearModule.h"
#include "interlinear/GreekLayout.h"
#include "search/FoundWords.h"
#include "search/SearchTypes.h"

class QAction;
class QMenu;
class QTimer;
class QWidgetAction;

namespace tavrolex {

class TWordItemWidget;

// One chapter of the Greek text as an interlinear view: word boxes in justified lines with the
// Synodal translation in a band on the right. The geometry lives in TGreekLayout; this widget
// measures the fonts, paints, scrolls and turns the mouse and keys into selections and events.
class TGreekView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TGreekView(QWidget* parent = nullptr);
    ~TGreekView() override;

    // Assigned by the creator right after construction; not owned. Without the Synodal module the
    // view has no translation column and its searches see no translation.
    const TTextModule* TextModule = nullptr;
    const TSimpleTextModule* SynodalModule = nullptr;
    // Where searches run by the view record themselves; the view's own record when not assigned.
    TLastSearch* LastSearch = nullptr;

    // --- published properties
    bool ShowTranslation() const { return FLayout.ShowTranslation; }
    void SetShowTranslation(bool value);
    bool LinesBreak() const { return FLayout.LinesBreak; }
    void SetLinesBreak(bool value);
    bool StrongNumbers() const { return FLayout.StrongNumbers; }
    void SetStrongNumbers(bool value);
    bool Tense() const { return FLayout.Tense; }
    void SetTense(bool value);
    TAlignment TextAlign() const { return FLayout.TextAlign(); }
    void SetTextAlign(TAlignment value);
    // V1 and V2 in the design: they change nothing shown (TGreekLayout::SpareSwitch1).
    bool SpareSwitch1() const { return FLayout.SpareSwitch1; }
    void SetSpareSwitch1(bool value);
    bool SpareSwitch2() const { return FLayout.SpareSwitch2; }
    void SetSpareSwitch2(bool value);
    int CurrentBook() const { return FLayout.CurrentBook; }
    int CurrentChapter() const { return FLayout.CurrentChapter; }
    int CurrentVerse() const { return FLayout.CurrentVerse; }
    // CurrentBook, CurrentChapter and CurrentVerse as one address.
    TPlace Place() const { return FLayout.Place(); }
    int RightMargin() const { return FLayout.RightMargin; }
    void SetRightMargin(int value);
    TColor MarginColor() const { return FMarginColor; }
    void SetMarginColor(TColor value);
    bool Interactive() const { return FInteractive; }
    void SetInteractive(bool value) { FInteractive = value; }  // the menu pops up only when true
    bool Ctl3D() const { return FCtl3D; }
    void SetCtl3D(bool value);

    // Fonts with their colours; after changing them (or Interval) call FontsChanged.
    TViewFont GreekFont;   // "Nelko", 23 px, blue
    TViewFont MnemFont;    // code row: "Tahoma" 8 pt, green
    TViewFont Font;        // gloss row: "Verdana" 10 pt
    TViewFont MarginFont;  // Synodal column: "Tahoma" 9 pt
    TColor GreekNumberColor = 0x0000FF;
    TColor CurrentVerseColor = 15263976;
    int Interval = 100;  // Greek row height in percent of its text height; used at the next layout

    // --- events
    std::function<void(PTextUnit Ref, int Line)> OnWordClick;
    std::function<void(const TSearchResult& SearchResult, bool OpenPage)> OnSearchComplete;
    std::function<void(TGreekView* Sender)> OnOpenText;
    std::function<void(TGreekView* Sender)> OnOpenWord;
    std::function<bool(int& MaxWidth, QString& FileName)> OnExport;

    // --- seams for the copy and export code of other units
    // The picture of one word box for the "as on screen" copy (Windows-metafile bits); empty
    // pictures when not assigned.
    std::function<std::string(const TWordBox& Box)> WordMetafile;
    // Draws the selection into an enhanced metafile once OnExport has agreed.
    std::function<void(TGreekView& View, int MaxWidth, const QString& FileName)> ExportSelection;

    // Unit under the pointer at the last press or release.
    PTextUnit ClickedWord = nullptr;

    // --- operations
    void GoToVerse(const TPlace& Place);
    void FontsChanged();
    void SetGreekSize(int Size);
    int GreekSize() const;  // points
    int MarkedVerse() const { return FLayout.FMarkedVerse; }
    int TopVerse() const { return FLayout.TopVerse(); }
    void ScrollToVerse(int Verse);
    void MarkVerse(int Verse);
    int HitTest(int X, int Y, int& Part) const { return FLayout.HitTest(X, Y, Part); }
    void SelectAll();
    void RunSearch(int Offset, const std::string& Text, int Method);
    void SetGreekResults(bool Value);
    bool GreekResults() const { return FGreekResults; }

    // Lights in every chapter shown what Found finds there (painting only); null lights nothing.
    // Not owned: the owner clears it before freeing it.
    void SetFoundWords(TFoundWords* Found);
    const TChapterLight& Light() const { return FLight; }

    // The layout as it stands (for copy, export and tests).
    const TGreekLayout& Layout() const { return FLayout; }
    const TViewFontFigures& Figures() const { return FFigures; }
    QMenu* PopupMenu() const { return FMenu; }
    // Sets each menu item's icon from the owner's image list by its image index.
    void SetImages(const std::function<QIcon(int Index)>& images);

    // Context-menu handlers.
    void PopupMenuPopup();
    void OpenWordClick();
    void CopyClick(int Tag);
    void ExportClick();
    void SearchWordClick(int Tag);
    void GreekResultsClick();

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    // SynodalModule, or an unopened module (no verses) while there is none.
    const TSimpleTextModule& Synodal() const;
    void BuildMenu();
    void PrepareFonts();
    void MeasureFonts();
    void SyncInputs();
    void SyncScrollBar();
    void ScrollTo(int position);
    void CancelHint();
    void UpdateFrame();
    void InvalidateRun(int start, int count);
    void InvalidateRect(const TRect& r);
    void PaintMarkedVerse(QPainter& p);
    void LightChapter();
    void PaintLitWords(QPainter& p, const QRect& update);
    void PaintLines(QPainter& p, const QRect& update);
    void PaintParallel(QPainter& p, const QRect& update);
    void InvertRange(QPainter& p, int start, int count);
    void DragTo(const QPoint& pos);
    void AutoScroll();
    bool IsWord(int index) const;

    TGreekLayout FLayout;
    TViewFontFigures FFigures;
    TLastSearch FOwnLastSearch;
    TFoundWords* FFound = nullptr;
    TChapterLight FLight;
    TColor FMarginColor = 16511722;
    bool FInteractive = true;
    bool FCtl3D = false;
    bool FGreekResults = false;
    bool FSelecting = false;
    bool FSkipMouseDown = false;
    QPoint FDownPoint;
    PTextUnit FDownWord = nullptr;
    bool FSyncing = false;
    QTimer* FAutoScroll = nullptr;
    QPoint FLastDrag;

    QMenu* FMenu = nullptr;
    QWidgetAction* FWordItem = nullptr;
    TWordItemWidget* FWordWidget = nullptr;
    QAction* FOpenWordItem = nullptr;
    QMenu* FCopyMenu = nullptr;
    QAction* FCopyItem = nullptr;
    QAction* FSearchItem = nullptr;
    QAction* FGreekResultsItem = nullptr;
    std::vector<std::pair<QAction*, int>> FImages;
};

}  // namespace tavrolex
