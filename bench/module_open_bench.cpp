// Opening the data module the way start-up does: map the file, check every block, index every
// string list.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "data/InterlinearModule.h"
#include "data/ModuleLoader.h"
#include "data/StringList.h"
#include "data/SynodalModule.h"

namespace {

// Skips before any timing when the path is empty or names no file. Each iteration makes a fresh
// loader and opens both text modules and both string lists, so one iteration costs a whole
// start-up open; a loader that is not Ready ends the run with its own Error.
void OpenModule(benchmark::State& state, const std::string& path) {
    if (path.empty() || !std::filesystem::exists(path)) {
        state.SkipWithError(("module not built: " + path).c_str());
        return;
    }
    // The loader takes a name and a list of folders, so the path is split: for example
    // "/b/data/Mirtosa.dll" gives the folder "/b/data" and the name "Mirtosa".
    const std::string dir = std::filesystem::path(path).parent_path().string();
    const std::string name = std::filesystem::path(path).stem().string();
    for (auto _ : state) {
        tavrolex::TDllLoader loader(name, {dir});
        if (!loader.Ready) {
            state.SkipWithError(loader.Error.c_str());
            return;
        }
        tavrolex::TTextModule text;
        tavrolex::TSimpleTextModule synodal;
        tavrolex::TStrList strongs, dictionary;
        text.Open(loader.MainBlock, loader.MainSize);
        synodal.Open(loader.RstBlock, loader.RstSize);
        strongs.Load(loader.StrongsBlock, loader.StrongsSize);
        dictionary.Load(loader.DictBlock, loader.DictSize);
        // Summing the counts keeps the opened module and lists in use, so the opening work inside
        // the loop stays part of what is timed.
        benchmark::DoNotOptimize(text.GreekWords.Count + strongs.Count + dictionary.Count);
    }
    state.SetLabel(path);
}

void BM_OpenSampleModule(benchmark::State& state) { OpenModule(state, TAVROLEX_SAMPLE_MODULE); }
BENCHMARK(BM_OpenSampleModule)->Unit(benchmark::kMillisecond);

// When the full module is not built the path is empty and OpenModule skips this benchmark with its
// message.
void BM_OpenFullModule(benchmark::State& state) { OpenModule(state, TAVROLEX_FULL_MODULE); }
BENCHMARK(BM_OpenFullModule)->Unit(benchmark::kMillisecond);

}  // namespace
