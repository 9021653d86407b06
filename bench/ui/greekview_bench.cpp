// The interlinear view with Qt fonts: opening Luke 1 (the longest chapter; John 1 when only the
// sample module is built), re-laying it out on a resize, and painting one 1280 x 900 screen.
#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

#include "data/ModuleLoader.h"
#include "interlinear/GreekView.h"

using namespace tavrolex;

namespace {

// Built once and shared by every benchmark through Data(); book stays 0 when the module or either
// text does not open, and Ready() reports that.
struct Fixture {
    std::unique_ptr<TDllLoader> loader;
    TTextModule text;
    TSimpleTextModule synodal;
    int book = 0, chapter = 1;

    Fixture() {
        // The font is added before any view exists, so every layout measures with it; when it
        // cannot be added the run goes on and says so.
        if (QFontDatabase::addApplicationFont(TAVROLEX_SOURCE_DIR "/data/Nelko.ttf") < 0)
            std::fprintf(stderr, "Nelko.ttf not loaded: the figures are for a substitute font\n");
        QString path = TAVROLEX_FULL_MODULE;
        if (path.isEmpty() || !QFileInfo::exists(path)) path = TAVROLEX_SAMPLE_MODULE;
        const QFileInfo file(path);
        // Only the folder comes from the chosen path; the loader is always asked for the name
        // "Mirtosa" in that folder.
        loader = std::make_unique<TDllLoader>("Mirtosa", std::vector<std::string>{file.absolutePath().toStdString()});
        if (!loader->Ready || !text.Open(loader->MainBlock, loader->MainSize) ||
            !synodal.Open(loader->RstBlock, loader->RstSize))
            return;
        // Luke 1 is taken only when book 3 has chapters and its Synodal chapter 1 has more than 70
        // verses; otherwise John 1.
        book = text.ChapterCount(3) > 0 && synodal.VerseCount(3, 1) > 70 ? 3 : 4;  // Luke 1, else John 1
        std::fprintf(stderr, "module %s, book %d chapter 1\n", qPrintable(path), book);
    }
    bool Ready() const { return book != 0; }
};

// A function-local static, so the fixture is first built inside a benchmark, after main() has made
// the QApplication that font loading needs.
Fixture& Data() {
    static Fixture fixture;
    return fixture;
}

std::unique_ptr<TGreekView> MakeView() {
    auto view = std::make_unique<TGreekView>();
    view->TextModule = &Data().text;
    view->SynodalModule = &Data().synodal;
    view->resize(1280, 900);
    view->show();
    // Handles the show and resize events now, so the first layout and paint fall outside the timed
    // loop.
    QApplication::processEvents();
    return view;
}

void BM_GoToVerse(benchmark::State& state) {
    if (!Data().Ready()) return state.SkipWithError("no data module");
    auto view = MakeView();
    for (auto _ : state) view->GoToVerse({Data().book, 1, 1});
    // The counters come from the layout left by the last GoToVerse.
    state.counters["units"] = view->Layout().FUnitCount;
    state.counters["lines"] = view->Layout().FLineCount;
}

void BM_FontsChanged(benchmark::State& state) {
    if (!Data().Ready()) return state.SkipWithError("no data module");
    auto view = MakeView();
    view->GoToVerse({Data().book, 1, 1});
    for (auto _ : state) view->FontsChanged();
}

void BM_ResizeRelayout(benchmark::State& state) {
    if (!Data().Ready()) return state.SkipWithError("no data module");
    auto view = MakeView();
    view->GoToVerse({Data().book, 1, 1});
    // Scrolling mid-chapter makes each re-layout keep a position away from the top.
    view->ScrollToVerse(40);
    int width = 1280;
    int relayouts = 0;
    for (auto _ : state) {
        // The width alternates 1280, 1279, 1280, so every resize changes the width; resizing to
        // the same width would not re-lay out.
        width = width == 1280 ? 1279 : 1280;
        const int before = view->Layout().ClientWidth;
        view->resize(width, 900);  // the viewport's resize re-lays out at once
        relayouts += view->Layout().ClientWidth != before;
    }
    // relayouts counts the iterations whose ClientWidth changed; if any resize left it unchanged,
    // the timing is not of re-layouts and the run is marked failed.
    if (relayouts != state.iterations()) state.SkipWithError("a resize did not re-lay out");
}

void BM_PaintScreen(benchmark::State& state) {
    if (!Data().Ready()) return state.SkipWithError("no data module");
    auto view = MakeView();
    // Strong's numbers and a whole-chapter selection make the paint draw the most it can.
    view->SetStrongNumbers(true);
    view->GoToVerse({Data().book, 1, 1});
    view->SelectAll();
    QImage image(view->viewport()->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        view->viewport()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

BENCHMARK(BM_GoToVerse)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_FontsChanged)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_ResizeRelayout)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_PaintScreen)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    // Defaults to the offscreen platform unless one is set, and must be set before the
    // QApplication is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // QApplication removes the Qt options it recognises from argc and argv, so the benchmark flags
    // are parsed from what remains.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
