// After a search: lighting its words in one chapter (every chapter opened pays it), and the
// counts of the chart of hits by book. On the full module when it is built, else the sample.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/ModuleLoader.h"
#include "search/FoundWords.h"
#include "search/SearchEngine.h"
#include "text/CodePage1251.h"

namespace tavrolex {
namespace {

constexpr int kLuke = 3;  // Luke 1, 80 verses: one of the longest chapters

class Modules {
public:
    Modules() {
        std::filesystem::path file = TAVROLEX_FULL_MODULE;
        if (file.empty() || !std::filesystem::exists(file)) file = TAVROLEX_SAMPLE_MODULE;
        loader_ = std::make_unique<TDllLoader>(file.stem().string(), std::vector<std::string>{file.parent_path().string()});
        Ready = loader_->Ready && Main.Open(loader_->MainBlock, loader_->MainSize) &&
                Rst.Open(loader_->RstBlock, loader_->RstSize);
    }

    // The first word record with that Strong's number; 0 when there is none.
    int WordOffset(int Strong) const {
        for (size_t pos = 0; pos + kUnitSize <= Main.UnitsSize;) {
            const auto* u = reinterpret_cast<PTextUnit>(Main.Units + pos);
            if (u->GreekWord == 0) {
                pos += kChapterEndSize;
                continue;
            }
            if (u->Strong == Strong) return Main.UnitOffset(u);
            pos += kUnitSize;
        }
        return 0;
    }

    TTextModule Main;
    TSimpleTextModule Rst;
    bool Ready = false;

private:
    std::unique_ptr<TDllLoader> loader_;
};

Modules& Loaded() {
    static Modules modules;
    return modules;
}

// Strong: the start word's number for methods 0 to 2; Utf8: the typed text of the others.
void LightChapter(benchmark::State& state, uint8_t method, int strong, const std::string& utf8) {
    Modules& m = Loaded();
    if (!m.Ready) {
        state.SkipWithError("no module");
        return;
    }
    const TLastSearch request{strong ? m.WordOffset(strong) : 0, method,
                              method == kMethodGreekText ? utf8 : Utf8ToCp1251(utf8)};
    TFoundWords found(m.Main, m.Rst, request);
    int lit = 0;
    for (auto _ : state) {
        const TChapterLight light = found.Chapter(kLuke, 1);
        lit = 0;
        for (bool on : light.Units) lit += on;
        for (const auto& spans : light.Verses) lit += static_cast<int>(spans.size());
        benchmark::DoNotOptimize(lit);
    }
    state.counters["lit"] = lit;
}

BENCHMARK_CAPTURE(LightChapter, AllFormsOfTheArticle, kMethodAllForms, 3588, "")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LightChapter, ExactFormOfKai, kMethodExactForm, 2532, "")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LightChapter, StrongOfKai, kMethodStrong, 2532, "")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LightChapter, GlossOt, kMethodGloss, 0, "от")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LightChapter, GreekOu, kMethodGreekText, 0, "ou")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LightChapter, SynodalNe, kMethodSynodalText, 0, "не")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LightChapter, MissingInGreek, kMethodMissingInGreek, 0, "")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LightChapter, MissingInTranslation, kMethodMissingInTranslation, 0, "")
    ->Unit(benchmark::kMicrosecond);

// Paid once per search when its results arrive: the bit sets of a typed-text query.
void PrepareLighting(benchmark::State& state, uint8_t method, const std::string& utf8) {
    Modules& m = Loaded();
    if (!m.Ready) {
        state.SkipWithError("no module");
        return;
    }
    const TLastSearch request{0, method, method == kMethodGreekText ? utf8 : Utf8ToCp1251(utf8)};
    for (auto _ : state) {
        TFoundWords found(m.Main, m.Rst, request);
        benchmark::DoNotOptimize(&found);
    }
}

BENCHMARK_CAPTURE(PrepareLighting, GlossOt, kMethodGloss, "от")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PrepareLighting, GreekOu, kMethodGreekText, "ou")->Unit(benchmark::kMicrosecond);

// What the chart needs once the search is done: its bars from the counts the search kept.
void ChartCounts(benchmark::State& state, uint8_t method, int strong) {
    Modules& m = Loaded();
    if (!m.Ready) {
        state.SkipWithError("no module");
        return;
    }
    TLastSearch last;
    TSearchResult result;
    Search(m.Main, m.Rst, last, m.Main.UnitAt(m.WordOffset(strong)), "", false, method, result);
    for (auto _ : state) {
        const std::vector<TBookBar> bars = BookBars(result.Hits, m.Main.BookCount);
        benchmark::DoNotOptimize(bars.data());
    }
    state.counters["verses"] = result.Count;
}

BENCHMARK_CAPTURE(ChartCounts, StrongOfKai, kMethodStrong, 2532)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ChartCounts, AllFormsOfTheArticle, kMethodAllForms, 3588)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavrolex
