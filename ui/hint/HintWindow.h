#pragma once
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>

#include "common/ViewFont.h"
#include "data/TextUnit.h"
#include "markup/TextView.h"

namespace tavrolex {

class TdcHintEx;

// The hint component that is enabled (the main window's), null while none is.
extern TdcHintEx* CurrentHintEx;

// The word the interlinear view last showed the word hint for ("#hint"). It points into the data
// module, so it stays readable for the whole run; null until the pointer first rests on a Greek word.
extern PTextUnit HintWord;

// The program's own hint window: plain hints as word-wrapped text, markup hints (and the brief
// description of the word under the pointer, hint text "#hint") laid out and drawn by a hidden
// markup view.
class TdcInternalHintEx : public QWidget {
    Q_OBJECT
public:
    explicit TdcInternalHintEx(QWidget* Parent = nullptr);

    // The size a hint needs, at the origin. MaxWidth bounds plain text (the screen's width). A word
    // hint without a word or without a description gives an empty rectangle. Markup whose `size`
    // is not an integer throws EConvertError.
    QRect CalcHintRect(int MaxWidth, const QString& AHint);
    // Shows the hint with Rect (already moved to the pointer) enlarged for the frame and kept off
    // the edges of the virtual desktop, without taking the focus.
    void ActivateHint(QRect Rect, const QString& AHint);

    const QString& Caption() const { return FCaption; }
    TTextView* HintView() const { return FHintView; }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    TTextView* FHintView;  // never shown; lays out and paints markup hints
    QString FCaption;
};

// Installs the program's own hint window in place of the platform's tool tips while Enabled:
// every tool tip of the application is then shown by a TdcInternalHintEx. Created by the main
// window, owned by it.
class TdcHintEx : public QObject {
    Q_OBJECT
public:
    // The brief description (markup, code page 1251) of the word the interlinear view hovers.
    using TWordHintSource = std::function<std::string(PTextUnit Word)>;

    // The owner must be a form (a top-level widget); otherwise throws std::invalid_argument
    // "dcHintEx must be dropped on a form.".
    explicit TdcHintEx(QObject* AOwner);
    ~TdcHintEx() override;

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    // The font and colour of plain hints; a copy of the owner form's font to begin with.
    const TViewFont& Font() const { return FFont; }
    void SetFont(const TViewFont& Value) { FFont = Value; }

    TWordHintSource GetWordHint;
    // Handed every font the hint's markup view makes (Greek wants its rendering quality).
    TTextView::TFontChangeEvent onFontChange;

    // Hides the hint on screen, if any; the next tool-tip event may show one again.
    void CancelHint();
    // The hint window, once a hint was shown; null before and after disabling.
    TdcInternalHintEx* HintWindow() const { return FHintWindow; }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    static QObject* RequireForm(QObject* Owner);
    bool ShowHintFor(QWidget* Control, const QPoint& GlobalPos);
    void CheckShownHint();
    bool CoveredByHint(QWidget* Control) const;

    bool FEnabled = false;
    TViewFont FFont;
    QPointer<TdcInternalHintEx> FHintWindow;
    QPointer<QWidget> FHintControl;  // the widget whose hint is on screen
    PTextUnit FHintWord = nullptr;   // the word a "#hint" on screen describes
    QTimer FHideTimer;
    bool FCheckPending = false;
};

}  // namespace tavrolex
