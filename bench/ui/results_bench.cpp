// The result pages of the main window for a result of many pages: SearchComplete with its first
// page shown, a turn to the next page, and opening a page menu. The result is the Synodal text
// searched for "и": 7,904 verses in 159 pages on the full module (a text of one letter, which the
// dialog refuses, but the longest result the engine makes). The window is shown offscreen.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <memory>

#include "interlinear/GreekView.h"
#include "mainwindow/MainWindow.h"
#include "markup/TextView.h"
#include "search/SearchEngine.h"
#include "session/Session.h"
#include "startup/StartupChecks.h"
#include "startup/StartupPrompt.h"
#include "text/CodePage1251.h"

namespace tavrolex::bench {

// Where the data module is (full when built, else the sample); startup_bench.cpp.
QString ModuleFolder();

namespace {

class NoPrompt : public IStartupPrompt {
public:
    bool Confirm(const QString&, const QString&) override { return false; }
    void Message(const QString&) override {}
};

// The window's result pages are reached as a person and the view reach them: the view's end of a
// search, the page bar's links, the page button and its menu.
struct ResultsWindow {
    QTemporaryDir dir;
    std::unique_ptr<TMainForm> form;
    TGreekView* view = nullptr;
    TTextView* searchPanel = nullptr;
    QAction* nextPage = nullptr;
    QMenu* laterPages = nullptr;
    TSearchResult result;

    ResultsWindow() {
        NoPrompt prompt;
        if (!LoadDataModule(prompt, {ModuleFolder()})) return;
        form = std::make_unique<TMainForm>(dir.filePath(QStringLiteral("tavrolex.ini")), nullptr);
        view = form->findChild<TGreekView*>(QStringLiteral("FView"));
        searchPanel = form->findChild<TTextView*>(QStringLiteral("SearchWnd"));
        nextPage = form->findChild<QAction*>(QStringLiteral("aNext"));
        laterPages = form->findChild<QMenu*>(QStringLiteral("menuPageB"));
        form->resize(1280, 900);
        form->show();
        QApplication::processEvents();
        TLastSearch last;
        Search(form->Session().TextModule, form->Session().SynodalModule, last, nullptr, Utf8ToCp1251("и"), false,
               kMethodSynodalText, result);
    }
    void SearchComplete() const { view->OnSearchComplete(result, true); }
    void LoadPage(int Page) const {
        searchPanel->onLinkClicked(searchPanel, std::string(1, '+').append(std::to_string(Page)));
    }
    ~ResultsWindow() {
        form.reset();
        DllLoader.reset();
    }
    int Pages() const { return static_cast<int>(form->Session().ResultPages.size()); }
};

void Counters(benchmark::State& state, const ResultsWindow& w) {
    state.counters["results"] = w.result.Count;
    state.counters["pages"] = w.Pages();
}

void BM_SearchCompleteOpensFirstPage(benchmark::State& state) {
    ResultsWindow w;
    if (!w.form) return state.SkipWithError("the data module did not load");
    for (auto _ : state) w.SearchComplete();
    Counters(state, w);
}

void BM_PageTurnNext(benchmark::State& state) {
    ResultsWindow w;
    if (!w.form) return state.SkipWithError("the data module did not load");
    w.SearchComplete();
    for (auto _ : state) {
        if (!w.nextPage->isEnabled()) w.LoadPage(0);  // past the last page: start again
        w.nextPage->trigger();
    }
    Counters(state, w);
}

// What a reader waits for when opening the later-pages menu in the middle of the result.
void BM_PageMenuOpensInTheMiddle(benchmark::State& state) {
    ResultsWindow w;
    if (!w.form) return state.SkipWithError("the data module did not load");
    w.SearchComplete();
    for (auto _ : state) {
        state.PauseTiming();
        w.LoadPage(w.Pages() / 2);
        state.ResumeTiming();
        w.laterPages->popup(QPoint(0, 0));
        w.laterPages->hide();
    }
    Counters(state, w);
    state.counters["items"] = static_cast<double>(w.laterPages->actions().size());
}

BENCHMARK(BM_SearchCompleteOpensFirstPage)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_PageTurnNext)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_PageMenuOpensInTheMiddle)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tavrolex::bench
