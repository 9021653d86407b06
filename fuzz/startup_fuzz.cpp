// The start-up read of a data module from arbitrary bytes, as the program does it: the file is
// written where the loader looks, mapped and validated; both text modules, the two string lists
// and the caption are read; chapter 1 of book 1 is laid out at verse 1, its first word explained,
// and one search run. The search method is the input's last byte modulo 8, so the fuzzer reaches
// all eight.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "data/InterlinearModule.h"
#include "data/ModuleLoader.h"
#include "data/StringList.h"
#include "data/SynodalModule.h"
#include "interlinear/GreekLayout.h"
#include "search/SearchEngine.h"
#include "search/SearchTypes.h"
#include "wordpanel/WordInfo.h"

using namespace tavrolex;

namespace {

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

// Memory-backed when possible: rewriting a file on disk for every input is slow.
std::string ModuleFolder() {
    const char* tmp = std::getenv("TMPDIR");
    const std::string base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : tmp && *tmp ? tmp : "/tmp";
    const std::string dir = base + "/tavrolex-startup-fuzz-" + std::to_string(getpid());
    mkdir(dir.c_str(), 0700);
    return dir;
}

// Every byte equally wide, as a fixed font would measure.
TFontFigures Fixed(int width, int height) {
    TFontFigures f;
    f.Widths.fill(width);
    f.Height = height;
    f.Ascent = height - height / 5;
    return f;
}

PTextUnit FirstWord(const TGreekLayout& view) {
    for (const TWordBox& box : view.FChain)
        if (box.Unit && !IsVerseHeader(box.Unit)) return box.Unit;
    return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const struct Folder {
        std::string dir = ModuleFolder();
        ~Folder() {
            unlink((dir + "/Mirtosa.dll").c_str());
            rmdir(dir.c_str());
        }
    } folder_;
    const std::string& folder = folder_.dir;
    if (std::FILE* f = std::fopen((folder + "/Mirtosa.dll").c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }

    const TDllLoader loader("Mirtosa", {folder});
    if (!loader.Ready) return 0;
    // The loader validated the blocks; the readers must accept what it accepted.
    TStrList strongs, dictionary;
    Check(strongs.Load(loader.StrongsBlock, loader.StrongsSize));
    Check(dictionary.Load(loader.DictBlock, loader.DictSize));
    TSimpleTextModule synodal;
    Check(synodal.Open(loader.RstBlock, loader.RstSize));
    TTextModule text;
    Check(text.Open(loader.MainBlock, loader.MainSize));
    const std::string caption = loader.Caption();
    Check(caption.size() <= loader.CaptionSize);

    TGreekLayout view;
    view.TextModule = &text;
    view.SynodalModule = &synodal;
    view.MeasureFonts({Fixed(10, 20), Fixed(6, 16), Fixed(5, 12), Fixed(7, 14)});
    view.ClientWidth = 800;
    view.ClientHeight = 600;
    view.GoToVerse({1, 1, 1});
    view.SelectAll();

    const PTextUnit word = FirstWord(view);
    const TWordSources sources{&text, &strongs, &dictionary};
    GetWordInfo(sources, word, false);

    const uint8_t method = size ? data[size - 1] % 8 : 0;
    const bool needsWord = method <= kMethodStrong;
    if (needsWord && !word) return 0;
    static const std::string query[] = {"", "", "", "\xE8", "log", "\xE8", "", ""};  // "и" in code page 1251
    TLastSearch last;
    TSearchResult result;
    Search(text, synodal, last, needsWord ? word : nullptr, query[method], method == kMethodGreekText, method, result);
    Check(result.Count >= 0);
    return 0;
}
