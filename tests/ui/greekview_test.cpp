// The interlinear view over the sample module (John 1): clicks, drags, double clicks, keys, hints,
// the context menu, searches, copying and the painted picture.
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMenu>
#include <QMimeData>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTimer>
#include <QWidgetAction>
#include <QWindow>
#include <QtTest>
#include <memory>

#include "data/ModuleLoader.h"
#include "hint/HintWindow.h"
#include "interlinear/GreekView.h"
#include "search/FoundWords.h"
#include "text/CodePage1251.h"

using namespace tavrolex;

namespace {

// Records one OnWordClick call: the unit that was hit and the row reported with it, which the data
// rows give as 0 for the left margin, 1 for the Greek row and 2 for the gloss row.
struct WordClick {
    PTextUnit ref;
    int line;
};

// Collects what the viewport repaints.
struct PaintSpy : QObject {
    // Union of every paint region the viewport has received since the last reset; a test clears it
    // by assigning an empty QRegion.
    QRegion painted;
    // Returning false lets each paint event still reach the viewport, so the spy only watches and
    // never changes what is drawn.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

// Width and height are Right - Left and Bottom - Top, so Right and Bottom are one past the last
// pixel: Left 10 and Right 30 give a 20-pixel rectangle covering x 10 to 29.
QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top); }

}  // namespace

// Each test gets a fresh 1000x600 view opened at book 4, chapter 1, verse 1, while the modules are
// opened only once, in initTestCase, and are shared by every view.
class GreekViewTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TDllLoader> loader;
    // Opened from the loader's blocks once, in initTestCase; both modules outlive every view that
    // points at them.
    TTextModule text;
    TSimpleTextModule synodal;
    std::unique_ptr<TGreekView> view;
    // Filled by the OnWordClick handler that init installs, and emptied before each test.
    std::vector<WordClick> clicks;

    // Mouse events go to the viewport, not the scroll area, because that is the widget the view
    // handles them on.
    QWidget* port() const { return view->viewport(); }
    const TGreekLayout& layout() const { return view->Layout(); }

    // Maps a 1-based box index to its 0-based line by testing index - 1 against each line's
    // half-open range [First, First + Count): a line with First 10 and Count 5 holds indices 11 to
    // 15. Returns -1 for an index on no line.
    int LineOf(int index) const {
        for (int l = 0; l < layout().FLineCount; ++l)
            if (index - 1 >= layout().FLines[l].First && index - 1 < layout().FLines[l].First + layout().FLines[l].Count)
                return l;
        return -1;
    }
    // Middle of the Greek letters of box index (1-based).
    QPoint GreekPoint(int index) const {
        // The x is the centre of the Greek letters as TextX places them. The y is the line top
        // plus 3 plus half the Greek text height, which lands inside the Greek row.
        const TWordBox& box = layout().FChain[index - 1];
        return {layout().TextX(box, box.GreekWidth) + box.GreekWidth / 2,
                layout().LineTop(LineOf(index)) + 3 + layout().FGreekTextMetrics.tmHeight / 2};
    }
    QPoint GlossPoint(int index) const {
        const TWordBox& box = layout().FChain[index - 1];
        // The x is the centre of the whole box, not of its Greek letters. The y is just past the
        // Greek text height, at the first pixels of the gloss row.
        return {box.X + box.Width / 2, layout().LineTop(LineOf(index)) + 3 + layout().FGreekTextMetrics.tmHeight + 2};
    }
    // Box index of the n-th word (1-based) of a verse.
    int WordOfVerse(int verse, int n = 1) const {
        // A verse number is the unit with Strong -1 and Mnem equal to the verse. At 0-based
        // position i it is box i + 1, so its n-th word is box i + 1 + n, and n = 0 gives the verse
        // number's own box. Returns 0 when no such verse is laid out.
        for (int i = 0; i < layout().FUnitCount; ++i) {
            const PTextUnit u = layout().FChain[i].Unit;
            if (u->Strong == -1 && u->Mnem == verse) return i + 1 + n;
        }
        return 0;
    }
    PTextUnit UnitOf(int index) const { return layout().FChain[index - 1].Unit; }
    // Builds the move event by hand so that it carries the held buttons. With LeftButton it is one
    // step of a drag; with NoButton it is a plain hover.
    void Move(const QPoint& pos, Qt::MouseButtons buttons) {
        QMouseEvent e(QEvent::MouseMove, pos, port()->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(port(), &e);
    }
    // What a real double click delivers: press, release, double click, release.
    void DoubleClick(const QPoint& pos) {
        // The first press and release come before the double click itself, so the view must take
        // the double click even though that press has already been handled.
        QTest::mousePress(port(), Qt::LeftButton, {}, pos);
        QTest::mouseRelease(port(), Qt::LeftButton, {}, pos);
        QTest::mouseDClick(port(), Qt::LeftButton, {}, pos);
        QTest::mouseRelease(port(), Qt::LeftButton, {}, pos);
    }
    // Searches submenus depth first and returns the first action whose text matches the caption
    // exactly, or nullptr when there is none.
    QAction* Item(QMenu* menu, const QString& caption) const {
        for (QAction* a : menu->actions()) {
            if (a->text() == caption) return a;
            if (a->menu())
                if (QAction* inner = Item(a->menu(), caption)) return inner;
        }
        return nullptr;
    }

private slots:
    // Registers the font from the source tree and skips every test when the sample module has not
    // been built. The loader must report Ready before both modules are opened from its blocks.
    void initTestCase() {
        QVERIFY(QFontDatabase::addApplicationFont(TAVROLEX_SOURCE_DIR "/data/Nelko.ttf") >= 0);
        const QFileInfo module(TAVROLEX_SAMPLE_MODULE);
        if (!module.exists()) QSKIP("sample module not built");
        loader = std::make_unique<TDllLoader>("Mirtosa", std::vector<std::string>{module.absolutePath().toStdString()});
        QVERIFY2(loader->Ready, loader->Error.c_str());
        QVERIFY(text.Open(loader->MainBlock, loader->MainSize));
        QVERIFY(synodal.Open(loader->RstBlock, loader->RstSize));
    }

    // Both modules are assigned before GoToVerse so the chapter can be laid out. The FUnitCount
    // check guards against an empty chapter, which would make every word lookup return 0.
    void init() {
        view = std::make_unique<TGreekView>();
        view->TextModule = &text;
        view->SynodalModule = &synodal;
        view->resize(1000, 600);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        view->GoToVerse({4, 1, 1});
        clicks.clear();
        view->OnWordClick = [this](PTextUnit ref, int line) { clicks.push_back({ref, line}); };
        QVERIFY(layout().FUnitCount > 100);
    }

    // Destroying the view here means no state, such as a selection, a marked verse or handlers,
    // carries over to the next test.
    void cleanup() { view.reset(); }

    void clickRaisesOnWordClickWithTheRowHit_data() {
        QTest::addColumn<int>("row");
        QTest::newRow("Greek row") << 1;
        QTest::newRow("gloss row") << 2;
        QTest::newRow("left margin") << 0;
    }
    void clickRaisesOnWordClickWithTheRowHit() {
        QFETCH(int, row);
        const int word = WordOfVerse(1, 2);
        QPoint at = row == 2 ? GlossPoint(word) : GreekPoint(word);
        int expected = word;
        // x = 1 lies left of the line's first box, so the expected hit is that line's first box.
        // First is 0-based, hence the + 1 for a 1-based index.
        if (row == 0) {  // left of a line's first box: that box, row 0
            at = {1, GreekPoint(word).y()};
            expected = layout().FLines[LineOf(word)].First + 1;
        }
        QTest::mouseClick(port(), Qt::LeftButton, {}, at);
        QCOMPARE(clicks.size(), size_t(1));
        QCOMPARE(clicks[0].ref, UnitOf(expected));
        QCOMPARE(clicks[0].line, row);
        QCOMPARE(view->ClickedWord, UnitOf(expected));
        QCOMPARE(layout().FSelCount, 0);  // a click without movement selects nothing
    }

    // Moving by one pixel turns the press into a one-word selection. The release on the same word
    // still raises exactly one click for that word.
    void onePixelDragSelectsThatWord() {
        const int word = WordOfVerse(2, 1);
        const QPoint at = GreekPoint(word);
        QTest::mousePress(port(), Qt::LeftButton, {}, at);
        Move(at + QPoint(1, 0), Qt::LeftButton);
        QTest::mouseRelease(port(), Qt::LeftButton, {}, at + QPoint(1, 0));
        QCOMPARE(layout().FSelStart, word);
        QCOMPARE(layout().FSelCount, 1);
        QCOMPARE(clicks.size(), size_t(1));
        QCOMPARE(clicks[0].ref, UnitOf(word));
    }

    // The press is on word 3 and the release on word 1. The selection is stored from the lower
    // index, so with consecutive boxes it starts at first and counts other - first + 1 = 3. No
    // click is raised because the release is not on the pressed word.
    void releaseOnAnotherWordRaisesNothing() {
        const int first = WordOfVerse(1, 1), other = WordOfVerse(1, 3);
        QTest::mousePress(port(), Qt::LeftButton, {}, GreekPoint(other));
        Move(GreekPoint(first), Qt::LeftButton);
        QTest::mouseRelease(port(), Qt::LeftButton, {}, GreekPoint(first));
        QVERIFY(clicks.empty());
        QCOMPARE(layout().FSelStart, first);
        QCOMPARE(layout().FSelCount, other - first + 1);
        // A new press drops the selection.
        QTest::mouseClick(port(), Qt::LeftButton, {}, GreekPoint(other));
        QCOMPARE(layout().FSelCount, 0);
    }

    // Verse 20 is scrolled into view so that ScrollPos is positive and there is room to scroll up.
    // A drag to y = -30 auto-scrolls. The next move to -31 extends the selection upward while it
    // stays anchored at the pressed word and never starts before box 1.
    void dragAboveTheViewStaysWithinTheChapter() {
        view->ScrollToVerse(20);
        const int top = layout().ScrollPos;
        QVERIFY(top > 0);
        const int word = WordOfVerse(20, 1);
        QTest::mousePress(port(), Qt::LeftButton, {}, GreekPoint(word));
        Move(QPoint(GreekPoint(word).x(), -30), Qt::LeftButton);
        QVERIFY(layout().ScrollPos < top);  // auto-scrolled up
        Move(QPoint(GreekPoint(word).x(), -31), Qt::LeftButton);  // now reaching the line above
        QVERIFY(layout().FSelStart >= 1);
        QVERIFY(layout().FSelStart < word);
        QCOMPARE(layout().FSelStart + layout().FSelCount - 1, word);
        QTest::mouseRelease(port(), Qt::LeftButton, {}, QPoint(GreekPoint(word).x(), -30));
    }

    // GoToVerse({4, 1, 1}) marks verse 1. The spy is installed only after focus has settled, so
    // paints caused by the focus change are not counted. The painted region must lie within the
    // old and new verse bounds and must reach the centre of each.
    void doubleClickMarksTheVerseAndRepaintsOnlyTheTwoVerses() {
        QCOMPARE(view->MarkedVerse(), 1);
        TRect oldBounds, newBounds;
        QVERIFY(layout().MarkedVerseBounds(oldBounds));
        view->setFocus();
        QApplication::processEvents();
        PaintSpy spy;
        port()->installEventFilter(&spy);
        const int word = WordOfVerse(2, 2);
        DoubleClick(GreekPoint(word));
        QApplication::processEvents();
        QCOMPARE(view->MarkedVerse(), 2);
        QVERIFY(layout().MarkedVerseBounds(newBounds));
        const QRegion expected = QRegion(ToQRect(oldBounds)) + QRegion(ToQRect(newBounds));
        QVERIFY(!spy.painted.isEmpty());
        QCOMPARE(spy.painted.subtracted(expected), QRegion());
        QVERIFY(spy.painted.contains(ToQRect(oldBounds).center()));
        QVERIFY(spy.painted.contains(ToQRect(newBounds).center()));
        QCOMPARE(layout().FSelCount, 0);  // the double click's own press starts no selection
        QCOMPARE(view->ClickedWord, UnitOf(word));

        // Again on the marked verse: nothing changes, nothing is repainted.
        spy.painted = QRegion();
        // Word 1 of verse 2 lies in the already marked verse, so the mark stays and the spy must
        // see no paint at all.
        DoubleClick(GreekPoint(WordOfVerse(2, 1)));
        QApplication::processEvents();
        QCOMPARE(view->MarkedVerse(), 2);
        QVERIFY(spy.painted.isEmpty());
        port()->removeEventFilter(&spy);
    }

    // PageDown moves by the viewport height, Down moves by one Greek text height, and PageUp goes
    // back a page, leaving page + step - page = step. End and Home reach the scroll bar's limits.
    // A wheel delta of -120 (one notch down) from 0 scrolls by one step. Ctrl+A selects every unit
    // from box 1.
    void keysAndWheelScroll() {
        QScrollBar* bar = view->verticalScrollBar();
        const int page = port()->height();
        // At least two pages of scroll range ensure PageDown and Down are not clamped at the
        // maximum.
        QVERIFY(bar->maximum() > 2 * page);
        view->setFocus();
        QTest::keyClick(view.get(), Qt::Key_PageDown);
        QCOMPARE(bar->value(), page);
        QCOMPARE(layout().ScrollPos, page);
        const int step = layout().FGreekTextMetrics.tmHeight;
        QTest::keyClick(view.get(), Qt::Key_Down);
        QCOMPARE(bar->value(), page + step);
        QTest::keyClick(view.get(), Qt::Key_PageUp);
        QCOMPARE(bar->value(), step);
        QTest::keyClick(view.get(), Qt::Key_End);
        QCOMPARE(bar->value(), bar->maximum());
        QTest::keyClick(view.get(), Qt::Key_Home);
        QCOMPARE(bar->value(), 0);
        QWheelEvent down(QPointF(50, 50), port()->mapToGlobal(QPointF(50, 50)), {}, QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(port(), &down);
        QCOMPARE(bar->value(), step);
        QTest::keyClick(view.get(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(layout().FSelStart, 1);
        QCOMPARE(layout().FSelCount, layout().FUnitCount);
    }

    // Only the Greek letters set the "#hint" tooltip and point the global HintWord at the hovered
    // unit. Both the gloss row and the verse number clear the tooltip.
    void hoverOverGreekLettersOnlyGivesTheHint() {
        const int word = WordOfVerse(3, 1);
        Move(GreekPoint(word), Qt::NoButton);
        QCOMPARE(view->toolTip(), QStringLiteral("#hint"));
        QCOMPARE(HintWord, UnitOf(word));
        Move(GlossPoint(word), Qt::NoButton);
        QCOMPARE(view->toolTip(), QString());
        Move(GreekPoint(WordOfVerse(3, 0)), Qt::NoButton);  // the verse number
        QCOMPARE(view->toolTip(), QString());
    }

    // PopupMenuPopup is called directly, which runs the enabling logic without opening the menu.
    // The word item is the menu's first action. Word actions follow the right-clicked word, and
    // Copy follows whether there is a selection.
    void contextMenuEnabling() {
        QMenu* menu = view->PopupMenu();
        QAction* open = Item(menu, QStringLiteral("Открыть слово"));
        QAction* search = Item(menu, QStringLiteral("Поиск"));
        QAction* copy = Item(menu, QStringLiteral("Копировать"));
        QAction* wordItem = menu->actions().first();
        QVERIFY(open && search && copy);
        const int word = WordOfVerse(1, 1);
        QTest::mouseClick(port(), Qt::RightButton, {}, GreekPoint(word));
        view->PopupMenuPopup();
        QVERIFY(open->isEnabled() && search->isEnabled() && wordItem->isEnabled());
        QVERIFY(!copy->isEnabled());  // nothing selected
        view->SelectAll();
        QTest::mouseClick(port(), Qt::RightButton, {}, GreekPoint(WordOfVerse(1, 0)));  // verse number
        view->PopupMenuPopup();
        QVERIFY(!open->isEnabled() && !search->isEnabled() && !wordItem->isEnabled());
        QVERIFY(copy->isEnabled());  // the right button keeps the selection

        // OnOpenWord must receive the view itself as sender. The Greek-results action's checked
        // state must follow both its own trigger and SetGreekResults.
        int opened = 0;
        view->OnOpenWord = [&](TGreekView* sender) {
            QCOMPARE(sender, view.get());
            ++opened;
        };
        QTest::mouseClick(port(), Qt::RightButton, {}, GreekPoint(word));
        view->PopupMenuPopup();
        open->trigger();
        QCOMPARE(opened, 1);
        QCOMPARE(view->ClickedWord, UnitOf(word));
        QAction* greekResults = Item(menu, QStringLiteral("Результат показывать на греческом"));
        greekResults->trigger();
        QVERIFY(view->GreekResults() && greekResults->isChecked());
        view->SetGreekResults(false);
        QVERIFY(!greekResults->isChecked());
    }

    // A right-click as the window system delivers it: the menu opens on the press, and the release
    // at the same spot lands on the word item now under the pointer.
    void rightClickLeavesTheMenuOpen() {
        // Events go to the QWindow in window coordinates, as the platform would deliver them. The
        // zero-delay timer runs inside the menu's event loop, which the press below enters. It
        // checks that the release alone opens nothing (openedByRelease stays 0), and that only the
        // left click inside the word item opens the word.
        QMenu* menu = view->PopupMenu();
        QWidget* wordItem = static_cast<QWidgetAction*>(menu->actions().first())->defaultWidget();
        int opened = 0;
        view->OnOpenWord = [&](TGreekView*) { ++opened; };
        QWindow* window = view->windowHandle();
        const QPoint at = window->mapFromGlobal(port()->mapToGlobal(GreekPoint(WordOfVerse(1, 1))));
        bool shown = false, underPointer = false, openAfterRelease = false;
        int openedByRelease = -1;
        QTimer::singleShot(0, [&] {
            shown = menu->isVisible();
            underPointer = menu->childAt(menu->mapFromGlobal(window->mapToGlobal(at))) == wordItem;
            QTest::mouseRelease(window, Qt::RightButton, {}, at);
            openAfterRelease = menu->isVisible();
            openedByRelease = opened;
            // A click pressed and released inside the word item opens the word and closes the menu.
            if (openAfterRelease)
                QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, wordItem->mapTo(menu, wordItem->rect().center()));
            // Closing the menu ends the event loop, so the press that started it can return.
            menu->close();
        });
        QTest::mousePress(window, Qt::RightButton, {}, at);  // runs the menu until the timer closes it
        QVERIFY(shown);
        QVERIFY(underPointer);
        QVERIFY(openAfterRelease);
        QCOMPARE(openedByRelease, 0);
        QCOMPARE(opened, 1);
        QCOMPARE(view->ClickedWord, UnitOf(WordOfVerse(1, 1)));

        // Enter on the word item opens the word too.
        QTimer::singleShot(0, [&] {
            menu->setActiveAction(menu->actions().first());
            QTest::keyClick(menu, Qt::Key_Return);
        });
        // The menu opens on the press. The timer makes the first action active and presses Return,
        // which opens the word and closes the menu before the release is sent.
        QTest::mousePress(window, Qt::RightButton, {}, at);
        QTest::mouseRelease(window, Qt::RightButton, {}, at);
        QCOMPARE(opened, 2);
        QVERIFY(!menu->isVisible());
    }

    void searches() {
        std::vector<bool> pages;
        const PTextUnit word = UnitOf(WordOfVerse(1, 2));
        // No OnSearchComplete handler is set yet, so this call must neither run a search nor
        // report one.
        view->RunSearch(text.UnitOffset(word), std::string(), 0);  // nobody listens: nothing runs
        view->OnSearchComplete = [&](const TSearchResult&, bool openPage) { pages.push_back(openPage); };
        view->RunSearch(0, std::string(), 2);  // a word search without a word
        QVERIFY(pages.empty());
        // Both the word search with a word offset and the call with method 200 report once each,
        // with openPage false. The Strong's menu item below reports with openPage true.
        view->RunSearch(text.UnitOffset(word), std::string(), 2);
        view->RunSearch(0, std::string(), 200);  // treated as 7
        QCOMPARE(pages, (std::vector<bool>{false, false}));
        QTest::mouseClick(port(), Qt::RightButton, {}, GreekPoint(WordOfVerse(1, 2)));
        Item(view->PopupMenu(), QStringLiteral("По номеру Стронга"))->trigger();
        QCOMPARE(pages.back(), true);
    }

    void ctrlCCopiesTheSelectionAsRtf() {
        // The clipboard is cleared first so that RTF left over from earlier cannot satisfy the
        // "nothing copied" check. mimeData may be null after the clear, which the check accepts.
        QApplication::clipboard()->clear();
        view->setFocus();
        QTest::keyClick(view.get(), Qt::Key_C, Qt::ControlModifier);  // nothing selected: nothing copied
        const QMimeData* none = QApplication::clipboard()->mimeData();
        QVERIFY(!none || !none->hasFormat("text/rtf"));
        view->SelectAll();
        QTest::keyClick(view.get(), Qt::Key_C, Qt::ControlModifier);
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        QVERIFY(copied);
        const QByteArray rtf = copied->data("text/rtf");
        QVERIFY(rtf.startsWith("{\\rtf1"));
        QVERIFY(rtf.contains("\\pict"));  // the "as on screen" form
    }

    // Pixel (7, 1) shows the marked verse's colour and the right edge shows the band's. SelectAll
    // inverts the marked verse, so 232 becomes 255 - 232 = 23 in each channel, while the band
    // keeps its colour.
    void paintsBandMarkedVerseAndInvertedSelection() {
        QApplication::processEvents();
        const QImage before = port()->grab().toImage();
        // Top pixels of line 1, above the Greek row: the marked verse's colour; the band's colour.
        QCOMPARE(before.pixelColor(7, 1), QColor(232, 232, 232));
        QCOMPARE(before.pixelColor(port()->width() - 2, 1), QColor(234, 242, 251));
        view->SelectAll();
        const QImage after = port()->grab().toImage();
        QCOMPARE(after.pixelColor(7, 1), QColor(23, 23, 23));
        QCOMPARE(after.pixelColor(port()->width() - 2, 1), QColor(234, 242, 251));  // the band is never selected
    }

    // Lighting paints and moves nothing: the picture changes only behind the lit Greek words and on
    // the lit words of the translation.
    void paintsFoundWordsWithoutMovingAnything() {
        // The Strong's case passes the offset of λόγος and no text. The Synodal-text case passes
        // offset 0 and the word in CP1251.
        struct Case {
            uint8_t method;
            const char* text;  // UTF-8; empty for the Strong's search from λόγος of 1:1
        } cases[] = {{kMethodStrong, ""}, {kMethodSynodalText, "Слово"}};
        const PTextUnit logos = UnitOf(WordOfVerse(1, 5));
        QCOMPARE(logos->Strong, int16_t(3056));
        QApplication::processEvents();
        const QImage plain = port()->grab().toImage();
        const TGreekLayout& L = layout();
        for (const Case& c : cases) {
            TFoundWords found(text, synodal, {c.method == kMethodStrong ? text.UnitOffset(logos) : 0, c.method,
                                              Utf8ToCp1251(c.text)});
            view->SetFoundWords(&found);
            // The picture is grabbed with the lighting on, and the lighting is removed at once, so
            // the final grab can be compared with the plain one.
            const QImage lit = port()->grab().toImage();
            view->SetFoundWords(nullptr);
            const TChapterLight light = found.Chapter(4, 1);
            QRegion changing;
            int boxes = 0;
            for (int line = 0; line < L.FLineCount; ++line)
                for (int i = L.FLines[line].First; i < L.FLines[line].First + L.FLines[line].Count; ++i)
                    if (light.Units[i]) {
                        const TWordBox& box = L.FChain[i];
                        // Each lit box is widened by 5 pixels on both sides over the full line
                        // height, giving the area that may change. Boxes on lines below the grab
                        // are still counted, but their pixels are not checked.
                        changing += QRect(box.X - 5, L.LineTop(line), box.Width + 10, L.FLineHeight);
                        ++boxes;
                        if (L.LineTop(line) + L.FLineHeight > lit.height()) continue;
                        // The pale tint of the highlight (red) just left of the letters.
                        QCOMPARE(lit.pixelColor(box.X - 1, L.LineTop(line) + 4), QColor(255, 191, 191));
                    }
            int redWords = 0;
            for (const TParallelItem& item : L.FParallel) {
                if (light.VerseSpans(item.Verse).empty()) continue;
                // Translation rectangles are kept in document coordinates and are shifted by
                // ScrollPos into viewport coordinates. Any clearly red pixel inside one counts
                // that verse as lit.
                const QRect r = ToQRect(item.Rect).translated(0, -L.ScrollPos);
                changing += r;
                bool red = false;
                // The bottom is clamped to the image height so that verses running past the
                // viewport are scanned only where they are painted.
                for (int y = r.top(); y < std::min(r.bottom(), lit.height()); ++y)
                    for (int x = r.left(); x < r.right() && !red; ++x) {
                        const QColor p = lit.pixelColor(x, y);
                        red = p.red() > 180 && p.green() < 90 && p.blue() < 90;
                    }
                redWords += red;
            }
            if (c.method == kMethodStrong) {
                QCOMPARE(boxes, 4);  // λόγος three times in 1:1, once in 1:14
                QCOMPARE(redWords, 0);
            } else {
                QCOMPARE(boxes, 0);
                QVERIFY(redWords >= 1);  // "Слово" in the verses on screen
            }
            // Every pixel outside the changing region must be identical, which shows that the
            // lighting moved nothing.
            bool same = true;
            for (int y = 0; y < plain.height() && same; ++y)
                for (int x = 0; x < plain.width() && same; ++x)
                    if (!changing.contains(QPoint(x, y))) same = plain.pixel(x, y) == lit.pixel(x, y);
            QVERIFY2(same, c.text);
            QCOMPARE(port()->grab().toImage(), plain);  // and gone again with the lighting
        }
    }

    // The frame is checked at the view's own pixel (0, 0), not the viewport's: black with focus,
    // the system window colour without it. The test skips where the platform grants no focus.
    void focusFrameFollowsTheFocus() {
        view->activateWindow();
        view->setFocus();
        QApplication::processEvents();
        if (!view->hasFocus()) QSKIP("the platform gives no focus");
        QCOMPARE(view->grab().toImage().pixelColor(0, 0), QColor(Qt::black));
        view->clearFocus();
        QApplication::processEvents();
        QCOMPARE(view->grab().toImage().pixelColor(0, 0), ToQColor(kSysWindow));
    }

    void bookOutsideTheModuleShowsNothing() {
        int opened = 0;
        view->OnOpenText = [&](TGreekView*) { ++opened; };
        // Book 99 is outside the module. OnOpenText is still raised once, and no lines are laid
        // out. The click, drag and release that follow must select nothing and raise no click on
        // the empty layout.
        view->GoToVerse({99, 1, 1});
        QCOMPARE(opened, 1);
        QCOMPARE(layout().FLineCount, 0);
        QTest::mouseClick(port(), Qt::LeftButton, {}, QPoint(40, 40));
        Move(QPoint(60, 60), Qt::LeftButton);
        QTest::mouseRelease(port(), Qt::LeftButton, {}, QPoint(60, 60));
        QCOMPARE(layout().FSelCount, 0);
        QVERIFY(clicks.empty());
        port()->grab();  // paints the background alone
    }
};

int main(int argc, char** argv) {
    // Tests default to the offscreen platform so they run without a display; a QT_QPA_PLATFORM
    // that is already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    GreekViewTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "greekview_test.moc"
