// The markup view: links, selection, double-click words, keys, clipboard and painting.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "markup/TextView.h"
#include "text/CodePage1251.h"

using namespace tavrolex;

namespace {

// Cp is shorthand for turning UTF-8 literals into the code page 1251 bytes these tests pass to
// SetMarkup.
std::string Cp(const char* utf8) { return Utf8ToCp1251(utf8); }

// A window holding the view and a line edit that can take the focus away from it.
struct Window {
    // The layout is created with Top as its parent, and addWidget reparents Edit and View to Top.
    // Top therefore owns both widgets, and they are destroyed with the Window. The resize and show
    // give the view a real size, so its layout has a width to wrap against.
    Window() {
        auto* layout = new QVBoxLayout(&Top);
        layout->addWidget(Edit = new QLineEdit);
        layout->addWidget(View = new TTextView);
        Top.resize(420, 260);
        Top.show();
        Top.activateWindow();
    }
    QWidget Top;
    QLineEdit* Edit;
    TTextView* View;
};

// The client point over the middle of the character at a 1-based position.
QPoint PointAt(const TTextView& view, int pos) {
    // The top edge starts at the margin minus the scroll offset, so the point is in viewport
    // coordinates even after scrolling.
    const TTextLayout& layout = view.Layout();
    const auto& lines = layout.Lines();
    int line = 0, top = kTextMargin - view.verticalScrollBar()->value();
    while (line + 1 < layout.LineCount() && lines[line + 1].Start <= pos) top += lines[line++].Height;
    int x = kTextMargin;
    // CharWidths is 0-based, hence k - 1. For example, on a line starting at 13 with pos 15, x
    // gains the widths of characters 13 and 14, and the return then adds half the width of
    // character 15.
    for (int k = lines[line].Start; k < pos; ++k) x += layout.CharWidths()[k - 1];
    return QPoint(x + layout.CharWidths()[pos - 1] / 2, top + lines[line].Height / 2);
}

// The 1-based position of the first occurrence of a text.
int Find(const TTextView& view, const std::string& text) {
    // Adding one to the 0-based index from std::string::find gives the 1-based position that
    // PointAt and the selection checks use.
    return static_cast<int>(view.Layout().Text().find(text)) + 1;
}

void Send(TTextView& view, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    // Press and double-click events report the button as held, while release and move report none.
    // A move therefore never carries a button, whatever button is passed in.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove
                                      ? Qt::MouseButtons{} : Qt::MouseButtons{button};
    QMouseEvent event(type, QPointF(at), QPointF(view.viewport()->mapToGlobal(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
    // Events go to the viewport because the scroll area handles its mouse input there.
    QCoreApplication::sendEvent(view.viewport(), &event);
}
void Press(TTextView& v, QPoint at) { Send(v, QEvent::MouseButtonPress, at); }
void Release(TTextView& v, QPoint at) { Send(v, QEvent::MouseButtonRelease, at); }
void Move(TTextView& v, QPoint at) { Send(v, QEvent::MouseMove, at); }
// This is the order in which Qt delivers a real double click: press, release, double click,
// release.
void DoubleClick(TTextView& v, QPoint at) {
    Press(v, at);
    Release(v, at);
    Send(v, QEvent::MouseButtonDblClick, at);
    Release(v, at);
}

QString ClipboardText() { return QGuiApplication::clipboard()->text(); }

// A pixel counts as dark when its three channels add up to under 100, out of a possible 765.
bool IsDark(QRgb c) { return qRed(c) + qGreen(c) + qBlue(c) < 100; }

}  // namespace

class TextViewTest : public QObject {
    Q_OBJECT
    std::vector<std::string> covered, clicked, words;

    // Clearing first means each test only sees the callbacks fired after its own Record call.
    void Record(TTextView& view) {
        covered.clear(), clicked.clear(), words.clear();
        view.onLinkCovered = [this](TTextView*, const std::string& t) { covered.push_back(t); };
        view.onLinkClicked = [this](TTextView*, const std::string& t) { clicked.push_back(t); };
        view.onWordDblClick = [this](TTextView*, const std::string& t) { words.push_back(t); };
    }

private slots:
    void initTestCase() {
        QVERIFY(QFontDatabase::addApplicationFont(TAVROLEX_SOURCE_DIR "/data/Nelko.ttf") >= 0);
    }

    // onLinkCovered fires only when the link under the pointer changes. Entering a link reports
    // its href, and leaving to plain text reports "". Moving within one link run, or between two
    // plain runs, reports nothing, which gives exactly {"#1", "$2", ""}.
    void linkHover() {
        Window w;
        TTextView& v = *w.View;
        v.SetMarkup("plain <b>bold</b> <a href=\"#1\">one</a><a href=\"$2\">two</a> tail");
        Record(v);
        Move(v, PointAt(v, Find(v, "plain")));
        Move(v, PointAt(v, Find(v, "bold")));
        QVERIFY(covered.empty());  // plain to plain
        QCOMPARE(v.viewport()->cursor().shape(), Qt::ArrowCursor);
        Move(v, PointAt(v, Find(v, "one")));
        QCOMPARE(v.viewport()->cursor().shape(), Qt::PointingHandCursor);
        Move(v, PointAt(v, Find(v, "one") + 1));  // same run: nothing new
        Move(v, PointAt(v, Find(v, "two")));
        Move(v, PointAt(v, Find(v, "tail")));
        QCOMPARE(v.viewport()->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(covered, (std::vector<std::string>{"#1", "$2", ""}));
    }

    // A click fires on release, and only when the pointer is released over the link that was
    // pressed. Leaving the link and coming back to it in between still counts.
    void linkClick() {
        Window w;
        TTextView& v = *w.View;
        v.SetMarkup("x <a href=\"#1\">one</a> y <a href=\"$2\">two</a>");
        Record(v);
        const QPoint one = PointAt(v, Find(v, "one")), two = PointAt(v, Find(v, "two"));
        const QPoint plain = PointAt(v, Find(v, "y"));

        Press(v, one);
        Release(v, one);
        QCOMPARE(clicked, (std::vector<std::string>{"#1"}));

        // Away and back again still activates; released over another link, nothing.
        Press(v, one);
        Move(v, plain);
        QCOMPARE(v.viewport()->cursor().shape(), Qt::ArrowCursor);
        Move(v, one);
        QCOMPARE(v.viewport()->cursor().shape(), Qt::PointingHandCursor);
        Release(v, one);
        Press(v, one);
        Move(v, two);
        QCOMPARE(v.viewport()->cursor().shape(), Qt::ArrowCursor);  // dragging over another link
        Release(v, two);
        QCOMPARE(clicked, (std::vector<std::string>{"#1", "#1"}));
        // The pointer crossed from one link to another while the button was down, and even so no
        // hover event was reported.
        QVERIFY(covered.empty());  // no hover events while dragging

        // Below the last line is the last run: the text ends with a link.
        const QPoint below(10, v.viewport()->height() - 5);
        Press(v, below);
        Release(v, below);
        QCOMPARE(clicked.back(), std::string("$2"));
    }

    // Both presses of the double click activate the link, so "#5" is recorded twice. The word
    // under the pointer is reported as well, and no selection is left behind.
    void doubleClickOnALink() {
        Window w;
        TTextView& v = *w.View;
        v.SetMarkup("see <a href=\"#5\">here</a> now");
        Record(v);
        DoubleClick(v, PointAt(v, Find(v, "here") + 1));
        QCOMPARE(clicked, (std::vector<std::string>{"#5", "#5"}));
        QCOMPARE(words, (std::vector<std::string>{"here"}));
        QCOMPARE(v.SelLength(), 0);
    }

    void doubleClickWord_data() {
        // dx is measured in pixels from the middle of the first space. Left of the middle belongs
        // to the word before the space, and right of it to the word after. Far past the end of the
        // line, the reported word is empty.
        QTest::addColumn<int>("dx");  // from the middle of the space after "first"
        QTest::addColumn<QString>("word");
        QTest::newRow("left half of the space") << -2 << "first";
        QTest::newRow("right half of the space") << 2 << "second";
        QTest::newRow("beyond the end of the line") << 300 << "";
    }
    void doubleClickWord() {
        QFETCH(int, dx);
        QFETCH(QString, word);
        Window w;
        TTextView& v = *w.View;
        v.SetMarkup(Cp("first second<br>третье"));
        Record(v);
        DoubleClick(v, PointAt(v, Find(v, " ")) + QPoint(dx, 0));
        QCOMPARE(words.size(), size_t{1});
        QCOMPARE(QString::fromStdString(words[0]), word);
    }

    void selectAllAndCopy() {
        Window w;
        TTextView& v = *w.View;
        // The tags add no text of their own. The <p> ends a line, and that line end is copied as
        // CR LF.
        v.SetMarkup(Cp("<b>Слово</b> и <font face=\"Nelko\">") + "l\xF1gow" + Cp("</font><p>конец"));
        QGuiApplication::clipboard()->setText("old");
        QTest::keyClick(&v, Qt::Key_C, Qt::ControlModifier);
        // Copying with nothing selected replaces the old clipboard text with an empty one; it does
        // not leave the old text in place.
        QCOMPARE(ClipboardText(), QString());  // nothing selected: an empty text
        QTest::keyClick(&v, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(v.SelStart(), 0);
        QCOMPARE(v.SelLength(), v.Layout().TextLen());
        QTest::keyClick(&v, Qt::Key_C, Qt::ControlModifier);
        // What the Greek face draws copies as Unicode Greek.
        QCOMPARE(ClipboardText(), QString::fromUtf8("Слово и λόγος\r\nконец"));
        QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat("text/plain"));
    }

    void dragSelectsAndFocusShowsIt() {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.Top));
        TTextView& v = *w.View;
        v.SetMarkup("alpha beta gamma");
        const int space = Find(v, " ");
        // The selection starts at 0, the 0-based caret before the first character. When the drag
        // ends on gamma, the selection covers "alpha beta " (11 characters) and stops just before
        // the g.
        Press(v, PointAt(v, 1) - QPoint(4, 0));
        Send(v, QEvent::MouseMove, PointAt(v, Find(v, "gamma")) - QPoint(4, 0), Qt::LeftButton);
        Release(v, PointAt(v, Find(v, "gamma")));
        QCOMPARE(v.SelStart(), 0);
        QCOMPARE(v.SelLength(), Find(v, "gamma") - 1);
        // The press is also expected to give the view the keyboard focus.
        QVERIFY(v.hasFocus());

        // The cell of the space is white; inverted it is black.
        const QPoint cell = PointAt(v, space);
        // The selection is painted inverted only while the view has focus. The same cell turns
        // light once the line edit takes the focus, and dark again when the focus returns.
        QVERIFY(IsDark(v.viewport()->grab().toImage().pixel(cell)));
        w.Edit->setFocus();
        QVERIFY(!IsDark(v.viewport()->grab().toImage().pixel(cell)));
        v.setFocus();
        QVERIFY(IsDark(v.viewport()->grab().toImage().pixel(cell)));

        // A new press starts again from its own point.
        Press(v, PointAt(v, 2));
        QCOMPARE(v.SelLength(), 0);
        QVERIFY(!IsDark(v.viewport()->grab().toImage().pixel(cell)));
    }

    void reflowsOnFontSizeAndWidth() {
        Window w;
        TTextView& v = *w.View;
        std::string markup;
        // Thirty repeats of "word " are long enough to wrap in this window, so a larger font, or a
        // narrower window, gives more lines.
        for (int i = 0; i < 30; ++i) markup += "word ";
        v.SetMarkup(markup + "<font size=5>big</font>");
        v.SelectAll();
        const int lines = v.Layout().LineCount();
        const int height = v.Layout().Lines()[0].Height;
        v.SetDefFontSize(20);
        QVERIFY(v.Layout().Lines()[0].Height > height);
        QVERIFY(v.Layout().LineCount() > lines);
        // The selection is stored as text positions, so it survives the layout being rebuilt.
        QCOMPARE(v.SelLength(), v.Layout().TextLen());  // the selection stays
        v.SetDefFontSize(10);
        QCOMPARE(v.Layout().LineCount(), lines);
        w.Top.resize(220, 260);
        // QTRY_VERIFY is needed because the text flows again only after the resize event reaches
        // the view.
        QTRY_VERIFY(v.Layout().LineCount() > lines);
    }

    void fontHookChangesTheFontMade() {
        Window w;
        TTextView& v = *w.View;
        std::vector<std::string> faces;
        // The hook is called once for each run's font: here the plain "abc " and the bold "abc".
        // Both runs report the default Verdana face, and the hook swaps that face for Nelko before
        // the font is made.
        v.onFontChange = [&](TTextView* sender, LogFont& font) {
            QCOMPARE(sender, &v);
            faces.push_back(font.FaceName);
            font.FaceName = "Nelko";  // every run drawn in the Greek face
        };
        v.SetMarkup("abc <b>abc</b>");
        QCOMPARE(faces, (std::vector<std::string>{"Verdana", "Verdana"}));
        // Nelko's widths, not Verdana's, went into the layout.
        const LogFont nelko{-13, kFontWeightNormal, false, false, kDefaultCharSet, 0, "Nelko"};
        const QFontMetrics metrics(FontFromLogFont(nelko));
        QCOMPARE(int(v.Layout().CharWidths()[0]), metrics.horizontalAdvance(QChar('a')));
    }

    void fontFromDescription() {
        // A negative height becomes a pixel size of 16. The weight, italic and underline are
        // carried over, and kerning is always turned off.
        const QFont plain = FontFromLogFont({-16, kFontWeightBold, true, true, kDefaultCharSet, 0, "Verdana"});
        QCOMPARE(plain.pixelSize(), 16);
        QCOMPARE(plain.weight(), QFont::Bold);
        QVERIFY(plain.italic() && plain.underline());
        QVERIFY(!plain.kerning());
        QCOMPARE(plain.styleStrategy(), QFont::PreferDefault);
        // Only the ClearType quality asks Qt for antialiasing; quality 0 leaves the default
        // strategy.
        const QFont greek = FontFromLogFont({-16, kFontWeightNormal, false, false, kDefaultCharSet, kClearTypeQuality, "Nelko"});
        QCOMPARE(greek.styleStrategy(), QFont::PreferAntialias);
        QCOMPARE(greek.family(), QString("Nelko"));
        // An absurd height is held to at most 1000 pixels, so it does not produce a huge font.
        QVERIFY(FontFromLogFont({-1000000, 400, false, false, 1, 0, "Verdana"}).pixelSize() <= 1000);
    }

    // A default size of 0 must still produce visible lines and non-zero character widths, even
    // with a sized run in the markup.
    void defaultSizeZeroTakesTheSystemsHeight() {
        Window w;
        TTextView& v = *w.View;
        v.SetDefFontSize(0);
        v.SetMarkup("abc <font size=5>def</font>");
        QVERIFY(v.Layout().Lines()[0].Height > 5);
        QVERIFY(v.Layout().CharWidths()[0] > 0);
    }

    void highlightedLinksAreBlue() {
        Window w;
        TTextView& v = *w.View;
        // The link's own font colour is black, so without highlighting no blue shows at all.
        v.SetMarkup("<a href=\"x\"><font color=\"#000000\">LINK LINK LINK</font></a>");
        auto bluePixels = [&] {
            const QImage image = v.viewport()->grab().toImage();
            int n = 0;
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 150; ++x) {
                    const QRgb c = image.pixel(x, y);
                    n += qBlue(c) > 150 && qRed(c) < 100 && qGreen(c) < 100;
                }
            return n;
        };
        QCOMPARE(bluePixels(), 0);
        v.SetHighlightLinks(true);
        QVERIFY(bluePixels() > 20);
    }

    void keysScroll() {
        Window w;
        TTextView& v = *w.View;
        std::string markup;
        for (int i = 0; i < 60; ++i) markup += "line<br>";
        v.SetMarkup(markup);
        QScrollBar* bar = v.verticalScrollBar();
        QCOMPARE(bar->value(), 0);
        // The scroll range is the full height of the text, and the bar can move as far as that
        // height minus one viewport.
        QCOMPARE(bar->maximum(), v.Layout().ScrollRange() - v.viewport()->height());
        QTest::keyClick(&v, Qt::Key_Down);
        // All 60 lines have the same height, so Down scrolls by one line and PageDown by one
        // viewport height.
        QCOMPARE(bar->value(), v.Layout().Lines()[0].Height);
        QTest::keyClick(&v, Qt::Key_PageDown);
        QCOMPARE(bar->value(), v.Layout().Lines()[0].Height + v.viewport()->height());
        QTest::keyClick(&v, Qt::Key_End);
        QCOMPARE(bar->value(), bar->maximum());
        QTest::keyClick(&v, Qt::Key_Home);
        QCOMPARE(bar->value(), 0);
        // A click on a scrolled line hits that line.
        QTest::keyClick(&v, Qt::Key_End);
        int run;
        // Just below the top margin after End is the line at the top of the view. Because every
        // line has the same height, that line's index is the scroll value divided by the line
        // height, and HitTest returns the caret before the line's first character.
        const int caret = v.HitTest(0, kTextMargin + 1, run);
        QCOMPARE(caret, v.Layout().Lines()[bar->value() / v.Layout().Lines()[0].Height].Start - 1);
        // Keys it has no use for go on to the window (a dialog's Escape).
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&v, &escape);
        // The view leaves Escape unaccepted, so the key goes on to the parent window. The
        // statistics form relies on this to reject.
        QVERIFY(!escape.isAccepted());
        // Clear must also reset the scroll bar, not just the text.
        v.Clear();
        QCOMPARE(bar->value(), 0);
        QCOMPARE(bar->maximum(), 0);
    }

    void badSizeLeavesTheViewEmpty() {
        Window w;
        TTextView& v = *w.View;
        v.SetMarkup("old text");
        // A size that is not a number makes SetMarkup throw. The view is then left empty rather
        // than still showing "old text".
        QVERIFY_THROWS_EXCEPTION(std::exception, v.SetMarkup("<font size=\"x\">new</font>"));
        QCOMPARE(v.Layout().TextLen(), 0);
        // The press, the release and the grab only have to return without error on the empty view.
        Press(*w.View, QPoint(10, 10));  // an empty view ignores the mouse
        Release(*w.View, QPoint(10, 10));
        v.grab();
    }

    // The sample for looking at: Greek in its face, Russian, colours, sizes, links and a selection.
    void sample() {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.Top));
        w.Top.resize(560, 300);
        TTextView& v = *w.View;
        // Only runs in the Nelko face get ClearType quality, which FontFromLogFont turns into an
        // antialiased font.
        v.onFontChange = [](TTextView*, LogFont& f) {
            if (f.FaceName == "Nelko") f.Quality = kClearTypeQuality;
        };
        const std::string greek = "\x80\x45n \x8E\x72\x78\xBC \xB5n \xF5 l\xF1gow";  // Ἐν ἀρχῇ ἦν ὁ λόγος
        v.SetMarkup("<font face=\"Nelko\" size=\"5\" color=\"#0000FF\">" + greek + "</font> " +
                    Cp("<font color=\"#008000\"><b>N-NSM</b></font> (<a href=\"$3056\">3056</a>) "
                       "<i>слово</i><br>"
                       "<u>Вначале было Слово</u>, и Слово было у Бога, и Слово было Бог. "
                       "<a href=\"#4:1:1\"><font color=\"FF0000\">Ин 1:1</font></a> "
                       "<font size=\"3\">мелкий текст</font><p>"
                       "Выделено: <b>жирный</b> и обычный текст."));
        v.setFocus();
        const int from = Find(v, Cp("Выделено"));
        // The drag runs from just left of the first Cyrillic word of the last paragraph to six
        // characters before the end of the text.
        Press(v, PointAt(v, from) - QPoint(3, 0));
        Send(v, QEvent::MouseMove, PointAt(v, v.Layout().TextLen() - 6), Qt::LeftButton);
        Release(v, PointAt(v, v.Layout().TextLen() - 6));
        QVERIFY(v.SelLength() > 10);
        const QImage shot = w.Top.grab().toImage();
        const QString dir = qEnvironmentVariable("TAVROLEX_SHOT_DIR");
        // The shot is always taken, but it is saved, and the save checked, only when
        // TAVROLEX_SHOT_DIR is set.
        if (!dir.isEmpty()) QVERIFY(shot.save(QDir(dir).filePath("textview-sample.png")));
    }
};

int main(int argc, char** argv) {
    // Here the Nelko face is loaded in initTestCase instead of main, so this main only sets up the
    // platform and runs the tests.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TextViewTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "textview_test.moc"
