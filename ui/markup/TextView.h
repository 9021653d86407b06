#pragma once
#include <QAbstractScrollArea>
#include <functional>
#include <string>

#include "common/QtConversions.h"
#include "common/QtFontFigures.h"
#include "fonts/LogFont.h"
#include "markup/Color.h"
#include "markup/TextLayout.h"

class QMenu;
class QPainter;

namespace tavrolex {

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// A scrolling view of one markup text, word-wrapped to its width, with links, mouse selection and
// copying. The text keeps a 5-pixel margin; only the vertical scroll bar moves it.
class TTextView : public QAbstractScrollArea {
    Q_OBJECT
public:
    using TWordEvent = std::function<void(TTextView* Sender, const std::string& Text)>;
    using TFontChangeEvent = std::function<void(TTextView* Sender, LogFont& Fnt)>;
    using TMouseEvent = std::function<void(TTextView* Sender, QMouseEvent* Event)>;
    using TKeyEvent = std::function<void(TTextView* Sender, QKeyEvent* Event)>;
    using TNotifyEvent = std::function<void(TTextView* Sender)>;

    explicit TTextView(QWidget* Parent = nullptr);
    ~TTextView() override;

    QMenu* PopUpMenu = nullptr;  // not owned
    TKeyEvent OnKeyDown;
    TMouseEvent OnMouseDown, OnMouseMove, OnMouseUp;
    TNotifyEvent OnEnter, OnExit;
    // A double click on the text: the word at the pointer, possibly empty.
    TWordEvent onWordDblClick;
    // A button released over the link that the last left press hit: its target.
    TWordEvent onLinkClicked;
    // The pointer moved into another run, and the old or the new one is a link: the new run's
    // target, empty when it is not a link.
    TWordEvent onLinkCovered;
    // A run's font is about to be made; the handler may change its description.
    TFontChangeEvent onFontChange;

    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    bool HighlightLinks() const { return FHighlightLinks; }
    void SetHighlightLinks(bool Value);
    // The default font re-flows the current text when it changes.
    const std::string& DefFontName() const { return FDefFontName; }
    void SetDefFontName(const std::string& Value);
    int DefFontSize() const { return FDefFontSize; }
    void SetDefFontSize(int Value);
    TColor DefFontColor() const { return FDefFontColor; }
    void SetDefFontColor(TColor Value);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle Value);

    // Shows new markup from the top. A `size` value that is not an integer throws EConvertError,
    // and the view is left empty.
    void SetMarkup(const std::string& Markup);
    void Clear();
    // Draws the lines that meet Rect (client coordinates) onto any painter; text cells are filled
    // with the painter's brush unless it has none. The selection shows while the view has the focus.
    void PaintText(QPainter& Canvas, const QRect& Rect);
    void SelectAll();
    // Puts the selected characters on the clipboard, CR LF line breaks included, Greek as Unicode.
    void CopySelection();

    const std::string& Markup() const { return FMarkup; }
    const TTextLayout& Layout() const { return FLayout; }
    int SelStart() const { return FSelStart; }
    int SelLength() const { return FSelLength; }
    // The caret position and the run under a client point.
    int HitTest(int X, int Y, int& Run) const;

protected:
    bool event(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void scrollContentsBy(int Dx, int Dy) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;

private:
    void Parse();
    void Reflow();
    void LayOut();
    void SetScrollRange(int Range);
    TFontHook FontHook();
    void InvertRange(int Start, int Count);
    void InvertBetween(int A, int B);
    void LeftButtonDown(QMouseEvent* Event);
    void ShowCursor(bool Hand);

    TTextLayout FLayout;
    TQtFontFigures FFonts;
    std::string FMarkup;
    bool FHighlightLinks = false;
    TColor FColor = kSysWindow;
    std::string FDefFontName = "Verdana";
    int FDefFontSize = 10;
    TColor FDefFontColor = clBtnText;
    TScrollStyle FScrollBars = ssVertical;
    int FWrapWidth = 0;
    int FClientHeight = 0;
    int FScrollRange = 0;
    int FAnchor = 0;
    int FSelStart = 0;
    int FSelLength = 0;
    bool FSelecting = false;
    bool FDblClicked = false;
    int FPressedLink = -1;
    int FCoveredRun = 0;
};

// Puts UTF-8 text on the clipboard as text/plain. False when there is no clipboard to put it on.
bool PutTextOnClipboard(const std::string& Utf8);

}  // namespace tavrolex
