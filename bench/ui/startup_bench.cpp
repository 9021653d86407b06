// Start-up of the main window in process: the data module mapped and checked, the main window and
// the dialogs created, and the window shown until the interlinear view has painted its first
// chapter. The full module is used when it was built, else the sample.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QTemporaryDir>

#include "interlinear/GreekView.h"
#include "mainwindow/MainWindow.h"
#include "startup/StartupChecks.h"
#include "startup/StartupPrompt.h"

namespace tavrolex::bench {

QString ModuleFolder() {
    const char* full = TAVROLEX_FULL_MODULE;
    return QFileInfo(QString::fromUtf8(*full ? full : TAVROLEX_SAMPLE_MODULE)).absolutePath();
}

}  // namespace tavrolex::bench

namespace {

using namespace tavrolex;
using bench::ModuleFolder;

class QuietPrompt : public IStartupPrompt {
public:
    bool Confirm(const QString&, const QString&) override { return false; }
    void Message(const QString&) override {}
};

class PaintWatcher : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted = true;
        return false;
    }
};

void BM_StartupToFirstPaint(benchmark::State& state) {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("tavrolex.ini"));
    QuietPrompt prompt;
    for (auto _ : state) {
        if (!LoadDataModule(prompt, {ModuleFolder()})) {
            state.SkipWithError("the data module did not load");
            return;
        }
        auto form = std::make_unique<TMainForm>(ini, nullptr);
        PaintWatcher watcher;
        form->findChild<TGreekView*>(QStringLiteral("FView"))->viewport()->installEventFilter(&watcher);
        form->show();
        while (!watcher.painted) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.PauseTiming();
        form.reset();
        DllLoader.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToFirstPaint)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
