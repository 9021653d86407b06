#pragma once
#include <string>

#include "BuildReport.h"
#include "SourceTables.h"

namespace tavrolex {

class NelkoEncoding;

// The blocks of the data module, byte for byte.
struct ModuleBlockBytes {
    std::string main;     // "Mirtosa", GTX2
    std::string strongs;  // "Strongs", string list indexed by Strong's number
    std::string rst;      // "RST", GXTM
    std::string dict;     // "DICT", string list indexed by lemma index
    std::string caption;  // "CAPTION", code page 1251; not written when empty
};

// Converts the tables (Greek to Nelko bytes, the rest to code page 1251) and lays out the blocks.
// False when the report holds errors.
bool BuildModuleBlocks(const SourceTables& tables, const NelkoEncoding& encoding, ModuleBlockBytes* blocks,
                       BuildReport* report);

// The resource-only DLL that carries the blocks.
std::string PackModule(const ModuleBlockBytes& blocks);

// The whole build: tables folder and encoding table in (empty: the table compiled into the core),
// module file out. A caption given here replaces the one of the tables. Nothing is written when the
// report holds errors.
bool BuildModuleFile(const std::string& tablesDir, const std::string& nelkoTable, const std::string& outFile,
                     BuildReport* report, const std::string& caption = std::string());

}  // namespace tavrolex
