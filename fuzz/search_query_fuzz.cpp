// A search query from arbitrary bytes, along every road a query takes: typed into the Greek box
// (each key mapped), pasted into either box as Unicode, or as raw code page 1251 bytes; then
// normalised, folded, cut into words and matched against every gloss, Greek form and verse of the
// sample module by the three text searches.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data/InterlinearModule.h"
#include "data/ModuleLoader.h"
#include "data/SynodalModule.h"
#include "search/GreekKeyboard.h"
#include "search/SearchEngine.h"
#include "search/SearchText.h"
#include "search/SearchTypes.h"
#include "text/CodePage1251.h"

using namespace tavrolex;

namespace {

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

struct Sample {
    std::unique_ptr<TDllLoader> loader;
    TTextModule main;
    TSimpleTextModule rst;

    Sample() {
        const std::string path = TAVROLEX_SAMPLE_MODULE;
        const size_t slash = path.rfind('/');
        loader = std::make_unique<TDllLoader>("Mirtosa", std::vector<std::string>{path.substr(0, slash)});
        if (!loader->Ready) return;  // unopened modules: the searches still run, finding nothing
        main.Open(loader->MainBlock, loader->MainSize);
        rst.Open(loader->RstBlock, loader->RstSize);
    }
};

void SearchChecked(const Sample& sample, const std::string& text, bool greek, uint8_t method) {
    TLastSearch last;
    TSearchResult result;
    Search(sample.main, sample.rst, last, nullptr, text, greek, method, result);
    Check(result.Count >= 0);
    Check(last.Text == text && last.Method == method && last.WordOffset == 0);
    Check((result.Count == 0) == result.Ranges.empty());
    if (!HasSearchLetter(NormalizeQuery(text), method == kMethodGreekText)) Check(result.Count == 0);
    // One range line per page of results.
    size_t lines = result.Ranges.empty() ? 0 : 1;
    for (size_t at = result.Ranges.find("\r\n"); at != std::string::npos; at = result.Ranges.find("\r\n", at + 2))
        if (at + 2 < result.Ranges.size()) ++lines;
    Check(lines == static_cast<size_t>((result.Count + kResultsPerPage - 1) / kResultsPerPage));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Sample sample;
    const std::string raw(reinterpret_cast<const char*>(data), size);

    // The Greek box: every key press mapped, discarded keys dropped.
    std::string keyed;
    for (char c : raw)
        if (const char key = GreekKeyFor(c)) keyed += key;
    for (char c : keyed) Check(c == ' ' || c == '\b' || (c >= 'a' && c <= 'z'));

    // A paste into the Russian box arrives through the code page; what it lacks becomes "?".
    const std::string pasted = Utf8ToCp1251(raw);
    // A paste into the Greek box: Unicode Greek, composed or decomposed, to the letters' codes.
    const std::string greekPasted = UnicodeToSearchLetters(raw);
    for (char c : greekPasted) Check(c == ' ' || c == '\b' || (c >= 'a' && c <= 'z'));

    const std::string normal = NormalizeQuery(raw);
    for (char c : normal) Check(!IsQueryPunctuation(static_cast<unsigned char>(c)));
    const std::string base = GreekToBase(normal);
    Check(base.size() <= normal.size());
    std::string words = normal;
    for (int n = 0; n < 64 && !words.empty(); ++n) CutWord(words, " ");
    MakeQueryItems(normal);

    SearchChecked(sample, raw, false, kMethodGloss);
    SearchChecked(sample, pasted, false, kMethodSynodalText);
    SearchChecked(sample, keyed, true, kMethodGreekText);
    if (greekPasted != keyed) SearchChecked(sample, greekPasted, true, kMethodGreekText);
    return 0;
}
