#include "data/ModuleLoader.h"

#include "data/PeResources.h"

namespace tavrolex {

TDllLoader::TDllLoader(const std::string& libraryName, const std::vector<std::string>& directories) {
    const std::string fileName = libraryName + ".dll";
    std::vector<std::string> places = directories;
    if (places.empty()) places.push_back(".");
    std::string tried;
    for (const std::string& dir : places) {
        std::string path = dir.empty() ? fileName : dir + "/" + fileName;
        std::string problem;
        if (Handle.Open(path, &problem)) {
            Path = path;
            LoadImage(Handle.Data(), Handle.Size());
            if (!Ready) Error = path + ": " + Error;
            return;
        }
        tried += tried.empty() ? problem : "; " + problem;
    }
    Error = fileName + " not found (" + tried + ")";
}

void TDllLoader::Reset() {
    Ready = false;
    MainBlock = StrongsBlock = RstBlock = DictBlock = nullptr;
    MainSize = DictSize = StrongsSize = RstSize = 0;
    Error.clear();
    Info = ModuleInfo{};
}

bool TDllLoader::LoadImage(const uint8_t* image, size_t size) {
    Reset();
    PeResources resources;
    if (!resources.Open(image, size, &Error)) return false;
    struct Wanted {
        const char* name;
        const uint8_t** block;
        uint32_t* size;
    };
    const Wanted wanted[] = {
        {"Mirtosa", &MainBlock, &MainSize},
        {"Strongs", &StrongsBlock, &StrongsSize},
        {"RST", &RstBlock, &RstSize},
        {"DICT", &DictBlock, &DictSize},
    };
    std::string missing;
    for (const Wanted& w : wanted) {
        std::string problem;
        if (!resources.FindRcData(w.name, w.block, w.size, &problem))
            missing += (missing.empty() ? "" : "; ") + problem;
    }
    if (!missing.empty()) {
        Error = missing;
        return false;
    }
    if (!MainSize || !StrongsSize) {
        Error = MainSize ? "\"Strongs\" block is empty" : "\"Mirtosa\" block is empty";
        return false;
    }
    // Every block is checked before anything reads it, so a bad file can never be read out of bounds.
    const ModuleBlocks blocks{MainBlock, MainSize, StrongsBlock, StrongsSize, RstBlock, RstSize, DictBlock, DictSize};
    Ready = ValidateModule(blocks, &Info, &Error);
    return Ready;
}

}  // namespace tavrolex
