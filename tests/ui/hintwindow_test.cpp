// The program's own hint window: installing it, the three kinds of hint, sizing, placement at the
// desktop's edges and hiding.
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QScreen>
#include <QToolTip>
#include <QWindow>
#include <QtTest>
#include <memory>
#include <stdexcept>

#include "hint/HintWindow.h"
#include "text/CodePage1251.h"

using namespace tavrolex;

// Each test gets a shown 400x300 form holding one label and a TdcHintEx owned by the form.
// GetWordHint records each word it is asked for and answers with the fixed markup.
class HintTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QWidget> form;
    QLabel* control = nullptr;
    TdcHintEx* hint = nullptr;
    // Value-initialised unit that is used only for its address, as HintWord.
    TTextUnit word{};
    QList<PTextUnit> asked;
    // CP1251 bytes, the form GetWordHint returns. The word-hint test expects HintView()->Markup()
    // to give back the same bytes.
    const std::string kWordMarkup =
        Utf8ToCp1251("<font color=\"#FF0000\">логос</font>   [слово]<br><br>Стронг 3056");

    // What the platform sends when the pointer rests on the control.
    bool hover(QWidget* w, QPoint global = QPoint(200, 150)) {
        // The local position (5, 5) lies on the label. The global position is the pointer position
        // that placement is computed from, (200, 150) by default.
        QHelpEvent e(QEvent::ToolTip, QPoint(5, 5), global);
        return QApplication::sendEvent(w, &e);
    }
    TdcInternalHintEx* shown() {
        // Returns null both when no hint window exists and when it is hidden, so !shown() covers
        // either case.
        TdcInternalHintEx* window = hint->HintWindow();
        return window && window->isVisible() ? window : nullptr;
    }
    // Virtual geometry spans every screen, the area that placement keeps hints inside.
    QRect desktop() { return QGuiApplication::primaryScreen()->virtualGeometry(); }

private slots:
    void init() {
        form = std::make_unique<QWidget>();
        form->resize(400, 300);
        control = new QLabel(QStringLiteral("control"), form.get());
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // The hint is created after the form is shown and then enabled. HintWord is a global, so
        // each test starts it at nullptr.
        hint = new TdcHintEx(form.get());
        hint->SetEnabled(true);
        asked.clear();
        hint->GetWordHint = [this](PTextUnit w) {
            asked << w;
            return kWordMarkup;
        };
        HintWord = nullptr;
    }
    void cleanup() {
        form.reset();  // frees the component too
        // Destroying the form must also clear the global CurrentHintEx that the component set.
        QVERIFY(!CurrentHintEx);
        QToolTip::hideText();
        HintWord = nullptr;
    }

    void ownerMustBeForm() {
        QObject plain;
        QWidget child(form.get());
        // Both a plain QObject and a child widget must make the constructor throw invalid_argument
        // with this message. Afterwards the plain object must have no children, so a failed
        // construction leaves nothing behind.
        for (QObject* owner : {static_cast<QObject*>(&plain), static_cast<QObject*>(&child)}) {
            try {
                TdcHintEx bad(owner);
                QFAIL("accepted an owner that is not a form");
            } catch (const std::invalid_argument& e) {
                QCOMPARE(QString(e.what()), QStringLiteral("dcHintEx must be dropped on a form."));
            }
        }
        QVERIFY(plain.children().isEmpty());
        QCOMPARE(hint->Font().Font, form->font());
    }

    void plainHintIsTextPlusPaddingAndFrame() {
        const QString text = QStringLiteral("Поиск (F7)");
        control->setToolTip(text);
        QVERIFY(hover(control));
        TdcInternalHintEx* window = shown();
        QVERIFY(window);
        QCOMPARE(window->Caption(), text);
        QVERIFY(!QToolTip::isVisible());
        // The text is measured wrapped at the screen width. The window adds 5 pixels of padding
        // and a 2-pixel frame in each direction: a 100x16 text gives a 107x23 window.
        const QRect measured = QFontMetrics(hint->Font().Font).boundingRect(
            QRect(0, 0, QGuiApplication::primaryScreen()->geometry().width(), 0),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        QCOMPARE(window->size(), measured.size() + QSize(5 + 2, 5 + 2));
        // Below the pointer, its left edge at the pointer.
        QCOMPARE(window->pos(), QPoint(200, 150 + 20));
        // The text starts 2 pixels inside the one-pixel frame.
        const QImage image = window->grab().toImage();
        const QColor background = QToolTip::palette().color(QPalette::ToolTipBase);
        // Scans inside the one-pixel frame for the first pixel that differs from the tooltip
        // background. The frame plus two pixels of padding put it at x = 3, or 4 with glyph
        // bearing.
        int left = image.width(), top = image.height();
        for (int y = 1; y < image.height() - 1; ++y)
            for (int x = 1; x < image.width() - 1; ++x)
                if (image.pixelColor(x, y) != background) {
                    left = std::min(left, x);
                    top = std::min(top, y);
                }
        QVERIFY2(left >= 3 && left <= 4, qPrintable(QString::number(left)));
        QVERIFY2(top >= 3 && top <= 3 + QFontMetrics(hint->Font().Font).ascent(), qPrintable(QString::number(top)));
    }

    void hintsOfParentsAndLineBreaks() {
        // A control without a hint shows its form's, as the main window's panels do.
        form->setToolTip(QStringLiteral("Копировать все страницы \r\nрезультатов поиска"));
        QVERIFY(hover(control));
        TdcInternalHintEx* window = shown();
        QVERIFY(window);
        QCOMPARE(window->Caption(), form->toolTip());
        // CR LF breaks the line once.
        const int line = QFontMetrics(hint->Font().Font).lineSpacing();
        // One CR LF gives exactly two lines, so the height lies between two and three line
        // spacings, plus 7 for padding and frame.
        QVERIFY(window->height() >= 2 * line + 7 && window->height() < 3 * line + 7);
        // Without any hint nothing shows, and a hint on screen goes.
        form->setToolTip(QString());
        hover(control);
        QVERIFY(!shown());
    }

    void markupHintIsViewWidthByLaidOutHeight() {
        // Sixty x's force the text past the view's width so that it wraps onto more lines.
        const std::string markup = Utf8ToCp1251(
            "<b>Начало</b> " + std::string(60, 'x') + " слова, что переносятся на вторую строку и дальше");
        control->setToolTip(Cp1251ToQString(markup));
        QVERIFY(hover(control));
        TdcInternalHintEx* window = shown();
        QVERIFY(window);
        const TTextLayout& layout = window->HintView()->Layout();
        QVERIFY(layout.LineCount() > 1);  // wrapped at 290 although the view was never shown
        int height = 0;
        for (int i = 0; i < layout.LineCount(); ++i) height += layout.Lines()[i].Height;
        QCOMPARE(window->HintView()->viewport()->width(), 300);
        // The window is the 300-pixel markup view plus a 2-pixel frame wide. Its height is the sum
        // of the laid-out line heights plus 10 plus 2.
        QCOMPARE(window->size(), QSize(300 + 2, height + 10 + 2));
        QVERIFY(!window->HintView()->isVisible());
    }

    void openAngleBracketMakesMarkup() {
        // A '<' anywhere makes the text markup. The unfinished "<def" is dropped, leaving "abc "
        // as the laid-out text.
        control->setToolTip(QStringLiteral("abc <def"));
        QVERIFY(hover(control));
        TdcInternalHintEx* window = shown();
        QVERIFY(window);
        QCOMPARE(window->width(), 302);  // the markup view's width, not the text's
        QCOMPARE(window->HintView()->Layout().Text(), std::string("abc "));
    }

    void wordHintShowsDescriptionOfHoveredWord() {
        control->setToolTip(QStringLiteral("#hint"));
        // "#hint" asks GetWordHint for the global HintWord and shows the markup it returns.
        HintWord = &word;
        QVERIFY(hover(control));
        TdcInternalHintEx* window = shown();
        QVERIFY(window);
        QCOMPARE(asked, QList<PTextUnit>{&word});
        QCOMPARE(window->HintView()->Markup(), kWordMarkup);
        // The description is painted: its red word is on the hint.
        const QImage image = window->grab().toImage();
        bool red = false;
        for (int y = 0; y < image.height() && !red; ++y)
            for (int x = 0; x < image.width() && !red; ++x) {
                const QColor c = image.pixelColor(x, y);
                // Clearly red means red above 180 with green and blue below 100, the colour of the
                // description's red word.
                red = c.red() > 180 && c.green() < 100 && c.blue() < 100;
            }
        QVERIFY(red);
        // Resting on the same word keeps the hint; no new description is built.
        QVERIFY(hover(control, QPoint(260, 150)));
        QCOMPARE(asked.size(), 1);
        QCOMPARE(window->pos(), QPoint(200, 170));
    }

    void wordHintWithoutWordShowsNothing() {
        control->setToolTip(QStringLiteral("#hint"));
        // Without a word there is no hint, and the raw "#hint" text must not reach the platform
        // tooltip either. A word without a GetWordHint handler shows nothing too.
        HintWord = nullptr;
        hover(control);
        QVERIFY(!shown());
        QVERIFY(!QToolTip::isVisible());  // nor the raw "#hint"
        HintWord = &word;
        hint->GetWordHint = nullptr;
        hover(control);
        QVERIFY(!shown());
    }

    void badMarkupSizeShowsNothing() {
        // The size attribute "x" makes the markup invalid, and then neither hint window nor
        // platform tooltip appears.
        control->setToolTip(QStringLiteral("<font size=\"x\">a</font>"));
        hover(control);
        QVERIFY(!shown());
        QVERIFY(!QToolTip::isVisible());
    }

    void keptOffDesktopEdges_data() {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<bool>("farEdges");
        // The far-corner row is measured from one past the bottom-right corner, so (-5, -5) lies 4
        // pixels inside it. The top-left row starts 15 pixels above the desktop.
        QTest::newRow("bottom right") << QPoint(-5, -5) << true;  // relative to the far corner
        QTest::newRow("top left") << QPoint(2, -15) << false;
    }
    void keptOffDesktopEdges() {
        QFETCH(QPoint, pointer);
        QFETCH(bool, farEdges);
        const QRect d = desktop();
        const QPoint global = farEdges ? d.bottomRight() + QPoint(1, 1) + pointer : d.topLeft() + pointer;
        control->setToolTip(QStringLiteral("#hint"));
        HintWord = &word;
        QVERIFY(hover(control, global));
        TdcInternalHintEx* window = shown();
        QVERIFY(window);
        const QRect g = window->geometry();
        if (farEdges) {
            // The far edges end 20 pixels inside the desktop's width and height: with a width of
            // 1920 the last column is 1899. Near the top left, the window starts 20 pixels in.
            QCOMPARE(g.right() + 1, d.width() - 20);
            QCOMPARE(g.bottom() + 1, d.height() - 20);
        } else {
            QCOMPARE(g.left(), d.left() + 20);
            QCOMPARE(g.top(), d.top() + 20);
        }
    }

    // Near the bottom edge a hint is moved up under the pointer. It never takes the pointer, and
    // the Leave a platform reports when it appears there does not cancel it.
    void hintMovedUnderThePointerStays() {
        const QRect d = desktop();
        const QPoint global(d.left() + 100, d.bottom() - 30);
        // The form is moved so that the label lies under the pointer near the bottom edge, where
        // the hint is pushed up over the pointer.
        form->move(global - QPoint(10, 10));  // the control lies under the pointer
        QVERIFY(control->rect().contains(control->mapFromGlobal(global)));
        QCursor::setPos(global);
        control->setToolTip(QStringLiteral("#hint"));
        HintWord = &word;
        QVERIFY(hover(control, global));
        TdcInternalHintEx* window = shown();
        QVERIFY(window);
        QVERIFY(window->geometry().contains(global));
        // Both the widget attribute and the window flag make the hint transparent to input, so the
        // pointer stays over the label.
        QVERIFY(window->testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(window->windowHandle()->flags() & Qt::WindowTransparentForInput);

        // A Leave while the cursor is still over the label must keep the hint. The same event
        // after the cursor has moved away must hide it.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(control, &leave);
        QVERIFY(shown());
        // The pointer really leaving the control still cancels the hint.
        QCursor::setPos(d.topLeft() + QPoint(5, 5));
        QApplication::sendEvent(control, &leave);
        QVERIFY(!shown());
    }

    void hiddenByKeysClicksAndAnotherWord() {
        TTextUnit other{};
        control->setToolTip(QStringLiteral("#hint"));
        HintWord = &word;
        QVERIFY(hover(control));
        QVERIFY(shown());
        // A key press and a click each hide the hint. The mouse move hides it only because
        // HintWord has changed, and hiding may be delayed, hence QTRY_VERIFY.
        QTest::keyClick(control, Qt::Key_A);
        QVERIFY(!shown());

        QVERIFY(hover(control));
        QTest::mouseClick(control, Qt::LeftButton);
        QVERIFY(!shown());

        QVERIFY(hover(control));
        HintWord = &other;  // the control's own mouse handler moved on to another word
        QMouseEvent move(QEvent::MouseMove, QPointF(6, 6), QPointF(206, 156), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(control, &move);
        QTRY_VERIFY(!shown());
        QVERIFY(hover(control));
        QCOMPARE(asked.last(), &other);
    }

    void disablingRestoresPlatformTips() {
        control->setToolTip(QStringLiteral("Поиск (F7)"));
        QVERIFY(hover(control));
        QVERIFY(shown());
        // Disabling clears CurrentHintEx and destroys the hint window, so the platform tooltip
        // shows the plain text instead.
        hint->SetEnabled(false);
        QVERIFY(!CurrentHintEx);
        QVERIFY(!hint->HintWindow());
        hover(control);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Поиск (F7)"));

        // Re-enabling makes this component current again, and the platform tooltip goes away,
        // possibly after a delay.
        hint->SetEnabled(true);
        QCOMPARE(CurrentHintEx, hint);
        QTRY_VERIFY(!QToolTip::isVisible());
        QVERIFY(hover(control));
        QVERIFY(shown());
        hint->SetEnabled(true);  // unchanged: nothing happens
        QVERIFY(shown());
    }
};

int main(int argc, char** argv) {
    // Tests default to the offscreen platform; a QT_QPA_PLATFORM that is already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    HintTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "hintwindow_test.moc"
