// Time of one whole search of each kind over the full module when it is
// built, else over the sample module.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/ModuleLoader.h"
#include "search/SearchEngine.h"
#include "text/CodePage1251.h"

namespace tavrolex {
namespace {

struct LoadedModule {
    std::unique_ptr<TDllLoader> loader;
    TTextModule main;
    TSimleTextModule rst;
    bool ready = false;
    std::string error;
    PTextUnit kai = nullptr;  // the most frequent word: the heaviest word searches

    LoadedModule() {
        std::filesystem::path file = TAVROLEX_FULL_MODULE;
        if (file.empty() || !std::filesystem::exists(file)) file = TAVROLEX_SAMPLE_MODULE;
        loader = std::make_unique<TDllLoader>(file.stem().string(), std::vector<std::string>{file.parent_path().string()});
        if (!loader->Ready) {
            error = loader->Error;
            return;
        }
        if (!main.Open(loader->MainBlock, loader->MainSize) || !rst.Open(loader->RstBlock, loader->RstSize)) {
            error = main.Error + rst.Error;
            return;
        }
        for (size_t pos = 0; pos + kUnitSize <= main.UnitsSize && !kai;) {
            const auto* u = reinterpret_cast<PTextUnit>(main.Units + pos);
            if (u->GreekWord == 0) {
                pos += kChapterEndSize;
                continue;
            }
            if (u->Strong == 2532) kai = u;
            pos += kUnitSize;
        }
        ready = true;
    }
};

LoadedModule& Module() {
    static LoadedModule module;
    return module;
}

void RunSearch(benchmark::State& state, uint8_t method, const std::string& utf8Text, bool greek) {
    LoadedModule& m = Module();
    if (!m.ready) {
        state.SkipWithError(("no module: " + m.error).c_str());
        return;
    }
    const bool needsWord = method <= kMethodStrong;
    if (needsWord && !m.kai) {
        state.SkipWithError("no word with Strong's number 2532");
        return;
    }
    const std::string text = greek ? utf8Text : Utf8ToCp1251(utf8Text);
    TLastSearch last;
    int count = 0;
    for (auto _ : state) {
        TSearchResult result;
        Search(m.main, m.rst, last, needsWord ? m.kai : nullptr, text, greek, method, result);
        count = result.Count;
        benchmark::DoNotOptimize(result.Text.data());
    }
    state.counters["results"] = count;
}

BENCHMARK_CAPTURE(RunSearch, AllFormsOfKai, kMethodAllForms, "", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunSearch, ExactFormOfKai, kMethodExactForm, "", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunSearch, StrongOfKai, kMethodStrong, "", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunSearch, GlossTwoRussianWords, kMethodGloss, "слово бог", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunSearch, GlossTwoEnglishWords, kMethodGloss, "son of", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunSearch, GreekText, kMethodGreekText, "logos", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunSearch, SynodalWord, kMethodSynodalText, "слово", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunSearch, SynodalCommonWord, kMethodSynodalText, "и", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunSearch, MissingInGreek, kMethodMissingInGreek, "", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunSearch, MissingInTranslation, kMethodMissingInTranslation, "", false)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrolex
