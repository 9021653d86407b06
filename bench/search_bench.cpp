// Time of one whole search of each kind over the full module when it is built, else over the
// sample module. Each method has its heaviest query a reader can run (the dialog refuses texts of
// one letter) and a selective one; the "results" counter tells them apart on the figures.
#include <benchmark/benchmark.h>

#if defined(__unix__)
#include <sys/resource.h>
#endif

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "data/ModuleLoader.h"
#include "search/SearchEngine.h"
#include "text/CodePage1251.h"

namespace tavrolex {
namespace {

constexpr int16_t kStrongHo = 3588;     // ὁ, the article: the most frequent word of the text
constexpr int16_t kStrongKai = 2532;    // καί
constexpr int16_t kStrongLogos = 3056;  // λόγος: a few hundred places

struct LoadedModule {
    std::unique_ptr<TDllLoader> loader;
    TTextModule main;
    TSimpleTextModule rst;
    bool ready = false;
    std::string error;
    std::map<int16_t, PTextUnit> first;  // the first word of each Strong's number above
    PTextUnit hoCommonest = nullptr;     // ὁ in its most frequent morphology code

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
        std::map<uint16_t, std::pair<int, PTextUnit>> hoCodes;
        for (size_t pos = 0; pos + kUnitSize <= main.UnitsSize;) {
            const auto* u = reinterpret_cast<PTextUnit>(main.Units + pos);
            if (u->GreekWord == 0) {
                pos += kChapterEndSize;
                continue;
            }
            if (u->Strong == kStrongHo || u->Strong == kStrongKai || u->Strong == kStrongLogos) first.emplace(u->Strong, u);
            if (u->Strong == kStrongHo) {
                auto& code = hoCodes[u->Mnem];
                if (code.first++ == 0) code.second = u;
            }
            pos += kUnitSize;
        }
        int most = 0;
        for (const auto& [mnem, code] : hoCodes)
            if (code.first > most) most = code.first, hoCommonest = code.second;
        ready = true;
    }
};

bool& SearchedBefore() {
    static bool searched = false;
    return searched;
}

long MinorFaults() {
#if defined(__unix__)
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
#else
    return 0;
#endif
}

LoadedModule& Module() {
    static LoadedModule module;
    return module;
}

// Word: the start word of methods 0 to 2; Greek: results as Greek forms (for method 4 the text
// is the letters of the Greek keyboard); other texts are UTF-8 Russian.
void RunSearch(benchmark::State& state, uint8_t method, PTextUnit (*word)(LoadedModule&), const std::string& utf8Text,
               bool greek) {
    LoadedModule& m = Module();
    if (!m.ready) {
        state.SkipWithError(("no module: " + m.error).c_str());
        return;
    }
    const PTextUnit start = word ? word(m) : nullptr;
    if (word && !start) {
        state.SkipWithError("the start word is not in this module");
        return;
    }
    const std::string text = method == kMethodGreekText ? utf8Text : Utf8ToCp1251(utf8Text);
    TLastSearch last;
    int count = 0;
    size_t bytes = 0;
    SearchedBefore() = true;
    for (auto _ : state) {
        TSearchResult result;
        Search(m.main, m.rst, last, start, text, greek, method, result);
        count = result.Count;
        bytes = result.Text.size();
        benchmark::DoNotOptimize(result.Text.data());
    }
    state.counters["results"] = count;
    state.counters["text_bytes"] = static_cast<double>(bytes);
}

// The first heavy search of a process, as a reader's first search after start-up: it brings in
// memory nothing has used yet, which a warm process has. It means something only as the first
// search of a fresh process, so it refuses to run after any other; run each in a process of its
// own and take the median, for example:
//   for i in $(seq 9); do build/bin/tavrolex_bench --benchmark_filter='^FirstInProcess/AllFormsOfHo/'; done
// "faults" counts the pages the search brought in.
void FirstInProcess(benchmark::State& state, uint8_t method, PTextUnit (*word)(LoadedModule&), const std::string& utf8Text,
                    bool greek) {
    LoadedModule& m = Module();
    if (!m.ready) return state.SkipWithError(("no module: " + m.error).c_str());
    if (SearchedBefore()) return state.SkipWithError("not the first search of this process: run it alone");
    const PTextUnit start = word ? word(m) : nullptr;
    const std::string text = method == kMethodGreekText ? utf8Text : Utf8ToCp1251(utf8Text);
    TLastSearch last;
    long faults = 0;
    for (auto _ : state) {
        const long before = MinorFaults();
        TSearchResult result;
        Search(m.main, m.rst, last, start, text, greek, method, result);
        benchmark::DoNotOptimize(result.Text.data());
        faults = MinorFaults() - before;
        state.counters["results"] = result.Count;
    }
    SearchedBefore() = true;
    state.counters["faults"] = static_cast<double>(faults);
}

PTextUnit Ho(LoadedModule& m) { return m.first[kStrongHo]; }
PTextUnit HoCommonestForm(LoadedModule& m) { return m.hoCommonest; }
PTextUnit Kai(LoadedModule& m) { return m.first[kStrongKai]; }
PTextUnit Logos(LoadedModule& m) { return m.first[kStrongLogos]; }

#define SEARCH_BENCH(name, ...) BENCHMARK_CAPTURE(RunSearch, name, __VA_ARGS__)->Unit(benchmark::kMillisecond)

// The heaviest of each method.
SEARCH_BENCH(AllFormsOfHo, kMethodAllForms, Ho, "", false);
SEARCH_BENCH(AllFormsOfHoInGreek, kMethodAllForms, Ho, "", true);
SEARCH_BENCH(ExactFormOfHoCommonestCode, kMethodExactForm, HoCommonestForm, "", false);
SEARCH_BENCH(StrongOfHo, kMethodStrong, Ho, "", false);
SEARCH_BENCH(GlossTwoLettersNe, kMethodGloss, nullptr, "не", false);
SEARCH_BENCH(GreekTwoLettersOu, kMethodGreekText, nullptr, "ou", true);
SEARCH_BENCH(GreekTwoLettersAi, kMethodGreekText, nullptr, "ai", true);
SEARCH_BENCH(SynodalTwoLettersNe, kMethodSynodalText, nullptr, "не", false);
SEARCH_BENCH(SynodalTwoLettersOn, kMethodSynodalText, nullptr, "он", false);
SEARCH_BENCH(MissingInGreek, kMethodMissingInGreek, nullptr, "", false);
SEARCH_BENCH(MissingInTranslation, kMethodMissingInTranslation, nullptr, "", false);

// Second heaviest word, and selective queries.
SEARCH_BENCH(AllFormsOfKai, kMethodAllForms, Kai, "", true);
SEARCH_BENCH(AllFormsOfLogos, kMethodAllForms, Logos, "", false);
SEARCH_BENCH(ExactFormOfLogosFirstPlace, kMethodExactForm, Logos, "", false);
SEARCH_BENCH(StrongOfLogos, kMethodStrong, Logos, "", false);
SEARCH_BENCH(GlossTwoRussianWords, kMethodGloss, nullptr, "слово бог", false);
SEARCH_BENCH(GlossTwoEnglishWords, kMethodGloss, nullptr, "son of", false);
SEARCH_BENCH(GreekWordLogos, kMethodGreekText, nullptr, "logos", true);
SEARCH_BENCH(SynodalWord, kMethodSynodalText, nullptr, "слово", false);
// One letter: the dialog refuses it; kept to show the engine's own ceiling.
SEARCH_BENCH(SynodalOneLetterI, kMethodSynodalText, nullptr, "и", false);

#define FIRST_SEARCH_BENCH(name, ...) \
    BENCHMARK_CAPTURE(FirstInProcess, name, __VA_ARGS__)->Iterations(1)->Unit(benchmark::kMillisecond)
FIRST_SEARCH_BENCH(AllFormsOfHo, kMethodAllForms, Ho, "", false);
FIRST_SEARCH_BENCH(GreekTwoLettersOu, kMethodGreekText, nullptr, "ou", true);

}  // namespace
}  // namespace tavrolex
