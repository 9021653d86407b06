#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/MappedFile.h"
#include "data/ModuleValidator.h"

namespace tavrolex {

// The data module: a resource-only PE library mapped read-only, with its four RCDATA blocks
// "Mirtosa", "Strongs", "RST" and "DICT", and optionally "CAPTION". The block pointers stay valid
// while the loader lives.
class TDllLoader {
public:
    TDllLoader() = default;
    // Maps "<dir>/<libraryName>.dll" from the first directory that has it and reads its blocks.
    // An empty list looks in the current directory.
    TDllLoader(const std::string& libraryName, const std::vector<std::string>& directories);
    TDllLoader(const TDllLoader&) = delete;
    TDllLoader& operator=(const TDllLoader&) = delete;

    // Reads the blocks from a PE image already in memory (the mapped file, or bytes under test);
    // the bytes must outlive every use of the block pointers. Returns Ready.
    bool LoadImage(const uint8_t* image, size_t size);

    MappedFile Handle;
    bool Ready = false;
    const uint8_t* MainBlock = nullptr;
    uint32_t MainSize = 0;
    const uint8_t* StrongsBlock = nullptr;
    const uint8_t* RstBlock = nullptr;
    const uint8_t* DictBlock = nullptr;
    uint32_t DictSize = 0;
    uint32_t StrongsSize = 0;
    uint32_t RstSize = 0;
    const uint8_t* CaptionBlock = nullptr;  // null when the module carries no caption
    uint32_t CaptionSize = 0;

    // The module's caption for the interlinear column (code page 1251); empty when it has none.
    std::string Caption() const;

    std::string Path;   // the file mapped; empty when none was found
    std::string Error;  // why the module is not ready
    ModuleInfo Info;    // figures of the blocks, filled when they are valid

private:
    void Reset();
};

}  // namespace tavrolex
