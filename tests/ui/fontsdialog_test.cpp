// The fonts and colours dialog over the sample module: what it shows on opening, its combos and spin
// edits, the live previews, Cancel leaving everything as it was and Ok applying it all.
// With TAVROLEX_SHOT_DIR set, each page is saved there as a PNG.
#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "FormChecks.h"
#include "data/ModuleLoader.h"
#include "dialogs/FontsDialog.h"
#include "interlinear/GreekView.h"
#include "markup/TextView.h"
#include "search/SearchColors.h"
#include "settings/PreviewWords.h"
#include "text/CodePage1251.h"
#include "wordpanel/WordInfo.h"

using namespace tavrolex;

namespace {

// `TColor` keeps red in the low byte, as `colourDialogReturnsTheColour` shows. Navy, for example,
// is 0x80 in the blue byte.
constexpr TColor kWhite = 0xFFFFFF, kLime = 0x00FF00, kNavy = 0x800000, kPurple = 0x800080, kTeal = 0x808000;

QFont Font(const char* family, int points, bool bold = false) {
    QFont f(QString::fromLatin1(family));
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

// Everything the dialog may change outside itself.
struct Snapshot {
    // `lineHeight` is kept so that a new layout of the main view shows up as a difference.
    TViewFont greek, mnem, gloss, margin;
    TColor numbers, currentVerse, marginColor;
    int interval, greekSize, lineHeight;
    // These are the shared colours in force, taken through `Current()`.
    TSharedColors colors;
    std::string searchFace, wordFace;
    int searchSize, wordSize;
    TColor searchColor, wordColor;

    // The braces fill the fields in declaration order, so this list must follow the struct's field
    // order.
    static Snapshot Of(const TGreekView& v, const TTextView& s, const TTextView& w) {
        return {v.GreekFont,         v.MnemFont,       v.Font,           v.MarginFont,        v.GreekNumberColor,
                v.CurrentVerseColor, v.MarginColor(),  v.Interval,       v.GreekSize(),       v.Layout().FLineHeight,
                TSharedColors::Current(), s.DefFontName(), w.DefFontName(), s.DefFontSize(), w.DefFontSize(),
                s.DefFontColor(),    w.DefFontColor()};
    }
};

// Two view fonts count as the same only when both the `QFont` and the colour agree.
bool Same(const TViewFont& a, const TViewFont& b) { return a.Font == b.Font && a.Color == b.Color; }

// Compares field by field so that a failure names the field.
void Compare(const Snapshot& a, const Snapshot& b) {
    // Inside this void helper, a failing check records the field and returns, so later fields are
    // not compared.
    QVERIFY(Same(a.greek, b.greek));
    QVERIFY(Same(a.mnem, b.mnem));
    QVERIFY(Same(a.gloss, b.gloss));
    QVERIFY(Same(a.margin, b.margin));
    QCOMPARE(a.numbers, b.numbers);
    QCOMPARE(a.currentVerse, b.currentVerse);
    QCOMPARE(a.marginColor, b.marginColor);
    QCOMPARE(a.interval, b.interval);
    QCOMPARE(a.greekSize, b.greekSize);
    QCOMPARE(a.lineHeight, b.lineHeight);
    QVERIFY(a.colors == b.colors);
    QCOMPARE(a.searchFace, b.searchFace);
    QCOMPARE(a.wordFace, b.wordFace);
    QCOMPARE(a.searchSize, b.searchSize);
    QCOMPARE(a.wordSize, b.wordSize);
    QCOMPARE(a.searchColor, b.searchColor);
    QCOMPARE(a.wordColor, b.wordColor);
}

void Type(TSpinEdit* edit, const QString& text) {
    // Focus and a full selection make the typed text replace the value, as a user typing over it
    // would.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

}  // namespace

class SettingsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TDllLoader> loader;
    TTextModule text;
    TSimpleTextModule synodal;
    TStrList strongs, dictionary;
    // These are the shared colours as they stood before any test ran. `init` installs them again,
    // because Ok writes new ones.
    const TSharedColors defaults = TSharedColors::Current();

    // The main window's side: the view, the two panels, and what their handlers saw.
    std::unique_ptr<QWidget> host;
    // The view and both panels are children of `host`. `cleanup` deletes them by resetting `host`.
    TGreekView* view = nullptr;
    TTextView* searchWnd = nullptr;
    TTextView* wordWnd = nullptr;
    TLastSearch lastSearch;
    // These count the main window's search and refresh handlers, so a test can tell whether the
    // dialog reached them.
    int searches = 0, refreshes = 0;
    TSearchResult lastResult;

    TSettingsTargets Targets() {
        TSettingsTargets t;
        t.View = view;
        t.SearchWnd = searchWnd;
        t.WordWnd = wordWnd;
        // Word information is built from the loaded modules on every call, so the dialog's word
        // preview uses the same sources as the main window.
        t.GetWordInfo = [this](PTextUnit ref, bool brief) {
            TWordSources s{&text, &strongs, &dictionary, WordGreekColor, WordMnemColor};
            return GetWordInfo(s, ref, brief);
        };
        t.Refresh = [this] { ++refreshes; };
        return t;
    }
    Snapshot Now() const { return Snapshot::Of(*view, *searchWnd, *wordWnd); }

    // The changes every Cancel and Ok case makes: each control of each page.
    void ChangeEverything(TSettings& d) {
        // Every font button receives DejaVu Serif 13 bold in purple.
        d.ChooseFont = [](TViewFont& f) {
            f = {Font("DejaVu Serif", 13, true), kPurple};
            return true;
        };
        // Each colour button toggles its own colour: a non-teal one becomes teal, and teal becomes
        // navy. Margin and current verse start from other colours, so both end as teal.
        d.ChooseColor = [](TColor& c) {
            c = c == kTeal ? kNavy : kTeal;
            return true;
        };
        Type(d.seGreekFSize, QStringLiteral("24"));
        // Index 9 is red, which Ok stores as 0x0000FF.
        d.cbGreekTxt->setCurrentIndex(9);   // red
        // Index 12 is blue, which Ok stores as 0xFF0000.
        d.cbGreekNum->setCurrentIndex(12);  // blue
        Type(d.seInterval, QStringLiteral("150"));
        QTest::mouseClick(d.btMnemFont, Qt::LeftButton);
        QTest::mouseClick(d.btTransFont, Qt::LeftButton);
        QTest::mouseClick(d.btMarginFont, Qt::LeftButton);
        QTest::mouseClick(d.btMarginColor, Qt::LeftButton);
        QTest::mouseClick(d.currentVerseColorButton, Qt::LeftButton);
        d.cbSearchHi->setCurrentIndex(10);   // lime
        d.cbSearchStat->setCurrentIndex(4);  // navy
        QTest::mouseClick(d.searchFontButton, Qt::LeftButton);
        d.cbWordGreek->setCurrentIndex(5);  // purple
        d.cbWordMorth->setCurrentIndex(6);  // teal
        QTest::mouseClick(d.wordFontButton, Qt::LeftButton);
    }

private slots:
    void initTestCase() {
        QVERIFY(QFontDatabase::addApplicationFont(TAVROLEX_SOURCE_DIR "/data/Nelko.ttf") >= 0);
        const QFileInfo module(TAVROLEX_SAMPLE_MODULE);
        // Skipping in `initTestCase` skips every test of this class.
        if (!module.exists()) QSKIP("sample module not built");
        loader = std::make_unique<TDllLoader>("Mirtosa", std::vector<std::string>{module.absolutePath().toStdString()});
        QVERIFY2(loader->Ready, loader->Error.c_str());
        QVERIFY(text.Open(loader->MainBlock, loader->MainSize));
        QVERIFY(synodal.Open(loader->RstBlock, loader->RstSize));
        QVERIFY(strongs.Load(loader->StrongsBlock, loader->StrongsSize));
        QVERIFY(dictionary.Load(loader->DictBlock, loader->DictSize));
    }

    void init() {
        // The shared colours are reinstalled because Ok in an earlier test may have replaced them.
        defaults.Install();
        host = std::make_unique<QWidget>();
        host->resize(900, 700);
        view = new TGreekView(host.get());
        view->setGeometry(0, 0, 900, 400);
        view->TextModule = &text;
        view->SynodalModule = &synodal;
        view->LastSearch = &lastSearch;
        // Searches must complete without asking to open a window. The last result is kept for
        // `okAppliesEverything`.
        view->OnSearchComplete = [this](const TSearchResult& r, bool open) {
            QVERIFY(!open);
            ++searches;
            lastResult = r;
        };
        searchWnd = new TTextView(host.get());
        searchWnd->setGeometry(0, 400, 450, 300);
        wordWnd = new TTextView(host.get());
        wordWnd->setGeometry(450, 400, 450, 300);
        // The panels start with Verdana, size 0 and black. The font dialog tests expect these
        // values to come back unchanged.
        for (TTextView* w : {searchWnd, wordWnd}) {
            w->SetDefFontName("Verdana");
            w->SetDefFontSize(0);
            w->SetDefFontColor(clBlack);
        }
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
        view->GoToVerse({4, 1, 3});
        // A search of the reader's to be repeated by "Ok".
        const PTextUnit word = WordPreviewUnit(text);
        QVERIFY(word);
        // This is the reader's earlier search. Ok must repeat it, which is why its method is
        // checked.
        view->RunSearch(text.UnitOffset(word), std::string(), kMethodExactForm);
        QCOMPARE(lastSearch.Method, kMethodExactForm);
        // Counters are reset here, so only the dialog's effects are counted.
        searches = refreshes = 0;
    }

    void cleanup() { host.reset(); }

    void opensWithTheMainWindowsValues() {
        // Values are set before the dialog is built, so the test checks that it copies them at
        // construction.
        view->Interval = 120;
        view->GreekNumberColor = kPurple;
        view->SetGreekSize(20);
        view->FontsChanged();
        searchWnd->SetDefFontSize(9);
        SearchHighlightColor = kLime;

        TSettings d(Targets());
        QCOMPARE(d.windowTitle(), QStringLiteral("Выбор шрифтов"));
        QCOMPARE(d.pages->count(), 3);
        QCOMPARE(d.pages->tabText(0), QStringLiteral("Подстрочник"));
        QCOMPARE(d.pages->tabText(1), QStringLiteral("Результаты поиска"));
        QCOMPARE(d.pages->tabText(2), QStringLiteral("Словарь"));
        QCOMPARE(d.pages->currentIndex(), 0);
        QCOMPARE(d.gbOk->text(), QStringLiteral("Ok"));
        QCOMPARE(d.gbCancel->text(), QStringLiteral("Отмена"));
        QStringList captions;
        for (const QLabel* l : d.findChildren<QLabel*>()) captions << l->text();
        for (const char* c : {"Размер шрифта:", "Цвет текста и номеров:", "Цвет текущего стиха:", "Цвет поля:",
                              "Межстрочный интервал, %:", "Шрифт морфологии:", "Шрифт подстрочника:", "Шрифт сноски:",
                              "Цвет выделения:", "Цвет статистики:", "Базовый шрифт:", "Греческий текст:", "Морфология:"})
            QVERIFY2(captions.contains(QString::fromUtf8(c)), c);
        // On every page the captions fit beside their controls and nothing covers anything.
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // Each page is shown in turn, because controls on hidden pages cannot be measured.
        for (int page = 0; page < 3; ++page) {
            d.pages->setCurrentIndex(page);
            QCOMPARE(formchecks::ClippedControls(&d), QString());
            QCOMPARE(formchecks::OverlappingControls(&d), QString());
        }
        d.pages->setCurrentIndex(0);

        // The preview is a copy of the main view, opened at John 1:1 on a module of its own.
        QVERIFY(!d.FPreview->Interactive());
        QCOMPARE(d.FPreview->RightMargin(), 110);
        QCOMPARE(d.FPreview->CurrentBook(), 4);
        QCOMPARE(d.FPreview->CurrentChapter(), 1);
        // The preview has a module of its own, so nothing it navigates or searches touches the
        // main view's module.
        QVERIFY(d.FPreview->TextModule != view->TextModule);
        QCOMPARE(d.FPreview->Interval, 120);
        QCOMPARE(d.FPreview->GreekSize(), 20);
        QCOMPARE(d.seGreekFSize->value(), 20);
        QCOMPARE(d.seInterval->value(), 120);
        // Index 12 (blue) here comes from the installed Greek colour, not from anything set above.
        QCOMPARE(d.cbGreekTxt->currentIndex(), 12);  // blue
        QCOMPARE(d.cbGreekNum->currentIndex(), 5);   // purple
        QCOMPARE(d.cbSearchHi->currentIndex(), 10);  // lime
        QCOMPARE(d.cbSearchStat->currentIndex(), 2); // green
        QCOMPARE(d.cbWordGreek->currentIndex(), 12);
        QCOMPARE(d.cbWordMorth->currentIndex(), 2);
        QCOMPARE(d.htmlSearch->DefFontSize(), 9);
        // 0 is the size `init` gave the word panel, and it is shown as is.
        QCOMPARE(d.htmlWord->DefFontSize(), 0);

        // Both previews show the sample words with the colours in force.
        QVERIFY(d.WordSample() && d.SearchSample());
        QCOMPARE(text.UnitOffset(d.WordSample()), text.UnitOffset(WordPreviewUnit(text)));
        QVERIFY(d.htmlSearch->Markup().find(ColorToHex(kLime)) != std::string::npos);
        QVERIFY(d.htmlWord->Markup().find(ColorToHex(WordGreekColor)) != std::string::npos);
        QVERIFY(d.htmlWord->Markup().find(text.GreekWords.Get(d.WordSample()->GreekWord)) != std::string::npos);
        // The searches made for the preview went nowhere near the main window's handler.
        QCOMPARE(searches, 0);  // the preview's searches stay in the dialog
    }

    void colourCombos_data() {
        QTest::addColumn<int>("color");
        QTest::addColumn<int>("index");
        // There is one row per listed colour, whose index must be its position. Then come three
        // colours that must select nothing.
        for (int i = 0; i < kComboColors; ++i) QTest::newRow(qPrintable(QString::number(i))) << ColorChoices[i] << i;
        QTest::newRow("white is in no list") << kWhite << -1;
        QTest::newRow("not in the table") << 0x123456 << -1;
        // A system colour must not match any entry, even if its value resembles one.
        QTest::newRow("system colour") << static_cast<int>(kSysWindowText) << -1;
    }
    void colourCombos() {
        QFETCH(int, color);
        QFETCH(int, index);
        TColorCombo box;
        QCOMPARE(box.count(), 15);
        QCOMPARE(box.maxVisibleItems(), 16);
        box.SelectColor(color);
        QCOMPARE(box.currentIndex(), index);
        // The sentinel shows that `ReadColor` leaves the colour alone when nothing is selected.
        // 0x010203 comes back for the rows with index -1.
        TColor read = 0x010203;
        box.ReadColor(read);
        QCOMPARE(read, index < 0 ? 0x010203 : color);
    }

    // A colour outside the list shows an empty combo and survives a change of the other combo.
    void unlistedGreekColourIsKept() {
        // White is in neither list, so the text combo opens empty.
        view->GreekFont.Color = kWhite;
        TSettings d(Targets());
        QCOMPARE(d.cbGreekTxt->currentIndex(), -1);
        // Index 0 is black. Changing the numbers combo must not write the empty text combo's
        // colour into the preview.
        d.cbGreekNum->setCurrentIndex(0);
        QCOMPARE(d.FPreview->GreekNumberColor, 0x000000);
        QCOMPARE(d.FPreview->GreekFont.Color, kWhite);
        // Accepting copies the preview's colours to the main view, white included.
        d.accept();
        QCOMPARE(view->GreekFont.Color, kWhite);
        QCOMPARE(view->GreekNumberColor, 0x000000);
    }

    void spinEditsClampWhatIsTyped_data() {
        QTest::addColumn<bool>("size");  // the size edit, else the interval
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("value");
        // The size edit accepts 5 to 200. For example, 300 becomes 200 and 3 becomes 5. The
        // interval edit accepts 20 to 500.
        QTest::newRow("size above the range") << true << "300" << 200;
        QTest::newRow("size below the range") << true << "3" << 5;
        QTest::newRow("size inside") << true << "31" << 31;
        QTest::newRow("interval above") << false << "900" << 500;
        QTest::newRow("interval below") << false << "7" << 20;
        QTest::newRow("interval 105") << false << "105" << 105;
    }
    void spinEditsClampWhatIsTyped() {
        QFETCH(bool, size);
        QFETCH(QString, typed);
        QFETCH(int, value);
        const Snapshot before = Now();
        TSettings d(Targets());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // The line height is read before typing, to show that the preview was laid out again.
        const int lineHeight = d.FPreview->Layout().FLineHeight;
        Type(size ? d.seGreekFSize : d.seInterval, typed);
        QCOMPARE(size ? d.FPreview->GreekSize() : d.FPreview->Interval, value);
        QVERIFY(d.FPreview->Layout().FLineHeight != lineHeight);  // laid out again
        // Finishing the edit shows the clamped number.
        QTest::keyClick(size ? d.seGreekFSize : d.seInterval, Qt::Key_Return);
        QCOMPARE((size ? d.seGreekFSize : d.seInterval)->text(), QString::number(value));
        // The main view is unchanged until Ok.
        Compare(Now(), before);  // the main view waits for "Ok"
    }

    void cancelLeavesEverythingAsItWas_data() {
        QTest::addColumn<int>("how");
        // The three rows cancel by the button, by Escape, and by closing the window.
        QTest::newRow("Отмена") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("window closed") << 2;
    }
    void cancelLeavesEverythingAsItWas() {
        QFETCH(int, how);
        const Snapshot before = Now();
        TSettings d(Targets());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        ChangeEverything(d);
        // The previews took every change...
        QCOMPARE(d.FPreview->GreekSize(), 24);
        QCOMPARE(d.FPreview->Interval, 150);
        QCOMPARE(d.FPreview->MnemFont.Color, kPurple);
        // Margin colour started as something other than teal, so `ChooseColor` made it teal.
        QCOMPARE(d.FPreview->MarginColor(), kTeal);
        QCOMPARE(d.htmlSearch->DefFontName(), std::string("DejaVu Serif"));
        QVERIFY(d.htmlSearch->Markup().find(ColorToHex(kLime)) != std::string::npos);
        QVERIFY(d.htmlWord->Markup().find(ColorToHex(kPurple)) != std::string::npos);
        // ...and none reached the main window.
        Compare(Now(), before);

        if (how == 0) QTest::mouseClick(d.gbCancel, Qt::LeftButton);
        // Escape is sent to the preview, so it must reach the dialog even from inside the view.
        if (how == 1) QTest::keyClick(d.FPreview, Qt::Key_Escape);
        if (how == 2) d.close();
        // All three ways of leaving must end as a rejection.
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QVERIFY(!d.isVisible());
        Compare(Now(), before);
        QCOMPARE(searches, 0);
        QCOMPARE(refreshes, 0);
    }

    void okAppliesEverything() {
        const Snapshot before = Now();
        // This is the result page of the search from `init`, to be compared with the one Ok
        // produces.
        const std::string pageBefore = lastResult.Text;
        TSettings d(Targets());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        ChangeEverything(d);
        QTest::mouseClick(d.gbOk, Qt::LeftButton);
        QCOMPARE(d.result(), int(QDialog::Accepted));

        QCOMPARE(view->GreekSize(), 24);
        QCOMPARE(view->Interval, 150);
        // Red and blue from combo indexes 9 and 12 are stored with red in the low byte.
        QCOMPARE(view->GreekFont.Color, 0x0000FF);
        QCOMPARE(view->GreekNumberColor, 0xFF0000);
        for (const TViewFont* f : {&view->MnemFont, &view->Font, &view->MarginFont}) {
            QCOMPARE(f->Font.family(), QStringLiteral("DejaVu Serif"));
            QVERIFY(f->Font.bold());
            QCOMPARE(f->Color, kPurple);
        }
        QCOMPARE(view->MarginColor(), kTeal);
        QCOMPARE(view->CurrentVerseColor, kTeal);
        // Size 24 and interval 150 must give a new line height.
        QVERIFY(view->Layout().FLineHeight != before.lineHeight);  // measured again
        QVERIFY((TSharedColors::Current() == TSharedColors{kNavy, kLime, kPurple, kTeal}));
        for (TTextView* panel : {searchWnd, wordWnd}) {
            QCOMPARE(panel->DefFontName(), std::string("DejaVu Serif"));
            QCOMPARE(panel->DefFontSize(), 13);
            QCOMPARE(panel->DefFontColor(), kPurple);
        }
        // The last search ran again with the new colours, then the window refreshed its panels.
        QCOMPARE(searches, 1);
        QCOMPARE(lastSearch.Method, kMethodExactForm);
        QVERIFY(lastResult.Text != pageBefore);
        QVERIFY(lastResult.Text.find(ColorToHex(kLime)) != std::string::npos);
        // The refresh runs once, after the search.
        QCOMPARE(refreshes, 1);
    }

    void okWithoutChangesKeepsEverything() {
        // An unlisted current-verse colour and a font the dialog never touches must both survive
        // Ok unchanged.
        view->MnemFont = {Font("DejaVu Sans", 11), 0x0000FF};
        view->CurrentVerseColor = 0x123456;  // in no list
        view->FontsChanged();
        const Snapshot before = Now();
        TSettings d(Targets());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // Space on the focused button clicks it, as a keyboard user would.
        QTest::keyClick(d.gbOk, Qt::Key_Space);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        Compare(Now(), before);
        // Even with nothing changed, Ok repeats the search and refreshes once.
        QCOMPARE(searches, 1);
        QCOMPARE(refreshes, 1);
    }

    // The working colours survive a change of the base font, and never leak into the shared ones.
    void searchColourThenBaseFont() {
        TSettings d(Targets());
        // Every font choice yields DejaVu Sans 8 in colour 0x000080.
        d.ChooseFont = [](TViewFont& f) {
            f = {Font("DejaVu Sans", 8), 0x000080};
            return true;
        };
        d.cbSearchHi->setCurrentIndex(10);  // lime
        // Picking a colour in the combo changes only the dialog's working colours.
        QVERIFY((TSharedColors::Current() == defaults));
        // The preview is rebuilt with the new base font, and it must keep the lime picked before.
        d.SearchFontChanged();
        QCOMPARE(d.htmlSearch->DefFontColor(), 0x000080);
        QVERIFY(d.htmlSearch->Markup().find(ColorToHex(kLime)) != std::string::npos);
        QVERIFY(d.htmlSearch->Markup().find(ColorToHex(defaults.SearchHighlight)) == std::string::npos);
        QVERIFY((TSharedColors::Current() == defaults));
        QCOMPARE(d.WorkingColors().SearchHighlight, kLime);
    }

    // Declined font and colour dialogs change nothing.
    void declinedDialogsChangeNothing() {
        TSettings d(Targets());
        d.ChooseFont = [](TViewFont& f) {
            // The hook alters the colour but returns false. The dialog must discard the altered
            // copy.
            f.Color = kLime;
            return false;
        };
        d.ChooseColor = [](TColor& c) {
            c = kLime;
            return false;
        };
        const TViewFont mnem = d.FPreview->MnemFont;
        const TColor margin = d.FPreview->MarginColor(), current = d.FPreview->CurrentVerseColor;
        const std::string markup = d.htmlWord->Markup();
        // The click slots are called directly, so each declined hook is reached without a real
        // dialog.
        d.btMnemFontClick();
        d.btMarginColorClick();
        d.CurrentVerseColorClick();
        d.WordFontClick();
        QVERIFY(Same(d.FPreview->MnemFont, mnem));
        QCOMPARE(d.FPreview->MarginColor(), margin);
        QCOMPARE(d.FPreview->CurrentVerseColor, current);
        QCOMPARE(d.htmlWord->Markup(), markup);
    }

    // The real font dialog: its colour list reaches the font, "Отмена" keeps the old one, and
    // confirming as shown keeps a face this system lacks and the panels' default size 0.
    void fontDialogWithColour() {
        TSettings d(Targets());
        const TViewFont before = d.FPreview->Font;
        enum Answer { Cancel, PickRed, AsShown };
        // Each answer schedules a 50 ms timer before the click. The click runs the real dialog
        // modally, and the timer fires inside its loop.
        auto answer = [](Answer how) {
            QTimer::singleShot(50, [how] {
                QWidget* w = QApplication::activeModalWidget();
                QVERIFY(w && w->findChild<QFontDialog*>());
                if (how == Cancel) {
                    w->close();
                    return;
                }
                // The colour list is a direct child of the modal window, outside the
                // `QFontDialog`.
                auto* colors = w->findChild<QComboBox*>(QString(), Qt::FindDirectChildrenOnly);
                QVERIFY(colors);
                // Red (Красный) is stored as 0x0000FF.
                if (how == PickRed) colors->setCurrentIndex(colors->findText(QStringLiteral("Красный")));
                if (!qEnvironmentVariableIsEmpty("TAVROLEX_SHOT_DIR"))
                    w->grab().save(QDir(qEnvironmentVariable("TAVROLEX_SHOT_DIR")).filePath("settings-font-dialog.png"));
                // `accept` is called by name because `w` is typed only as a `QWidget`.
                QMetaObject::invokeMethod(w, "accept");
            });
        };
        answer(Cancel);
        d.btTransFontClick();
        QVERIFY(Same(d.FPreview->Font, before));
        answer(PickRed);
        d.btTransFontClick();
        QCOMPARE(d.FPreview->Font.Color, 0x0000FF);
        // Family and size are kept, so the colour was the only change.
        QCOMPARE(d.FPreview->Font.Font.family(), before.Font.family());
        QCOMPARE(d.FPreview->Font.Font.pointSize(), before.Font.pointSize());

        QCOMPARE(d.htmlWord->DefFontSize(), 0);
        answer(AsShown);
        d.WordFontClick();
        QCOMPARE(d.htmlWord->DefFontName(), std::string("Verdana"));
        QCOMPARE(d.htmlWord->DefFontSize(), 0);
        QCOMPARE(d.htmlWord->DefFontColor(), clBlack);
    }

    // Escape anywhere in the font dialog closes all of it, as in every other dialog, and changes
    // nothing.
    void escapeClosesTheWholeFontDialog() {
        TSettings d(Targets());
        const TViewFont before = d.FPreview->Font;
        bool found = false, closed = false;
        // The timer fires inside the font dialog's modal loop.
        QTimer::singleShot(50, [&] {
            QWidget* w = QApplication::activeModalWidget();
            auto* chooser = w ? w->findChild<QFontDialog*>() : nullptr;
            auto* list = chooser ? chooser->findChild<QAbstractItemView*>() : nullptr;
            found = list != nullptr;
            if (list) {
                list->setFocus();
                // Escape goes to a list inside the chooser, not to the outer window, which must
                // close anyway.
                QTest::keyClick(list, Qt::Key_Escape);
            }
            closed = w && !w->isVisible();
            // If Escape did not close it, the window is closed here, so the test fails rather than
            // waiting.
            if (w && !closed) w->close();
        });
        d.btTransFontClick();
        QVERIFY(found);
        QVERIFY(closed);
        QVERIFY(Same(d.FPreview->Font, before));
    }

    // A face this system lacks: the chooser shows the face drawn in its place at the configured
    // size (for a panel at size 0, the size it draws at), and a line names both.
    void missingFaceIsShownWithItsStandIn() {
        const QString missing = QStringLiteral("Tavrolex Missing Face");
        // `QFontInfo` gives the face this system actually draws for the missing family.
        const QString standIn = QFontInfo(QFont(missing)).family();
        struct Shown {
            QString note, family;
            int size = 0;
            // Italic starts true, so if no chooser is found the upright check fails.
            bool italic = true;
        };
        // Looks at the dialog and confirms it as shown.
        auto look = [](Shown& shown) {
            QTimer::singleShot(50, [&shown] {
                QWidget* w = QApplication::activeModalWidget();
                if (!w) return;
                for (QLabel* label : w->findChildren<QLabel*>())
                    if (label->text().contains(QStringLiteral("нет"))) shown.note = label->text();
                if (auto* chooser = w->findChild<QFontDialog*>()) {
                    shown.family = chooser->currentFont().family();
                    shown.size = chooser->currentFont().pointSize();
                    shown.italic = chooser->currentFont().italic();
                }
                QMetaObject::invokeMethod(w, "accept");
            });
        };
        TSettings d(Targets());
        // The configured face is absent on this system, and its size is 10.
        d.FPreview->Font.Font = Font("Tavrolex Missing Face", 10);
        Shown gloss;
        look(gloss);
        d.btTransFontClick();
        QCOMPARE(gloss.family, standIn);
        QCOMPARE(gloss.size, 10);
        QVERIFY(!gloss.italic);  // the stand-in's upright style, not the first one listed
        QVERIFY2(gloss.note.contains(missing) && gloss.note.contains(standIn), qPrintable(gloss.note));
        // Confirmed as shown, the configured face stays.
        QCOMPARE(d.FPreview->Font.Font.family(), missing);
        QCOMPARE(d.FPreview->Font.Font.pointSize(), 10);
        QVERIFY(!d.FPreview->Font.Font.italic() && !d.FPreview->Font.Font.bold());

        // Panel face names are stored in code page 1251, so the name is converted before it is
        // set.
        d.htmlWord->SetDefFontName(Utf8ToCp1251(missing.toStdString()));
        QCOMPARE(d.htmlWord->DefFontSize(), 0);
        Shown panel;
        look(panel);
        d.WordFontClick();
        QCOMPARE(panel.family, standIn);
        // At size 0 the chooser shows the application font's point size, which is the size the
        // panel draws at.
        QCOMPARE(panel.size, QGuiApplication::font().pointSize());
        QVERIFY(panel.note.contains(missing));
        // Confirming as shown keeps the panel at size 0.
        QCOMPARE(d.htmlWord->DefFontSize(), 0);

        // A face that is there gets no note.
        d.FPreview->Font.Font = Font(standIn.toLatin1().constData(), 10);
        Shown present;
        look(present);
        d.btTransFontClick();
        QCOMPARE(present.family, standIn);
        QVERIFY(!present.italic);
        QVERIFY(present.note.isEmpty());
    }

    void colourDialogReturnsTheColour() {
        TSettings d(Targets());
        QTimer::singleShot(50, [] {
            auto* w = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            // The active modal widget must be the colour dialog itself.
            QVERIFY(w);
            w->setCurrentColor(QColor(0x12, 0x34, 0x56));
            w->accept();
        });
        d.btMarginColorClick();
        // `QColor(0x12, 0x34, 0x56)` becomes 0x563412, with red in the low byte.
        QCOMPARE(d.FPreview->MarginColor(), 0x563412);
    }

    void screenshots() {
        const QString dir = qEnvironmentVariable("TAVROLEX_SHOT_DIR");
        if (dir.isEmpty()) QSKIP("TAVROLEX_SHOT_DIR not set");
        QDir().mkpath(dir);
        TSettings d(Targets());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        const char* names[] = {"settings-interlinear.png", "settings-search.png", "settings-word.png"};
        for (int page = 0; page < 3; ++page) {
            d.pages->setCurrentIndex(page);
            // The wait lets the page paint before it is grabbed.
            QTest::qWait(50);
            QVERIFY(d.grab().save(QDir(dir).filePath(names[page])));
        }
        d.pages->setCurrentIndex(0);
        d.cbGreekTxt->showPopup();
        QTest::qWait(50);
        // The popup list lives in a window of its own, so that window is grabbed.
        QVERIFY(d.cbGreekTxt->view()->window()->grab().save(QDir(dir).filePath("settings-colour-list.png")));
        d.cbGreekTxt->hidePopup();
    }
};

int main(int argc, char** argv) {
    // An offscreen platform is chosen only when none is set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SettingsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "fontsdialog_test.moc"
