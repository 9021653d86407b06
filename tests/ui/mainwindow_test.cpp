// The main window: chapter navigation and its enabling, the selectors and the book menu, history,
// the word panel and its links, searches from the dialog, result pages and statistics, the
// header's resizing rules and the panel toggles.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>
#include <utility>

#include "MainWindowProbe.h"
#include "common/ErrorBox.h"
#include "data/Books.h"
#include "data/InterlinearModule.h"
#include "data/ModuleLoader.h"
#include "export/RTF.h"
#include "interlinear/GreekView.h"
#include "mainwindow/HeaderControl.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/OwnerDrawCombo.h"
#include "markup/TextView.h"
#include "search/HitsByBookChart.h"
#include "search/SearchDialog.h"
#include "search/StatisticsWindow.h"
#include "settings/IniFile.h"
#include "startup/StartupChecks.h"
#include "startup/StartupPrompt.h"
#include "text/CodePage1251.h"

using namespace tavrolex;

namespace {

// Declines every confirmation and sends messages to the warning log. Loading the module in
// initTestCase therefore needs no answers from a person.
class SilentPrompt : public IStartupPrompt {
public:
    bool Confirm(const QString&, const QString&) override { return false; }
    void Message(const QString& text) override { qWarning() << text; }
};

// The window's markup, book names and references are code page 1251 bytes; this turns them into a
// QString for comparing with Cyrillic literals.
QString Utf(const std::string& cp) { return QString::fromStdString(Cp1251ToUtf8(cp)); }

// The items of a menu as the reader sees them when it opens (the page menus are filled then).
QStringList Captions(QMenu* menu) {
    menu->popup(QPoint(0, 0));
    menu->hide();
    QStringList list;
    for (const QAction* a : menu->actions()) list << a->text();
    return list;
}

// Types text into the widget with the focus, a key press and release for each character, as a
// keyboard whose layout has the letters does (QTest::keyClicks knows only ASCII keys).
void TypeText(const QString& text) {
    // Qt key codes for letters are their upper-case Unicode values, so the key is built from the
    // upper-cased character. The event text keeps the original case, so "Ин 1:40" arrives as
    // typed.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), static_cast<Qt::Key>(c.toUpper().unicode()),
                            QString(c), Qt::NoModifier);
}

// Runs Script once a modal dialog is up, with that dialog.
void WhenModal(const std::function<void(QWidget* Dialog)>& Script) {
    // Re-arms itself every 10 ms until a modal widget is active. Script then runs from inside that
    // dialog's own event loop, while the call that opened the dialog is still blocked.
    QTimer::singleShot(10, [Script] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            Script(dialog);
        else
            WhenModal(Script);
    });
}

// Closes the modal dialog that is about to run, once it is up.
void CloseNextModal(QWidget** shown) {
    // A zero timeout fires on the next pass of an event loop, which for a modal dialog is its own
    // exec loop. The widget closed (nullptr if none) is stored through shown when that pointer is
    // given.
    QTimer::singleShot(0, [shown] {
        QWidget* w = QApplication::activeModalWidget();
        if (shown) *shown = w;
        if (w) w->close();
    });
}

}  // namespace

// Each test gets a fresh TMainForm over a settings file in the temporary directory, with a
// MainWindowProbe to reach its widgets and session. The data module is loaded once for all tests.
class MainFormTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    std::unique_ptr<TMainForm> form;
    // Holds a reference into *form, so it is made after the window and destroyed before it (see
    // init and cleanup).
    std::unique_ptr<MainWindowProbe> probe;
    // Filled through ErrorReporter; tests check its size to count how many errors were reported.
    QStringList errors;

    MainWindowProbe& F() { return *probe; }
    TGreekView& View() { return *probe->FView; }
    const TTextModule& Module() { return probe->Session.TextModule; }
    // Opening this way records the place left in the history, which the history tests rely on.
    void Open(int b, int c, int v = 1) { View().GoToVerse({b, c, v}); }
    // Formats book, chapter and verse as numbers, e.g. "4 1:40" for John 1:40, the form every
    // place check compares against.
    QString Place() {
        return QStringLiteral("%1 %2:%3").arg(View().CurrentBook()).arg(View().CurrentChapter()).arg(View().CurrentVerse());
    }
    PTextUnit FirstWord(int book, int chapter) {
        // Units with Strong -1 are stepped over, so the result is the chapter's first unit that
        // has a Strong number.
        PTextUnit u = Module().GetChapter({book, chapter});
        while (u && u->Strong == -1) ++u;
        return u;
    }
    // A word of John 1 whose lemma has a dictionary article.
    PTextUnit WordWithArticle() {
        // Walks from the first word while GreekWord is non-zero. Returns the first unit with a
        // Strong number whose lemma's article has non-zero length; returns nullptr if there is
        // none, which callers check with QVERIFY.
        for (PTextUnit u = FirstWord(4, 1); u && u->GreekWord != 0; ++u)
            if (u->Strong != -1 && F().Session.Dictionary.Length(u->Lemma) > 0) return u;
        return nullptr;
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        SilentPrompt prompt;
        // absolutePath gives the directory holding the sample file; that directory is what
        // LoadDataModule is given.
        const QString module = QFileInfo(QStringLiteral(TAVROLEX_SAMPLE_MODULE)).absolutePath();
        QVERIFY2(LoadDataModule(prompt, {module}), "the sample module must load");
        // Errors land in the errors list instead of being shown, so a test can count them without
        // a dialog blocking it.
        ErrorReporter = [this](const QString& m) { errors << m; };
    }

    void init() {
        errors.clear();
        // Every test's window uses the same settings path in the one temporary directory.
        form = std::make_unique<TMainForm>(dir.filePath(QStringLiteral("tavrolex.ini")), nullptr);
        probe = std::make_unique<MainWindowProbe>(*form);
        // A fixed size gives the view panel a known width. headerKeepsItsColumns needs that width
        // above its 100 + 200 pixel column limits.
        form->resize(1000, 700);
        form->show();
        // Layout and hit-testing need real geometry, so the tests start only once the window is
        // exposed.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() {
        // The probe goes first because it refers to the window.
        probe.reset();
        form.reset();
    }

    void startsAtTheFirstChapterWithEmptyHistory() {
        QCOMPARE(Place(), QStringLiteral("1 1:1"));
        // The sample module holds 27 books. Selector indexes are zero-based, so index 0 is book 1.
        QCOMPARE(F().cbBook->count(), 27);
        QCOMPARE(F().cbBook->currentIndex(), 0);
        QCOMPARE(F().cbChapter->itemText(0), QStringLiteral("Глава 1"));
        QCOMPARE(F().cbChapter->count(), Module().ChapterCount(1));
        QVERIFY(!F().aBack->isEnabled());
        QVERIFY(!F().aForward->isEnabled());
        QVERIFY(F().menuBack->isEmpty());
        QVERIFY(!F().aCopySearch->isEnabled());
    }

    void navigationEnabling_data() {
        QTest::addColumn<int>("book");
        QTest::addColumn<int>("chapter");  // 0: the book's last chapter
        QTest::addColumn<bool>("prevBook");
        QTest::addColumn<bool>("prevChapter");
        QTest::addColumn<bool>("nextBook");
        QTest::addColumn<bool>("nextChapter");
        QTest::newRow("first chapter of the first book") << 1 << 1 << false << false << true << true;
        QTest::newRow("last chapter of the first book") << 1 << 0 << false << true << true << true;
        QTest::newRow("first chapter of a middle book") << 4 << 1 << true << true << true << true;
        QTest::newRow("last chapter of the last book") << 27 << 0 << true << true << false << false;
    }
    void navigationEnabling() {
        QFETCH(int, book);
        QFETCH(int, chapter);
        // A row's chapter 0 becomes the book's chapter count, so the rows need not know how long
        // the sample's books are.
        if (chapter == 0) chapter = Module().ChapterCount(book);
        Open(book, chapter, 3);
        QFETCH(bool, prevBook);
        QFETCH(bool, prevChapter);
        QFETCH(bool, nextBook);
        QFETCH(bool, nextChapter);
        // As the rows show, previous chapter is off only at the very first chapter and next
        // chapter only at the very last. Both cross into the neighbouring book, so the last
        // chapter of book 1 still has next chapter on.
        QCOMPARE(F().aPrevBook->isEnabled(), prevBook);
        QCOMPARE(F().aPrevChapter->isEnabled(), prevChapter);
        QCOMPARE(F().aNextBook->isEnabled(), nextBook);
        QCOMPARE(F().aNextChapter->isEnabled(), nextChapter);
        // The selectors are zero-based: book 4 is index 3, and chapter c is index c - 1.
        QCOMPARE(F().cbBook->currentIndex(), book - 1);
        QCOMPARE(F().cbChapter->currentIndex(), chapter - 1);
        QCOMPARE(F().cbChapter->count(), Module().ChapterCount(book));
    }

    void previousAndNextCommands() {
        const int lastOfMatthew = Module().ChapterCount(1);
        // Matthew needs two chapters or more for the step back within the book to be tested.
        QVERIFY(lastOfMatthew > 1);
        Open(1, lastOfMatthew, 4);
        F().aNextChapter->trigger();  // the last chapter of a book leads to the next book
        // Verse 4 is not carried over: chapter commands always land on verse 1.
        QCOMPARE(Place(), QStringLiteral("2 1:1"));
        F().aPrevChapter->trigger();  // and back to the last chapter of the previous book
        QCOMPARE(Place(), QStringLiteral("1 %1:1").arg(lastOfMatthew));
        F().aPrevChapter->trigger();
        QCOMPARE(Place(), QStringLiteral("1 %1:1").arg(lastOfMatthew - 1));
        F().aNextBook->trigger();
        QCOMPARE(Place(), QStringLiteral("2 1:1"));
        F().aPrevBook->trigger();
        QCOMPARE(Place(), QStringLiteral("1 1:1"));
        // Keyboard: Shift+PgDn is the next chapter.
        QTest::keyClick(form.get(), Qt::Key_PageDown, Qt::ShiftModifier);
        QCOMPARE(Place(), QStringLiteral("1 2:1"));
        // Open defaults to verse 1 when no verse is given.
        Open(27, Module().ChapterCount(27));
        const QString last = Place();
        // The commands do nothing there, even run while their actions are off.
        for (QAction* a : {F().aNextChapter, F().aNextBook}) {
            a->setEnabled(true);
            a->trigger();
        }
        QCOMPARE(Place(), last);
    }

    void selectorsLandOnVerseOne() {
        Open(1, 3, 7);
        // setCurrentIndex does not emit activated, which Qt sends only for a user's choice. The
        // window reacts to activated, so the signal is emitted by hand.
        F().cbChapter->setCurrentIndex(1);
        emit F().cbChapter->activated(1);
        QCOMPARE(Place(), QStringLiteral("1 2:1"));
        // The front of History.Back is the newest place left, and it keeps the exact verse 7, not
        // the verse 1 that the selector opens.
        QCOMPARE(F().Session.History.Back.front(), PackPlace({1, 3, 7}));
        F().cbBook->setCurrentIndex(3);
        emit F().cbBook->activated(3);
        QCOMPARE(Place(), QStringLiteral("4 1:1"));
        // Choosing another book refills the chapter selector with that book's chapters.
        QCOMPARE(F().cbChapter->count(), Module().ChapterCount(4));
        // Focus goes back to the view after a selector choice, unless no widget has focus at all.
        QVERIFY(View().hasFocus() || !QApplication::focusWidget());
    }

    void bookAndChapterMenu() {
        // The menu layout is aOpen, a separator, then one action per book carrying the book number
        // in its data.
        const QList<QAction*> items = F().bookMenu->actions();
        QCOMPARE(items.size(), 2 + 27);
        QCOMPARE(items[0], F().aOpen);
        QVERIFY(items[1]->isSeparator());
        for (int b = 1; b <= 27; ++b) {
            QAction* book = items[1 + b];
            QCOMPARE(book->text(), Utf(BookNames[b]));
            QCOMPARE(book->data().toInt(), b);
            const int n = Module().ChapterCount(b);
            // A book with one chapter gets no submenu; its own action opens chapter 1.
            if (n == 1) {
                QVERIFY(!book->menu());
            } else {
                QVERIFY(book->menu());
                QCOMPARE(book->menu()->actions().size(), n);
                QCOMPARE(book->menu()->actions().last()->text(), QString::number(n) + QStringLiteral(" глава"));
            }
        }
        // A chapter item goes to its book and chapter, a single-chapter book to its chapter 1.
        items[1 + 2]->menu()->actions()[2]->trigger();
        QCOMPARE(Place(), QStringLiteral("2 3:1"));
        // Finds a single-chapter book in the sample module rather than naming one. It yields 0 if
        // there is none, which fails the check below.
        const int single = [&] {
            for (int b = 1; b <= 27; ++b)
                if (Module().ChapterCount(b) == 1) return b;
            return 0;
        }();
        QVERIFY(single > 0);
        items[1 + single]->trigger();
        QCOMPARE(Place(), QStringLiteral("%1 1:1").arg(single));
    }

    // F2, a reference typed into the dialog and Enter: the chapter is shown scrolled to the verse,
    // which is marked; the selectors follow, and the place left is in the history.
    void openPassageByTypingItsReference() {
        // Typed keys must reach the dialog's focused field, so the main window must be active
        // before F2 is sent.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QWidget* dialog = nullptr;
        QString recognised;
        WhenModal([&](QWidget* shown) {
            dialog = shown;
            TypeText(QStringLiteral("Ин 1:40"));
            // The label is read before Enter, while the dialog still shows how it read the typed
            // reference.
            recognised = F().OpenForm->passageLabel->text();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            if (shown->isVisible()) shown->close();  // the test fails below, but ends
        });
        // F2 opens the dialog modally, so keyClick returns only after the script has pressed Enter
        // and the dialog has closed.
        QTest::keyClick(form.get(), Qt::Key_F2);
        QCOMPARE(dialog, static_cast<QWidget*>(F().OpenForm));
        QCOMPARE(recognised, QStringLiteral("От Иоанна 1:40"));
        QCOMPARE(Place(), QStringLiteral("4 1:40"));
        QCOMPARE(View().Layout().FChapter, Module().GetChapter({4, 1}));
        QCOMPARE(View().MarkedVerse(), 40);
        QVERIFY(View().Layout().FMarkedCount > 0);
        // The view is scrolled so that the top verse lies between 31 and 40: verse 40 is in sight,
        // near the top.
        QVERIFY(View().TopVerse() > 30 && View().TopVerse() <= 40);
        QCOMPARE(F().cbBook->currentText(), Utf(BookNames[4]));
        QCOMPARE(F().cbChapter->currentText(), QStringLiteral("Глава 1"));
        // Only the start place is in Back: opening from the dialog recorded one entry.
        QCOMPARE(F().Session.History.Back, std::vector<int32_t>{PackPlace({1, 1, 1})});
    }

    void historyBackAndForward() {
        // After these two calls Back holds 1 5:1, then the start 1 1:1.
        Open(1, 5);
        Open(2, 1);
        QVERIFY(F().aBack->isEnabled());
        QTest::keyClick(form.get(), Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(Place(), QStringLiteral("1 5:1"));
        // Going back moves 2 1:1 into the forward list. Captions opens the menu first, so its
        // items are read as the reader would see them.
        QCOMPARE(Captions(F().menuForward), QStringList{Utf(FormatReference(2, 1, 1))});
        QVERIFY(F().aForward->isEnabled());
        QCOMPARE(F().menuBack->actions().size(), 1);  // Matthew 1, the start
        QTest::keyClick(form.get(), Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(Place(), QStringLiteral("2 1:1"));
        QVERIFY(F().menuForward->isEmpty());
        QVERIFY(!F().aForward->isEnabled());
    }

    void historyThirdEntryAndClearing() {
        for (int c = 2; c <= 5; ++c) Open(1, c);  // back list: 4, 3, 2, 1
        QCOMPARE(Captions(F().menuBack).size(), 4);
        // Index 2 of the back list (4, 3, 2, 1) is chapter 2, two entries past the newest.
        QAction* third = F().menuBack->actions()[2];
        QCOMPARE(third->text(), Utf(FormatReference(1, 2, 1)));
        third->trigger();
        QCOMPARE(Place(), QStringLiteral("1 2:1"));
        // Jumping two entries back moves every newer place into the forward list, nearest first:
        // chapters 3, 4 and then 5.
        QCOMPARE(Captions(F().menuForward),
                 (QStringList{Utf(FormatReference(1, 3, 1)), Utf(FormatReference(1, 4, 1)), Utf(FormatReference(1, 5, 1))}));
        QCOMPARE(Captions(F().menuBack), QStringList{Utf(FormatReference(1, 1, 1))});
        // Each history action's data holds the packed place that PackPlace makes.
        QCOMPARE(F().menuBack->actions()[0]->data().toInt(), PackPlace({1, 1, 1}));
        // Opening a passage by other means clears the forward list.
        F().aNextBook->trigger();
        QVERIFY(F().menuForward->isEmpty());
        QVERIFY(!F().aForward->isEnabled());
        // Leaving 1 2:1 by the book command makes it the newest back entry.
        QCOMPARE(Captions(F().menuBack).first(), Utf(FormatReference(1, 2, 1)));
    }

    void historyKeepsTwentyPlaces() {
        // 21 places are left behind; the oldest (the start at Matthew 1) falls off.
        for (int i = 0; i < 21; ++i) Open(1 + i % 3, 1, i + 2);
        QCOMPARE(F().menuBack->actions().size(), 20);
        // With the start pushed out, the oldest entry kept is the first place opened, 1 1:2 from i
        // = 0.
        QCOMPARE(F().menuBack->actions().last()->data().toInt(), PackPlace({1, 1, 2}));
        // The oldest entry of a full list can be chosen.
        F().menuBack->actions().last()->trigger();
        QCOMPARE(Place(), QStringLiteral("1 1:2"));
        // The other 19 back entries and the place then shown, 3 1:22, all move into the forward
        // list: 20 entries.
        QVERIFY(F().menuBack->isEmpty());
        QVERIFY(!F().aBack->isEnabled());
        QCOMPARE(F().menuForward->actions().size(), 20);
    }

    void wordClickFillsThePanel() {
        Open(4, 1);
        PTextUnit word = WordWithArticle();
        QVERIFY(word);
        // Find the word's Greek row on screen and click it.
        QPoint at(-1, -1);
        // Scans the viewport in steps of 3 pixels across and 2 down for a point that HitTest maps
        // to this word's Greek row (part 1). A positive h is one more than the word's index in
        // FChain.
        for (int y = 0; y < View().viewport()->height() && at.x() < 0; y += 2)
            for (int x = 0; x < View().viewport()->width(); x += 3) {
                int part = -1;
                const int h = View().HitTest(x, y, part);
                if (h > 0 && part == 1 && View().Layout().FChain[h - 1].Unit == word) {
                    at = QPoint(x, y);
                    break;
                }
            }
        // Skips rather than fails when the layout puts the word below the first screen.
        if (at.x() < 0) QSKIP("the word is not on the first screen");
        QTest::mouseClick(View().viewport(), Qt::LeftButton, {}, at);
        const QString shown = Utf(F().WordWnd->Markup());
        // The panel shows exactly what GetWordInfo builds for the word.
        QCOMPARE(F().WordWnd->Markup(), F().GetWordInfo(word, false));
        // A word click stores "!" plus the unit's offset as the session term.
        QCOMPARE(F().Session.Term, "!" + std::to_string(Module().UnitOffset(word)));
        const qsizetype root = shown.indexOf(QStringLiteral(", корневая форма "));
        const qsizetype strong = shown.indexOf(QStringLiteral("Номер Стронга: "));
        const qsizetype article = shown.indexOf(QStringLiteral("Словарное определение для"));
        // The parts appear in this order: root form, then Strong number, then the dictionary
        // article.
        QVERIFY(root > 0 && strong > root && article > strong);
        QVERIFY(shown.startsWith(QStringLiteral("<font face=\"Nelko\" size=\"5\" color=\"#")));
    }

    void clicksThatExplainNothing() {
        Open(4, 1);
        F().WordWnd->SetMarkup("before");
        PTextUnit word = FirstWord(4, 1);
        // The second argument is the part clicked, as HitTest reports it.
        F().WordClick(word, 2);          // below the Greek row
        F().WordClick(word - 1, 1);      // the verse header
        F().WordClick(nullptr, 1);
        // Part 2, the header unit and a null word all leave the panel as it was.
        QCOMPARE(F().WordWnd->Markup(), std::string("before"));
        F().WordClick(word, 0);          // left of the line's first word
        QCOMPARE(F().WordWnd->Markup(), F().GetWordInfo(word, false));
        // The view's "open word" command explains the word last clicked.
        View().ClickedWord = word + 1;
        F().MenuOpenWord();
        QCOMPARE(F().WordWnd->Markup(), F().GetWordInfo(word + 1, false));
    }

    void strongAndDictionaryLinks() {
        Open(4, 1);
        PTextUnit word = WordWithArticle();
        QVERIFY(word);
        // The Strong value is read as an unsigned 16-bit number before it goes into the link.
        const int strong = static_cast<uint16_t>(word->Strong);
        // Links are sent both through the panel's onLinkClicked signal and by calling the window's
        // handler directly.
        F().WordWnd->onLinkClicked(F().WordWnd, "$" + std::to_string(strong));
        QCOMPARE(F().Session.Term, "$" + std::to_string(strong));
        // A "$n" link shows the Strong entry that StrongEntryText builds from the session's word
        // sources.
        QCOMPARE(F().WordWnd->Markup(), StrongEntryText(F().Session.WordSources(), strong));
        QVERIFY(Utf(F().WordWnd->Markup()).startsWith(QStringLiteral("Номер Стронга: ")));

        // A "%n" link takes a lemma index into the dictionary.
        F().WordWndLinkClicked("%" + std::to_string(word->Lemma));
        QCOMPARE(F().Session.Term, "%" + std::to_string(word->Lemma));
        QVERIFY(Utf(F().WordWnd->Markup()).startsWith(QStringLiteral("<font color=\"FF0000\"><b>Словарное определение для </b>")));

        // Beyond their lists both are ignored; the panel and the saved term stay.
        const std::string shown = F().WordWnd->Markup();
        // Strongs.Count and Dictionary.Count + 5 try the high side, and "%-1" tries the low side.
        F().WordWndLinkClicked("$" + std::to_string(F().Session.Strongs.Count));
        F().WordWndLinkClicked("%" + std::to_string(F().Session.Dictionary.Count + 5));
        F().WordWndLinkClicked("%-1");
        QCOMPARE(F().WordWnd->Markup(), shown);
        QCOMPARE(F().Session.Term, "%" + std::to_string(word->Lemma));
        QVERIFY(errors.isEmpty());

        // An empty article changes the term but not the panel.
        int empty = -1;
        // Looks for the first article of zero length. If the sample module has none, this part is
        // skipped.
        for (int i = 0; i < F().Session.Dictionary.Count && empty < 0; ++i)
            if (F().Session.Dictionary.Length(i) == 0) empty = i;
        if (empty >= 0) {
            F().WordWndLinkClicked("%" + std::to_string(empty));
            QCOMPARE(F().Session.Term, "%" + std::to_string(empty));
            QCOMPARE(F().WordWnd->Markup(), shown);
        }

        // Not a number: reported, the term holds the link, the panel is unchanged.
        F().WordWndLinkClicked("$12x");
        // The list was empty at the check above, so this one error is the "$12x" link's.
        QCOMPARE(errors.size(), 1);
        QCOMPARE(F().Session.Term, std::string("$12x"));
        QCOMPARE(F().WordWnd->Markup(), shown);

        // A verse link opens the verse and leaves the term; a bad one does nothing.
        F().WordWndLinkClicked("#2:1:3");
        QCOMPARE(Place(), QStringLiteral("2 1:3"));
        // A verse link needs all three numbers. Neither "!12" nor "+1" moves the view or changes
        // the term here.
        F().WordWndLinkClicked("#2:1");
        F().WordWndLinkClicked("!12");
        F().WordWndLinkClicked("+1");
        QCOMPARE(Place(), QStringLiteral("2 1:3"));
        QCOMPARE(F().Session.Term, std::string("$12x"));
        // Places beyond the text (only stored texts can hold them) must not break the window.
        F().WordWndLinkClicked("#99:1:1");
        F().WordWndLinkClicked("#0:0:0");
        F().WordWndLinkClicked("#1:200:900");
        // After the out-of-range places, chapter and book commands still run and no new error is
        // reported.
        F().aNextChapter->trigger();
        F().aPrevBook->trigger();
        QCOMPARE(errors.size(), 1);
    }

    void abbreviationHints() {
        // A link starting "*#" names an abbreviation. The hint becomes its expansion, and the
        // window's tooltip mirrors it.
        F().WordWnd->onLinkCovered(F().WordWnd, "*#Aesch");
        QCOMPARE(Utf(F().Form.Hint()), QStringLiteral("Эсхил (525-456 гг. до н.э.)"));
        QCOMPARE(form->toolTip(), QStringLiteral("Эсхил (525-456 гг. до н.э.)"));
        F().WordWndLinkCovered("$3056");  // other links keep the hint
        F().WordWndLinkCovered("*#NoSuchCode");
        QCOMPARE(Utf(F().Form.Hint()), QStringLiteral("Эсхил (525-456 гг. до н.э.)"));
        // An empty link, as when the pointer leaves the links, clears both the hint and the
        // tooltip.
        F().WordWndLinkCovered("");
        QVERIFY(F().Form.Hint().empty());
        QVERIFY(form->toolTip().isEmpty());
    }

    void searchesFromTheDialog_data() {
        QTest::addColumn<int>("tab");  // 0 Russian, 1 Greek, 2 listings
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("option");  // text kind, or listing
        QTest::addColumn<int>("method");
        QTest::newRow("Synodal") << 0 << QStringLiteral("Слово") << 0 << int(kMethodSynodalText);
        QTest::newRow("gloss") << 0 << QStringLiteral("слово") << 1 << int(kMethodGloss);
        QTest::newRow("Greek") << 1 << QStringLiteral("logow") << 0 << int(kMethodGreekText);
        QTest::newRow("verses missing in the Greek") << 2 << QString() << 0 << int(kMethodMissingInGreek);
        QTest::newRow("verses missing in the translation") << 2 << QString() << 1 << int(kMethodMissingInTranslation);
    }
    void searchesFromTheDialog() {
        QFETCH(int, tab);
        QFETCH(QString, text);
        QFETCH(int, option);
        QFETCH(int, method);
        TSearchForm& s = *F().SearchForm;
        // The tab picks the kind of search. On the Russian tab rgTextItems[option] picks between
        // Synodal text (0) and gloss (1); on the listings tab the combo index picks the listing.
        s.Pages->setCurrentIndex(tab);
        if (tab == 0) {
            s.cbRusText->setEditText(text);
            s.rgTextItems[option]->setChecked(true);
        } else if (tab == 1) {
            s.cbGreekText->setEditText(text);
        } else {
            s.cbAdvanced->setCurrentIndex(option);
        }
        // The dialog's OK handler is run directly, without showing the dialog.
        s.gbOkClick();
        QCOMPARE(int(F().Session.LastSearch.Method), method);
        QVERIFY(!F().Session.ResultPages.empty());
        QCOMPARE(F().Session.CurrentPage, 0);
        QVERIFY(!F().SearchWnd->Markup().empty());
        // The panel starts with page 0; anything after it is the page bar.
        QCOMPARE(F().SearchWnd->Markup().substr(0, F().Session.ResultPages[0].size()), F().Session.ResultPages[0]);
        // Copying is allowed only when there are hits.
        QCOMPARE(F().aCopySearch->isEnabled(), F().Session.SearchResult.Count > 0);
        // The missing-in-translation listing may find nothing in the sample module, so only its
        // count is left unchecked.
        if (method != kMethodMissingInTranslation) QVERIFY(F().Session.SearchResult.Count > 0);
        QCOMPARE(F().Session.SearchResult.Greek, method == kMethodGreekText);
    }

    void searchFromTheWordMenu() {
        Open(4, 1);
        View().ClickedWord = WordWithArticle();
        View().SearchWordClick(2);  // by Strong's number
        QVERIFY(F().Session.SearchResult.Count > 0);
        QCOMPARE(int(F().Session.LastSearch.Method), int(kMethodStrong));
        QVERIFY(!F().SearchWnd->Markup().empty());
    }

    void resultPages() {
        // A hand-built result: Text holds the pages separated by CRLF, and Ranges holds one range
        // line per page. With 120 hits the pages are 1-50, 51-100 and 101-120.
        TSearchResult r;
        r.Count = 120;
        // Page 1 mixes a Nelko-font run with code page 1251 Russian, for the copy check below.
        r.Text = "page0\r\n<font face=\"Nelko\">l\xF1gow</font> " + Utf8ToCp1251("слово") + "<br>\r\npage2";
        r.Ranges = "A - B\r\nC - D\r\nE - F";
        r.FullStats = "<b>stats</b>";
        // The true flag shows page 0 at once.
        F().SearchComplete(r, true);
        QCOMPARE(F().Session.CurrentPage, 0);
        // The page bar follows a <br>. The current page is plain text; the others are "+n" links,
        // underlined in blue.
        QCOMPARE(F().SearchWnd->Markup(),
                 std::string("page0<br>1-50 <a href=\"+1\"><font color=#0000FF><u>51-100</u></font></a> "
                             "<a href=\"+2\"><font color=#0000FF><u>101-120</u></font></a> "));
        QVERIFY(Captions(F().menuPageA).isEmpty());
        // menuPageA lists the pages before the current one, nearest first; menuPageB lists the
        // pages after it. Each caption is the hit span, a colon, four spaces and that page's range
        // line.
        QCOMPARE(Captions(F().menuPageB), (QStringList{"51-100:    C - D", "101-120:    E - F"}));
        QVERIFY(!F().aPrev->isEnabled());
        QVERIFY(F().mPrevPage->toolTip().isEmpty());
        QVERIFY(F().aNext->isEnabled());
        // The next button's hint is the next page's range line.
        QCOMPARE(F().mNextPage->toolTip(), QStringLiteral("C - D"));

        // In menuPageB, index 0 is page 1, so index 1 is page 2.
        F().menuPageB->actions()[1]->trigger();  // the last page
        QCOMPARE(F().Session.CurrentPage, 2);
        QCOMPARE(Captions(F().menuPageA), (QStringList{"51-100:    C - D", "1-50:    A - B"}));
        QVERIFY(Captions(F().menuPageB).isEmpty());
        QVERIFY(!F().aNext->isEnabled());
        QCOMPARE(F().mPrevPage->toolTip(), QStringLiteral("C - D"));
        F().aPrev->trigger();
        QCOMPARE(F().Session.CurrentPage, 1);
        F().SearchWnd->onLinkClicked(F().SearchWnd, "+0");  // the page bar
        QCOMPARE(F().Session.CurrentPage, 0);
        // Only pages 0 to 2 exist, so page 3 is ignored. "+x" is not a number and is ignored too,
        // with no error reported.
        F().LoadPage(3);  // outside: nothing at all
        F().SearchWndLinkClicked("+x");
        QCOMPARE(F().Session.CurrentPage, 0);
        QVERIFY(errors.isEmpty());
        // A result kept without showing a page leaves the menus listing the page shown before,
        // even when they open only afterwards.
        TSearchResult kept = r;
        kept.Count = 60;
        kept.Text = "new0\r\nnew1";
        kept.Ranges = "G - H\r\nI - J";
        F().SearchComplete(kept, false);
        QCOMPARE(Captions(F().menuPageB), (QStringList{"51-100:    C - D", "101-120:    E - F"}));
        // Shows r again, so the copy and statistics checks work on its three pages.
        F().SearchComplete(r, true);

        // Copying all pages: the text of the pages without the page bar, the Greek as Greek.
        F().aCopySearch->trigger();
        // The pages are joined with no separator of their own. Markup and page bars are dropped,
        // and page 1's <br> becomes the line break before page2.
        QCOMPARE(QApplication::clipboard()->text(), QString::fromUtf8("page0λόγος слово\r\npage2"));

        // The statistics link shows the full statistics in the statistics window.
        QWidget* shown = nullptr;
        // The statistics window is modal, so it is closed as soon as it is up, and recorded in
        // shown.
        CloseNextModal(&shown);
        F().SearchWndLinkClicked("@");
        QCOMPARE(shown, static_cast<QWidget*>(F().StatForm));
        // The statistics view shows FullStats unchanged.
        QCOMPARE(F().StatForm->statsView->Markup(), r.FullStats);

        // A single page: no bar, no menus, both buttons off with empty hints.
        r.Count = 3;
        r.Text = "only";
        r.Ranges = "A - B";
        F().SearchComplete(r, true);
        QCOMPARE(F().SearchWnd->Markup(), std::string("only"));
        QVERIFY(Captions(F().menuPageA).isEmpty() && Captions(F().menuPageB).isEmpty());
        QVERIFY(!F().aPrev->isEnabled() && !F().aNext->isEnabled());
        QVERIFY(F().mNextPage->toolTip().isEmpty() && F().mPrevPage->toolTip().isEmpty());
        // A result kept without opening a page leaves the panel as it was.
        r.Count = 0;
        r.Text = "none";
        // A count of 0 also turns copying off, though the panel is not updated.
        F().SearchComplete(r, false);
        QCOMPARE(F().SearchWnd->Markup(), std::string("only"));
        QVERIFY(!F().aCopySearch->isEnabled());
    }

    void searchPanelLinks() {
        Open(4, 1);
        PTextUnit word = FirstWord(4, 1);
        // "!" plus the unit offset is the word-link form, the same form a word click stores as the
        // term.
        const std::string target = std::string("!").append(std::to_string(Module().UnitOffset(word)));
        TSearchResult r;
        r.Count = 60;
        r.Text = "a\r\nb";
        r.Ranges = "R0\r\nR1";
        r.Greek = false;
        F().SearchComplete(r, true);
        F().SearchWnd->onLinkCovered(F().SearchWnd, target);
        // With Greek off, the hint is the word text fetched with true, stripped of punctuation and
        // wrapped in a size 5 Nelko font tag.
        QCOMPARE(F().Form.Hint(),
                 "<font face=\"Nelko\" size=\"5\">" + StripPunctuation(Module().GetWordText(word, true)) + "</font>");
        F().SearchWndLinkCovered("+1");
        // A "+n" link hints range line n.
        QCOMPARE(F().Form.Hint(), std::string("R1"));
        F().SearchWndLinkCovered("+7");  // no such page: unchanged
        QCOMPARE(F().Form.Hint(), std::string("R1"));
        F().SearchWndLinkCovered("@");
        QCOMPARE(Utf(F().Form.Hint()), QStringLiteral("Показать всю статистику по найденным словам"));
        F().SearchWndLinkCovered("#4:1:1");
        // A verse link clears the hint.
        QVERIFY(F().Form.Hint().empty());
        r.Greek = true;
        F().SearchComplete(r, false);
        F().SearchWndLinkCovered(target);
        // With Greek on, the hint is the word text fetched with false, stripped and with no font
        // tag.
        QCOMPARE(F().Form.Hint(), StripPunctuation(Module().GetWordText(word, false)));
        // LastLink remembers the link that was hovered last.
        QCOMPARE(F().Form.LastLink(), target);

        // Clicks: a word fills the word panel, a verse opens, "$" does nothing.
        F().SearchWnd->onLinkClicked(F().SearchWnd, target);
        QCOMPARE(F().Session.Term, target);
        QCOMPARE(F().WordWnd->Markup(), F().GetWordInfo(word, false));
        F().SearchWndLinkClicked("#2:1:2");
        QCOMPARE(Place(), QStringLiteral("2 1:2"));
        const std::string panel = F().WordWnd->Markup();
        // "$" links in the search panel are ignored: neither the panel nor the term changes.
        F().SearchWndLinkClicked("$25");
        QCOMPARE(F().WordWnd->Markup(), panel);
        QCOMPARE(F().Session.Term, target);
    }

    // A search lights its words in every chapter opened until the next search, while the option is
    // on; the chart opened from the first page or the statistics window turns to a book's page.
    void foundWordsLitAndChartedByBook() {
        // Counts the units that the view's light list marks as on.
        const auto lit = [this] {
            int n = 0;
            for (bool on : View().Light().Units) n += on;
            return n;
        };
        Open(4, 1);
        PTextUnit logos = FirstWord(4, 1);
        while (logos->Strong != 3056) ++logos;
        View().ClickedWord = logos;
        View().SearchWordClick(2);  // by Strong's number
        // In the sample module that search lights 4 units of John 1.
        QCOMPARE(lit(), 4);
        Open(1, 1);
        // The light list is rebuilt for each chapter opened, with one entry per unit of the chain.
        QCOMPARE(View().Light().Units.size(), View().Layout().FChain.size());
        QCOMPARE(lit(), 0);
        Open(4, 1);
        QCOMPARE(lit(), 4);
        // The option turns the lighting off and back on without searching again.
        F().aLight->trigger();
        QCOMPARE(lit(), 0);
        F().aLight->trigger();
        QCOMPARE(lit(), 4);
        // The first page carries a "^" link, which opens the chart of hits by book.
        QVERIFY(F().Session.ResultPages[0].find("<a href=\"^\">") != std::string::npos);

        // A Synodal search over every book, over two pages; the later page's first book.
        View().RunSearch(0, Utf8ToCp1251("и"), kMethodSynodalText);
        QCOMPARE(lit(), 0);  // the Greek column lights nothing for it
        // The light still holds marks even though none of its Units are on.
        QVERIFY(!View().Light().Empty());
        QVERIFY(F().Session.ResultPages.size() >= 2);
        F().LoadPage(0);
        QVERIFY(!F().Session.SearchResult.FullStats.empty());
        // BookBars gives each book's bar with the page its hits start on; later is the first book
        // whose page is past 0.
        const std::vector<TBookBar> bars = BookBars(F().Session.SearchResult.Hits, Module().BookCount);
        const auto later = std::find_if(bars.begin(), bars.end(), [](const TBookBar& b) { return b.Page > 0; });
        QVERIFY(later != bars.end());
        // Runs while the chart is modal. Ctrl+C must put an image on the clipboard; then a click
        // at the centre of that book's row closes the chart and turns to the book's page.
        const auto clickBar = [&] {
            auto* chart = qobject_cast<THitsByBookChart*>(QApplication::activeModalWidget());
            QVERIFY(chart);
            QTest::keyClick(chart, Qt::Key_C, Qt::ControlModifier);
            QVERIFY(!QApplication::clipboard()->image().isNull());
            QTest::mouseClick(chart, Qt::LeftButton, {}, chart->RowRect(static_cast<int>(later - bars.begin())).center());
        };
        // Scheduled before the link click, because the chart blocks that call until it closes.
        QTimer::singleShot(0, clickBar);
        F().SearchWnd->onLinkClicked(F().SearchWnd, "^");
        QCOMPARE(F().Session.CurrentPage, later->Page);
        const std::string link = "#" + std::to_string(later->Book) + ":";
        // The book's first link is on the page shown and not on the page before it, so the chart
        // turned to the page where the book starts.
        QVERIFY(F().Session.ResultPages[later->Page].find(link) != std::string::npos);
        QVERIFY(F().Session.ResultPages[later->Page - 1].find(link) == std::string::npos);

        // From the statistics window: both windows close on the click.
        F().LoadPage(0);
        // Runs inside the statistics window's loop. From there it schedules clickBar for the chart
        // that the "^" link opens on top of that window.
        QTimer::singleShot(0, [&] {
            QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget*>(F().StatForm));
            QTimer::singleShot(0, clickBar);
            F().StatForm->statsView->onLinkClicked(F().StatForm->statsView, "^");
        });
        F().SearchWndLinkClicked("@");
        QVERIFY(!F().StatForm->isVisible());
        QCOMPARE(F().Session.CurrentPage, later->Page);
        QVERIFY(errors.isEmpty());
    }

    // The module names what it holds over the interlinear column; one without a caption gets the
    // program's own.
    void headerNamesWhatTheModuleHolds() {
        // Section 0's caption comes from the module; section 1 names the translation.
        const auto caption = [this] { return F().Header->model()->headerData(0, Qt::Horizontal).toString(); };
        QCOMPARE(caption(), QStringLiteral("Образец модуля Tavrolex: несколько стихов каждой книги"));
        QCOMPARE(F().Header->model()->headerData(1, Qt::Horizontal).toString(),
                 QStringLiteral("Русский синодальный перевод"));
        // CaptionBlock is cleared so the next window sees a module with no caption. std::exchange
        // keeps the old pointer for restoring.
        const uint8_t* block = std::exchange(DllLoader->CaptionBlock, nullptr);
        cleanup();  // one main window at a time: it owns program-wide objects
        init();
        // Restored once the new window has read its caption, so the tests after this one see the
        // module as loaded.
        DllLoader->CaptionBlock = block;
        QCOMPARE(caption(), QStringLiteral("UBS3/NA26 (подстрочник Квирдана)"));
    }

    void headerKeepsItsColumns() {
        THeaderControl* h = F().Header;
        // W is the width that the two sections must fill together.
        const int W = F().viewPanel->contentsRect().width();
        QCOMPARE(h->SectionWidth(0) + h->SectionWidth(1), W);
        // The view's right margin follows the Synodal column's width, less 7 pixels.
        QCOMPARE(View().RightMargin(), h->SectionWidth(1) - 7);
        // The reader drags the divider too far right: the Synodal column keeps 100 pixels.
        h->resizeSection(0, W - 40);
        QCOMPARE(h->SectionWidth(0), W - 100);
        QCOMPARE(h->SectionWidth(1), 100);
        // The margin follows the clamped width: 100 - 7 = 93.
        QCOMPARE(View().RightMargin(), 93);
        // Too far left: the Greek column keeps 200.
        h->resizeSection(0, 120);
        QCOMPARE(h->SectionWidth(0), 200);
        QCOMPARE(h->SectionWidth(1), W - 200);
        // A wider window widens the Greek column only.
        const int synodal = h->SectionWidth(1);
        // The header adjusts after the resize is handled, so QTRY_COMPARE waits for it.
        form->resize(form->width() + 80, form->height());
        QTRY_COMPARE(h->SectionWidth(0) + h->SectionWidth(1), F().viewPanel->contentsRect().width());
        QCOMPARE(h->SectionWidth(1), synodal);
    }

    void panelsAndOptions() {
        // The panel's width is kept to check that hiding and showing it restores the same width.
        const int width = F().searchPanel->width();
        F().leftPanelButton->click();
        QVERIFY(!F().searchPanel->isVisible());
        // While the panel is hidden, its splitter handle is disabled so it cannot be dragged.
        QVERIFY(!F().searchSplitter->handle(1)->isEnabled());
        F().leftPanelButton->click();
        QVERIFY(F().searchPanel->isVisible());
        QVERIFY(F().searchSplitter->handle(1)->isEnabled());
        QTRY_COMPARE(F().searchPanel->width(), width);

        // Tense is on when a window starts; aMnem is a checkable action that turns it off.
        QVERIFY(View().Tense());
        F().aMnem->trigger();
        QVERIFY(!F().aMnem->isChecked());
        QVERIFY(!View().Tense());
        F().aStrong->trigger();
        QVERIFY(View().StrongNumbers());
        F().aText->trigger();
        QVERIFY(!View().ShowTranslation());
        F().aBreak->trigger();
        QVERIFY(View().LinesBreak());

        F().aLeft->trigger();
        QCOMPARE(View().TextAlign(), taLeftJustify);
        QVERIFY(F().aLeft->isChecked() && !F().aCenter->isChecked() && !F().aRight->isChecked());
        F().aRight->trigger();
        QCOMPARE(View().TextAlign(), taRightJustify);
        F().aRight->trigger();  // choosing it again keeps it chosen
        QVERIFY(F().aRight->isChecked() && !F().aLeft->isChecked());

        // FontChange raises the quality to ClearType only for the face "Nelko", compared with
        // case, so "nelko" keeps quality 0.
        LogFont greek;
        greek.FaceName = "Nelko";
        TMainForm::FontChange(nullptr, greek);
        QCOMPARE(int(greek.Quality), int(kClearTypeQuality));
        LogFont other;
        other.FaceName = "nelko";
        TMainForm::FontChange(nullptr, other);
        QCOMPARE(int(other.Quality), 0);
    }

    void actionsAsDesigned() {
        // Pairs each action with the caption and shortcut it must have.
        struct Row {
            QAction* action;
            const char* caption;
            QKeySequence key;
        } rows[] = {
            {F().aPrevBook, "Предыдущая книга", QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
            {F().aNextChapter, "Следующая глава", QKeySequence(Qt::SHIFT | Qt::Key_PageDown)},
            {F().aBack, "Назад", QKeySequence(Qt::ALT | Qt::Key_Left)},
            {F().aForward, "Вперед", QKeySequence(Qt::ALT | Qt::Key_Right)},
            {F().aOpen, "Открыть текст...", QKeySequence(Qt::Key_F2)},
            {F().aSearch, "Поиск...", QKeySequence(Qt::Key_F7)},
        };
        for (const Row& r : rows) {
            QCOMPARE(r.action->text(), QString::fromUtf8(r.caption));
            QCOMPARE(r.action->shortcut(), r.key);
        }
        QCOMPARE(F().aOpen->toolTip(), QStringLiteral("Открыть текст"));
        QCOMPARE(F().btnSearch->toolTip(), QStringLiteral("Поиск (F7)"));
        QCOMPARE(F().mBack->menu(), F().menuBack);
        QCOMPARE(F().mPrevPage->menu(), F().menuPageA);
        // The menu bar holds four top-level menus.
        QCOMPARE(form->menuBar()->actions().size(), 4);
    }

    void settingsFileAndStartPlace() {
        // The file is written when the window goes, even with nothing changed.
        const QString path = dir.filePath(QStringLiteral("tavrolex.ini"));
        // The file is removed first, so its existence afterwards proves the closing window wrote
        // it.
        QFile::remove(path);
        probe.reset();
        form.reset();
        QVERIFY(QFileInfo::exists(path));
        {
            TIniFile ini(path.toStdString());
            ini.OpenSection("Last Position");
            ini.WriteInteger("Book", 4);
            ini.WriteInteger("Chapter", 1);
            ini.WriteInteger("Verse", 5);
            // A "$25" term makes the new window open with Strong entry 25 in the word panel.
            ini.WriteString("Term", "$25");
            QVERIFY(ini.SaveToFile(path.toStdString()));
        }
        // init's window is gone, so this one is built here over the prepared file.
        form = std::make_unique<TMainForm>(path, nullptr);
        probe = std::make_unique<MainWindowProbe>(*form);
        form->show();
        QCOMPARE(Place(), QStringLiteral("4 1:5"));
        QVERIFY(F().menuBack->isEmpty());  // the first opening records nothing
        QCOMPARE(F().Session.Term, std::string("$25"));
        QVERIFY(Utf(F().WordWnd->Markup()).startsWith(QStringLiteral("Номер Стронга: ")));
    }
};

int main(int argc, char** argv) {
    // The offscreen platform is used unless the environment names another, so the tests run
    // without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MainFormTest test;
    // Run with our own QApplication, since the platform variable has to be set before it is
    // constructed.
    return QTest::qExec(&test, argc, argv);
}

#include "mainwindow_test.moc"
