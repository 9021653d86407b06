// The settings file of the main window: a first start without a file, everything changed, closed
// and started again; a garbage, unreadable or read-only file; the order of sections and keys.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMenu>
#include <QRandomGenerator>
#include <QScreen>
#include <QSplitter>
#include <QTemporaryDir>
#include <QtTest>
#include <map>
#include <memory>

#include "data/InterlinearModule.h"
#include "interlinear/GreekView.h"
#include "mainwindow/HeaderControl.h"
#include "MainWindowProbe.h"
#include "mainwindow/MainWindow.h"
#include "markup/TextView.h"
#include "navigation/History.h"
#include "search/SearchColors.h"
#include "search/SearchDialog.h"
#include "search/SearchTypes.h"
#include "settings/IniFile.h"
#include "startup/StartupChecks.h"
#include "startup/StartupPrompt.h"
#include "text/CodePage1251.h"

using namespace tavrolex;

namespace {

// Answers every confirmation with no and sends each message to the Qt warning log, so loading the
// module in initTestCase never waits for a reader.
class SilentPrompt : public IStartupPrompt {
public:
    bool Confirm(const QString&, const QString&) override { return false; }
    void Message(const QString& text) override { qWarning() << text; }
};

using Layout = std::vector<std::pair<std::string, std::vector<std::string>>>;

// Section names with their key names, in file order.
Layout FileLayout(const QString& path) {
    TIniFile ini(path.toStdString());
    Layout layout;
    // Each section becomes its own entry in the order Sections() yields it, so a section that
    // appears twice gives two entries.
    for (const TRootItem& section : ini.Sections()) {
        std::vector<std::string> keys;
        for (const TChildItem& key : section.Keys) keys.push_back(key.Name);
        layout.emplace_back(section.Name, keys);
    }
    return layout;
}

// Returns the keys of the first section with that name. A missing section gives an empty vector,
// so comparing it with an expected list fails instead of crashing.
std::vector<std::string> KeysOf(const Layout& layout, const std::string& section) {
    for (const auto& [name, keys] : layout)
        if (name == section) return keys;
    return {};
}

// The data of each action, read as an int, in the menu's order. An action with no data gives 0.
// Snapshot compares these lists for the back and forward menus before and after a restart.
std::vector<int> Places(const QMenu* menu) {
    std::vector<int> places;
    for (const QAction* a : menu->actions()) places.push_back(a->data().toInt());
    return places;
}

// A file that cannot be opened reads as an empty array, so a comparison with the expected bytes
// fails rather than stopping the test.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file is truncated because every row of the garbage data writes the same path, and it must
// hold only that row's bytes. A failed QVERIFY here returns only from this helper, not from the
// calling test.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// What the reader can change, as the window shows it.
struct Snapshot {
    QRect geometry;
    bool maximized = false;
    int searchWidth = 0, wordHeight = 0, rightMargin = 0;
    bool breakLines = false, mnem = false, strong = false, text = false, hint = false, greekResults = false;
    bool light = false, lit = false;  // the option, and whether the chapter shows lit words
    int align = 0;
    TColor marginColor = 0, currentColor = 0;
    QFont trans, mnemFont, margin;
    TColor transColor = 0, mnemColor = 0, marginFontColor = 0;
    int interval = 0, greekSize = 0;
    TColor greekColor = 0, greekNumColor = 0;
    TColor highlight = 0, status = 0, wordGreek = 0, wordMnem = 0;
    std::string searchFace, wordFace;
    int searchSize = 0, wordSize = 0;
    TColor searchColor = 0, wordColor = 0;
    // History entries as Places reads them from the back and forward menus, in menu order.
    std::vector<int> back, forward;
    std::vector<std::string> rusTexts, greekTexts;
    int book = 0, chapter = 0, verse = 0;
    // Only WordOffset and Method of the last search are compared after a restart.
    TLastSearch lastSearch;
    int page = 0;
    // The markup of the search and word panels is compared whole, so any difference in the
    // restored page or word shows up.
    std::string pageMarkup, term, wordMarkup;

    // Reads the live window through the probe, including the four program-wide search and word
    // colours. It must therefore be called while the window exists, before Stop.
    static Snapshot Of(const MainWindowProbe& f) {
        TGreekView& v = *f.FView;
        Snapshot s;
        s.geometry = f.Form.geometry();
        s.maximized = f.Form.isMaximized();
        s.searchWidth = f.searchPanel->width();
        s.wordHeight = f.WordWnd->height();
        // Width of header section 1; the view's RightMargin is checked against it with an offset
        // of 7.
        s.rightMargin = f.Header->SectionWidth(1);
        s.breakLines = v.LinesBreak();
        s.mnem = v.Tense();
        s.strong = v.StrongNumbers();
        s.text = v.ShowTranslation();
        s.hint = f.aHint->isChecked();
        s.light = f.aLight->isChecked();
        // Taken from the view's lit words, not from the action, so a test can check that an
        // unchecked option also leaves nothing lit.
        s.lit = !v.Light().Empty();
        s.greekResults = v.GreekResults();
        s.align = v.TextAlign();
        s.marginColor = v.MarginColor();
        s.currentColor = v.CurrentVerseColor;
        s.trans = v.Font.Font;
        s.mnemFont = v.MnemFont.Font;
        s.margin = v.MarginFont.Font;
        s.transColor = v.Font.Color;
        s.mnemColor = v.MnemFont.Color;
        s.marginFontColor = v.MarginFont.Color;
        s.interval = v.Interval;
        s.greekSize = v.GreekSize();
        s.greekColor = v.GreekFont.Color;
        s.greekNumColor = v.GreekNumberColor;
        s.highlight = SearchHighlightColor;
        s.status = SearchStatusColor;
        s.wordGreek = WordGreekColor;
        s.wordMnem = WordMnemColor;
        s.searchFace = f.SearchWnd->DefFontName();
        s.searchSize = f.SearchWnd->DefFontSize();
        s.searchColor = f.SearchWnd->DefFontColor();
        s.wordFace = f.WordWnd->DefFontName();
        s.wordSize = f.WordWnd->DefFontSize();
        s.wordColor = f.WordWnd->DefFontColor();
        s.back = Places(f.menuBack);
        s.forward = Places(f.menuForward);
        s.rusTexts = TSearchForm::BoxTexts(f.SearchForm->cbRusText);
        s.greekTexts = TSearchForm::BoxTexts(f.SearchForm->cbGreekText);
        s.book = v.CurrentBook();
        s.chapter = v.CurrentChapter();
        s.verse = v.MarkedVerse();
        s.lastSearch = f.Session.LastSearch;
        s.page = f.Session.CurrentPage;
        s.pageMarkup = f.SearchWnd->Markup();
        s.term = f.Session.Term;
        s.wordMarkup = f.WordWnd->Markup();
        return s;
    }
};

// Compares only the family, point size and four style flags that the tests set. Fonts that differ
// in any other QFont attribute still count as the same.
bool SameFont(const QFont& a, const QFont& b) {
    return a.family() == b.family() && a.pointSize() == b.pointSize() && a.bold() == b.bold() &&
           a.italic() == b.italic() && a.underline() == b.underline() && a.strikeOut() == b.strikeOut();
}

}  // namespace

class SettingsRoundTripTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    std::unique_ptr<TMainForm> form;
    // The four program-wide colours as they stood after the module loaded; cleanup writes them
    // back.
    TColor colors[4] = {};

    std::unique_ptr<MainWindowProbe> probe;

    // Valid only between Start and Stop, while the probe exists.
    MainWindowProbe& F() { return *probe; }
    const TTextModule& Module() { return probe->Session.TextModule; }

    // The window reads the settings file while it is built. Waiting until it is exposed makes sure
    // geometry and splitter sizes are real before a test reads or sets them.
    void Start(const QString& settings) {
        form = std::make_unique<TMainForm>(settings, nullptr);
        probe = std::make_unique<MainWindowProbe>(*form);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    // Closing saves into the in-memory file; destroying the window writes it.
    void Stop() {
        // Closing comes first so the close path saves. The probe is then released before the
        // window it was built on, which reverses the order used in Start.
        form->close();
        probe.reset();
        form.reset();
    }
    // The available area of the primary screen. It is used to place the test window and to check
    // that a restored normal frame stays on it.
    QRect Desktop() { return QGuiApplication::primaryScreen()->availableVirtualGeometry(); }

    // The word of the module whose lemma has the most records, for a search with several pages.
    PTextUnit MostCommonLemmaWord() {
        // Maps each lemma to its number of records and the first unit seen with it.
        std::map<int, std::pair<int, PTextUnit>> counts;
        for (int b = 1; b <= Module().BookCount; ++b)
            for (int c = 1; c <= Module().ChapterCount(b); ++c) {
                int book = b, chapter = c;
                // Walks each chapter from its first unit until a null unit or one whose GreekWord
                // is 0, skipping verse headers.
                for (PTextUnit u = Module().GetChapter({book, chapter}); u && u->GreekWord != 0; ++u)
                    if (!IsVerseHeader(u)) {
                        auto& [n, first] = counts[u->Lemma];
                        // The post-increment makes the first record of each lemma the one that is
                        // kept.
                        if (n++ == 0) first = u;
                    }
            }
        std::pair<int, PTextUnit> best{0, nullptr};
        // The strict comparison keeps the lowest lemma among ties, because the map iterates in
        // ascending order. For example, if lemmas 3 and 7 both have 40 records, lemma 3 wins. With
        // no words at all the result is null, and the test checks for that.
        for (const auto& [lemma, entry] : counts)
            if (entry.first > best.first) best = entry;
        return best.second;
    }

    // The state of a window with no usable settings: place 1:1:1, mnemonics, translation and hints
    // on, no history, empty panels and search boxes. The fresh, garbage and unreadable tests all
    // use it.
    void ExpectDefaultsOfTheView() {
        TGreekView& v = *F().FView;
        QCOMPARE(v.CurrentBook(), 1);
        QCOMPARE(v.CurrentChapter(), 1);
        QCOMPARE(v.MarkedVerse(), 1);
        QVERIFY(v.Tense());
        QVERIFY(v.ShowTranslation());
        QVERIFY(F().aHint->isChecked());
        QVERIFY(!v.StrongNumbers());
        QVERIFY(!v.LinesBreak());
        QVERIFY(!v.GreekResults());
        QVERIFY(F().menuBack->isEmpty());
        QVERIFY(F().menuForward->isEmpty());
        QVERIFY(!F().aBack->isEnabled());
        QVERIFY(!F().aForward->isEnabled());
        QVERIFY(F().SearchWnd->Markup().empty());
        QVERIFY(F().WordWnd->Markup().empty());
        QCOMPARE(F().SearchForm->cbRusText->count(), 0);
        QCOMPARE(F().SearchForm->cbGreekText->count(), 0);
    }

private slots:
    // Registers the Greek font from the source tree and loads the sample module once for all
    // tests, using the silent prompt.
    void initTestCase() {
        QVERIFY(dir.isValid());
        QVERIFY(QFontDatabase::addApplicationFont(TAVROLEX_SOURCE_DIR "/data/Nelko.ttf") >= 0);
        SilentPrompt prompt;
        const QString module = QFileInfo(QStringLiteral(TAVROLEX_SAMPLE_MODULE)).absolutePath();
        QVERIFY2(LoadDataModule(prompt, {module}), "the sample module must load");
        // Captured after the module has loaded, so cleanup restores these values and not earlier
        // ones.
        colors[0] = SearchStatusColor;
        colors[1] = SearchHighlightColor;
        colors[2] = WordGreekColor;
        colors[3] = WordMnemColor;
    }
    // The colour settings are program-wide; each test starts from the defaults.
    void cleanup() {
        // A test that fails between Start and Stop leaves its window alive. Resetting it here
        // destroys the window before the next test starts.
        form.reset();
        SearchStatusColor = colors[0];
        SearchHighlightColor = colors[1];
        WordGreekColor = colors[2];
        WordMnemColor = colors[3];
    }

    void withoutAFileTheDefaultsAndAFileInTheOrderOfSaving() {
        const QString path = dir.filePath("fresh.ini");
        Start(path);
        // With no file, the window starts maximized.
        QVERIFY(F().Form.isMaximized());
        ExpectDefaultsOfTheView();
        QCOMPARE(F().FView->TextAlign(), taCenter);
        QVERIFY(F().aCenter->isChecked());
        QVERIFY(!F().aLeft->isChecked() && !F().aRight->isChecked());
        QCOMPARE(F().FView->Interval, 100);
        QCOMPARE(F().FView->MarginColor(), 16511722);
        QCOMPARE(F().FView->GreekFont.Color, 16711680);
        QCOMPARE(F().FView->GreekNumberColor, 255);
        QCOMPARE(SearchHighlightColor, 255);
        QCOMPARE(SearchStatusColor, 32768);
        QCOMPARE(F().SearchWnd->DefFontName(), std::string("Verdana"));
        QCOMPARE(F().SearchWnd->DefFontSize(), 0);
        // The Synodal column takes 30 % of the header when the file has no width for it.
        QCOMPARE(F().FView->RightMargin(), F().Header->SectionWidth(1) - 7);
        // Starting and running never create the file; only destroying the window in Stop writes
        // it.
        QVERIFY(!QFile::exists(path));
        Stop();

        const Layout layout = FileLayout(path);
        std::vector<std::string> sections;
        for (const auto& [name, keys] : layout) sections.push_back(name);
        // The section order checked here is the order in which closing writes the sections.
        QCOMPARE(sections, (std::vector<std::string>{"MainForm", "Main", "Fonts", "Last Position", "Back", "Forwared",
                                                     "Search in translation", "Search in Greek"}));
        QCOMPARE(KeysOf(layout, "MainForm"), std::vector<std::string>{"Maximized"});
        QCOMPARE(KeysOf(layout, "Main"),
                 (std::vector<std::string>{"SearchWidth", "WordInfoHeight", "BreakLines", "Mnemonics", "Strong", "Text",
                                           "Hint", "TextAlign", "Greek search results", "RightMargin", "MarginColor",
                                           "CurrentColor", "LightFound"}));
        QCOMPARE(KeysOf(layout, "Fonts"),
                 (std::vector<std::string>{"TransName", "TransSize", "TransStyle", "TransColor", "MnemName", "MnemSize",
                                           "MnemStyle", "MnemColor", "MargName", "MargSize", "MargStyle", "MargColor",
                                           "Interval", "GreekColor", "GreekNumColor", "GreekSize", "Search Highlight",
                                           "Search Status", "Word Greek", "Word Mnem", "SearchName", "SearchSize",
                                           "SearchColor", "WordName", "WordSize", "WordColor"}));
        QCOMPARE(KeysOf(layout, "Last Position"),
                 (std::vector<std::string>{"Book", "Chapter", "Verse", "Word", "Method", "TextToFind", "Page", "Term"}));
        // The inverted options: 1 is off.
        TIniFile ini(path.toStdString());
        ini.SelectSection("Main");
        QCOMPARE(ini.ReadString("BreakLines", ""), std::string("1"));
        QCOMPARE(ini.ReadString("Mnemonics", ""), std::string("0"));
        QCOMPARE(ini.ReadString("Strong", ""), std::string("1"));
        // The default centre alignment is stored as 2.
        QCOMPARE(ini.ReadString("TextAlign", ""), std::string("2"));
    }

    void everythingChangedComesBack() {
        const QString path = dir.filePath("roundtrip.ini");
        Start(path);
        const MainWindowProbe& f = F();
        TGreekView& v = *f.FView;

        // The fresh window is maximized. Only after it becomes normal does the saved MainForm
        // section gain Width, Height, Top and Left, as checked after the first Stop.
        f.Form.setWindowState(Qt::WindowNoState);
        const QRect desktop = Desktop();
        // The window is offset 20 and 30 px from the desktop corner, capped at 640x480 and at 40
        // px less than the desktop. A 1024x768 desktop at 0,0 gives 20,30,640,480; a 600x400 one
        // gives 560x360.
        const QRect bounds(desktop.left() + 20, desktop.top() + 30, std::min(640, desktop.width() - 40),
                           std::min(480, desktop.height() - 40));
        f.Form.resize(bounds.size());
        f.Form.move(bounds.topLeft());
        // Waits, since the window system may apply the move and resize later.
        QTRY_COMPARE(f.Form.size(), bounds.size());

        // Each trigger flips one option. The later checks expect break, Strong on and mnemonics,
        // translation, hint and light off.
        for (QAction* option : {f.aBreak, f.aMnem, f.aStrong, f.aText, f.aHint, f.aLight}) option->trigger();
        f.aRight->trigger();
        v.SetGreekResults(true);
        // The first pane gets 200 px and the second gets the rest minus the handle, so the sizes
        // add up to the splitter width. After a restart the search panel must come back 200 px
        // wide.
        f.searchSplitter->setSizes({200, f.searchSplitter->width() - 200 - f.searchSplitter->handleWidth()});
        // The word panel takes the bottom 120 px, and it must come back 120 px high.
        f.wordPanelSplitter->setSizes({f.wordPanelSplitter->height() - 120 - f.wordPanelSplitter->handleWidth(), 120});
        // Section 0 takes all but 150 px of the panel's contents, which leaves section 1 at 150.
        // That is the width expected after the restart.
        f.Header->resizeSection(0, f.viewPanel->contentsRect().width() - 150);  // the divider dragged
        v.SetMarginColor(0x123456);
        v.CurrentVerseColor = 0x654321;
        QFont trans(QStringLiteral("DejaVu Serif"));
        trans.setPointSize(13);
        trans.setBold(true);
        trans.setItalic(true);
        v.Font = {trans, 0x0000AA};
        QFont mnem(QStringLiteral("DejaVu Sans"));
        mnem.setPointSize(9);
        mnem.setUnderline(true);
        mnem.setStrikeOut(true);
        v.MnemFont = {mnem, 0x00AAAA};
        QFont margin(QStringLiteral("DejaVu Sans Mono"));
        margin.setPointSize(11);
        // A negative colour value, used to check that it survives the file unchanged.
        v.MarginFont = {margin, -2147483640};
        v.Interval = 150;
        v.GreekFont.Color = 0x00AA00;
        v.GreekNumberColor = 0x808000;
        v.SetGreekSize(17);
        v.FontsChanged();
        // These colours are program-wide; cleanup puts them back for the tests that follow.
        SearchHighlightColor = 0x0000C0;
        SearchStatusColor = 0x00C000;
        WordGreekColor = 0xC00000;
        WordMnemColor = 0x808080;
        f.SearchWnd->SetDefFontName("Arial");
        f.SearchWnd->SetDefFontSize(12);
        f.SearchWnd->SetDefFontColor(0x0000FF);
        f.WordWnd->SetDefFontName("Tahoma");
        // A size of 0 must survive the round trip as 0.
        f.WordWnd->SetDefFontSize(0);
        f.WordWnd->SetDefFontColor(0x800000);
        // The texts are stored in code page 1251. After Stop they appear as the key names of the
        // "Search in translation" section, as checked below.
        const std::vector<std::string> rusTexts{Utf8ToCp1251("свет"), Utf8ToCp1251("слово жизни")};
        TSearchForm::AppendBoxTexts(f.SearchForm->cbRusText, rusTexts);
        TSearchForm::AppendBoxTexts(f.SearchForm->cbGreekText, {"logow", "fvw"});

        // The last search with its second page and a word in the word panel.
        const PTextUnit common = MostCommonLemmaWord();
        QVERIFY(common);
        // An empty text with the all-forms method searches by the word at this offset. It needs at
        // least two result pages so that page index 1, the second page, can be restored.
        v.RunSearch(Module().UnitOffset(common), std::string(), kMethodAllForms);
        QVERIFY2(f.Session.ResultPages.size() >= 2, "the sample's most common lemma fills two pages");
        f.LoadPage(1);
        // Fills the word panel, whose markup must come back unchanged.
        f.WordClick(common, 1);
        QVERIFY(!f.WordWnd->Markup().empty());

        // History: four places visited, then one step back to the place the window ends on.
        v.GoToVerse({4, 1, 3});
        v.GoToVerse({2, 1, 2});
        v.GoToVerse({5, 1, 4});
        v.GoToVerse({3, 1, 5});
        f.aBack->trigger();
        QCOMPARE(f.menuBack->actions().size(), 3);
        QCOMPARE(f.menuForward->actions().size(), 1);
        // Lets pending events run before the state is read.
        QTest::qWait(50);
        const Snapshot before = Snapshot::Of(f);
        QCOMPARE(before.page, 1);
        QCOMPARE(before.verse, 4);
        Stop();

        // After Stop, MainForm holds the four bounds keys before Maximized, and Back holds one key
        // per back entry.
        const Layout layout = FileLayout(path);
        QCOMPARE(KeysOf(layout, "MainForm"), (std::vector<std::string>{"Width", "Height", "Top", "Left", "Maximized"}));
        QCOMPARE(KeysOf(layout, "Back").size(), before.back.size());
        QCOMPARE(KeysOf(layout, "Search in translation"), rusTexts);

        Start(path);
        const MainWindowProbe& g = F();
        // Waits for the restored size before comparing geometry.
        QTRY_COMPARE(g.Form.size(), bounds.size());
        const Snapshot after = Snapshot::Of(g);
        QCOMPARE(after.geometry, before.geometry);
        QVERIFY(!after.maximized);
        // Retried because splitter sizes settle only after layout.
        QTRY_COMPARE(g.searchPanel->width(), 200);
        QTRY_COMPARE(g.WordWnd->height(), 120);
        QCOMPARE(g.Header->SectionWidth(1), 150);
        QCOMPARE(g.FView->RightMargin(), 150 - 7);
        QCOMPARE(after.breakLines, before.breakLines);
        QCOMPARE(after.mnem, before.mnem);
        QCOMPARE(after.strong, before.strong);
        QCOMPARE(after.text, before.text);
        QCOMPARE(after.hint, before.hint);
        QVERIFY(after.breakLines && !after.mnem && after.strong && !after.text && !after.hint);
        QVERIFY(!before.light && !before.lit);
        QVERIFY(!after.light && !after.lit);  // the restored search lights nothing while the option is off
        QCOMPARE(g.aMnem->isChecked(), after.mnem);
        QCOMPARE(after.align, int(taRightJustify));
        QVERIFY(g.aRight->isChecked() && !g.aCenter->isChecked());
        QVERIFY(after.greekResults);
        QCOMPARE(after.marginColor, 0x123456);
        QCOMPARE(after.currentColor, 0x654321);
        QVERIFY(SameFont(after.trans, before.trans));
        QVERIFY(SameFont(after.mnemFont, before.mnemFont));
        QVERIFY(SameFont(after.margin, before.margin));
        QCOMPARE(after.transColor, 0x0000AA);
        QCOMPARE(after.mnemColor, 0x00AAAA);
        // The negative colour comes back as it was written.
        QCOMPARE(after.marginFontColor, -2147483640);
        QCOMPARE(after.interval, 150);
        QCOMPARE(after.greekSize, 17);
        QCOMPARE(after.greekColor, 0x00AA00);
        QCOMPARE(after.greekNumColor, 0x808000);
        QCOMPARE(after.highlight, 0x0000C0);
        QCOMPARE(after.status, 0x00C000);
        QCOMPARE(after.wordGreek, 0xC00000);
        QCOMPARE(after.wordMnem, 0x808080);
        QCOMPARE(after.searchFace, std::string("Arial"));
        QCOMPARE(after.searchSize, 12);
        QCOMPARE(after.searchColor, 0x0000FF);
        QCOMPARE(after.wordFace, std::string("Tahoma"));
        QCOMPARE(after.wordSize, 0);
        QCOMPARE(after.wordColor, 0x800000);
        QCOMPARE(after.back, before.back);
        QCOMPARE(after.forward, before.forward);
        QVERIFY(g.aBack->isEnabled());
        QVERIFY(g.aForward->isEnabled());
        QCOMPARE(after.rusTexts, before.rusTexts);
        QCOMPARE(after.greekTexts, before.greekTexts);
        QCOMPARE(after.book, 5);
        QCOMPARE(after.chapter, 1);
        QCOMPARE(after.verse, 4);
        // The search itself is not rerun here; its offset, method, page and markup must simply
        // match the saved ones.
        QCOMPARE(after.lastSearch.WordOffset, before.lastSearch.WordOffset);
        QCOMPARE(after.lastSearch.Method, before.lastSearch.Method);
        QCOMPARE(after.page, 1);
        QCOMPARE(after.pageMarkup, before.pageMarkup);
        QCOMPARE(after.term, before.term);
        QCOMPARE(after.wordMarkup, before.wordMarkup);

        // Maximized: only the flag changes; the bounds stay those of the last normal window.
        g.Form.showMaximized();
        QTRY_VERIFY(g.Form.isMaximized());
        Stop();
        // The MainForm section keeps Width and Left from the last normal window while Maximized is
        // 1.
        TIniFile ini(path.toStdString());
        ini.SelectSection("MainForm");
        QCOMPARE(ini.ReadString("Maximized", ""), std::string("1"));
        QCOMPARE(ini.ReadInteger("Width", 0), bounds.width());
        QCOMPARE(ini.ReadInteger("Left", 0), bounds.left());
        // The window is left open; cleanup destroys it.
        Start(path);
        QVERIFY(F().Form.isMaximized());
    }

    void garbageGivesTheDefaults_data() {
        QTest::addColumn<QByteArray>("content");
        // 64 KiB of bytes from a generator with the fixed seed 1234, so every run feeds the same
        // junk.
        QByteArray junk(64 * 1024, 0);
        QRandomGenerator random(1234);
        for (char& c : junk) c = static_cast<char>(random.bounded(256));
        QTest::newRow("binary junk") << junk;
        QTest::newRow("empty") << QByteArray();
        // Lines outside any section, an empty key, an unclosed bracket and semicolons, with no
        // valid section anywhere.
        QTest::newRow("no sections") << QByteArray("Book = 4\r\n=\r\n[\r\n;;\r\n");
        // Out-of-range or non-numeric values in every section. The view must still show its
        // defaults, and every size must stay within its range.
        QTest::newRow("values nobody saved") << QByteArray(
            "[MainForm]\r\nMaximized = 0\r\nWidth = 99999999\r\nHeight = -5\r\nTop = -40000\r\nLeft = 77777\r\n"
            "[Main]\r\nSearchWidth = -100\r\nWordInfoHeight = 99999999\r\nTextAlign = 9\r\nRightMargin = -3\r\n"
            "Mnemonics = x\r\n"
            "[Fonts]\r\nTransSize = -9\r\nMnemSize = 100000\r\nMargStyle = zz\r\nInterval = 0\r\nGreekSize = 100000\r\n"
            "SearchSize = -1\r\n"
            "[Last Position]\r\nBook = 99\r\nChapter = -3\r\nVerse = 0\r\nWord = 12345\r\nMethod = 77\r\n"
            "TextToFind = abc\r\nPage = 1000\r\nTerm = !999999\r\n"
            "[Back]\r\nabc\r\n123456789\r\n-1\r\n[Forwared]\r\n0\r\n");
    }
    // All rows write the same file name; WriteAll truncates it each time.
    void garbageGivesTheDefaults() {
        QFETCH(QByteArray, content);
        const QString path = dir.filePath("garbage.ini");
        WriteAll(path, content);
        Start(path);
        ExpectDefaultsOfTheView();
        TGreekView& v = *F().FView;
        // Whatever the file holds, the sizes stay within these ranges: 5 to 200 for Greek size, 20
        // to 500 for interval, 1 to 200 points for each font, and no negative search size.
        QVERIFY(v.GreekSize() >= 5 && v.GreekSize() <= 200);
        QVERIFY(v.Interval >= 20 && v.Interval <= 500);
        for (const QFont& font : {v.Font.Font, v.MnemFont.Font, v.MarginFont.Font})
            QVERIFY(font.pointSize() >= 1 && font.pointSize() <= 200);
        QVERIFY(F().SearchWnd->DefFontSize() >= 0);
        // A maximized window skips the desktop check; a normal one must lie wholly on the desktop.
        if (!F().Form.isMaximized()) QVERIFY(Desktop().contains(F().Form.frameGeometry()));
        Stop();
    }

    void anUnreadableFileGivesTheDefaults() {
        // A directory takes the file's place, so reading and writing it both fail.
        const QString path = dir.filePath("folder.ini");  // a folder where the file should be
        QVERIFY(QDir(dir.path()).mkpath("folder.ini"));
        Start(path);
        QVERIFY(F().Form.isMaximized());
        ExpectDefaultsOfTheView();
        Stop();
        // After Stop the directory is still there; saving did not replace it.
        QVERIFY(QFileInfo(path).isDir());
    }

    void aReadOnlyFileIsLeftUnchanged() {
        const QString path = dir.filePath("readonly.ini");
        const QByteArray content("[Last Position]\r\nBook = 2\r\nChapter = 2\r\nVerse = 3\r\n\r\n[Back]\r\n66305\r\n");
        WriteAll(path, content);
        // Read permission only, for owner, group and others.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        Start(path);
        QCOMPARE(F().FView->CurrentBook(), 2);
        QCOMPARE(F().FView->CurrentChapter(), 2);
        QCOMPARE(F().FView->MarkedVerse(), 3);
        // The single number in Back becomes the one entry of the back menu.
        QCOMPARE(Places(F().menuBack), std::vector<int>{PackPlace({1, 3, 1})});
        // Changing the place and an option means any write would change the file's bytes.
        F().FView->GoToVerse({6, 1, 1});
        F().aMnem->trigger();
        Stop();
        // The file must still hold exactly the bytes written above.
        QCOMPARE(ReadAll(path), content);
    }
};

int main(int argc, char** argv) {
    // Uses the offscreen platform unless one is already chosen, so the tests run without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SettingsRoundTripTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "settings_roundtrip_test.moc"
