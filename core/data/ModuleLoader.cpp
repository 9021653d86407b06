/*
 * Finds the data module file, maps it, pulls the named RCDATA blocks from its PE resources, and
 * runs ValidateModule over all of them. Ready is true only when each of these steps succeeded. The
 * constructor tries the directories in order and stops at the first file that maps, so a bad
 * module there is reported rather than passed over. Error holds the reason from whichever stage
 * failed.
 */
#include "data/ModuleLoader.h"

#include "data/PeResources.h"

namespace tavrolex {

TDllLoader::TDllLoader(const std::string& libraryName, const std::vector<std::string>& directories) {
    const std::string fileName = libraryName + ".dll";
    std::vector<std::string> places = directories;
    if (places.empty()) places.push_back(".");
    std::string tried;
    for (const std::string& dir : places) {
        // An empty directory entry means the bare file name, looked up from the current directory.
        std::string path = dir.empty() ? fileName : dir + "/" + fileName;
        std::string problem;
        if (Handle.Open(path, &problem)) {
            Path = path;
            LoadImage(Handle.Data(), Handle.Size());
            // The file's path goes before the reason, so the message names which module was bad.
            if (!Ready) Error = path + ": " + Error;
            return;
        }
        // Each place that failed adds its reason, joined by "; ", to the final not-found message.
        tried += tried.empty() ? problem : "; " + problem;
    }
    Error = fileName + " not found (" + tried + ")";
}

void TDllLoader::Reset() {
    Ready = false;
    MainBlock = StrongsBlock = RstBlock = DictBlock = CaptionBlock = nullptr;
    MainSize = DictSize = StrongsSize = RstSize = CaptionSize = 0;
    Error.clear();
    Info = ModuleInfo{};
}

bool TDllLoader::LoadImage(const uint8_t* image, size_t size) {
    // Resetting first means a failed load leaves Ready false and no pointers from an earlier
    // image.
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
    // All four names are looked up before failing, so Error lists every missing block at once.
    for (const Wanted& w : wanted) {
        std::string problem;
        if (!resources.FindRcData(w.name, w.block, w.size, &problem))
            missing += (missing.empty() ? "" : "; ") + problem;
    }
    if (!missing.empty()) {
        Error = missing;
        return false;
    }
    // Only the main and Strongs blocks are tested for emptiness here; the other blocks are left to
    // the validators.
    if (!MainSize || !StrongsSize) {
        Error = MainSize ? "\"Strongs\" block is empty" : "\"Mirtosa\" block is empty";
        return false;
    }
    // The caption is optional; a module without it is as good as one with it.
    bool noCaption = false;
    // noCaption is set when the resource is simply absent, which passes; any other failure of the
    // lookup keeps its Error and fails the load.
    if (!resources.FindRcData(kCaptionResourceName, &CaptionBlock, &CaptionSize, &Error, &noCaption) && !noCaption)
        return false;
    // Clears whatever text the lookup of an absent caption left behind.
    Error.clear();
    // Every block is checked before anything reads it, so a bad file can never be read out of bounds.
    const ModuleBlocks blocks{MainBlock, MainSize, StrongsBlock, StrongsSize, RstBlock,
                              RstSize,   DictBlock, DictSize,  CaptionBlock, CaptionSize};
    Ready = ValidateModule(blocks, &Info, &Error);
    return Ready;
}

std::string TDllLoader::Caption() const {
    // The caption is given only after validation passed, and CaptionSize bounds the copy, since
    // the validator refuses bytes below 0x20 and so the block has no zero byte.
    return Ready && CaptionBlock ? std::string(reinterpret_cast<const char*>(CaptionBlock), CaptionSize) : std::string();
}

}  // namespace tavrolex
