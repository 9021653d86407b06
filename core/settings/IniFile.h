#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "files/RegularFile.h"

namespace tavrolex {

// A key of a section. An empty Value and no value are the same thing.
struct TChildItem {
    std::string Name;
    std::string Value;
};

// A section: its keys in file order, with an index so that large files stay linear to load.
struct TRootItem {
    std::string Name;
    std::vector<TChildItem> Keys;
    std::unordered_map<std::string, size_t> KeyIndex;

    TChildItem* Find(std::string_view KeyName);
    const TChildItem* Find(std::string_view KeyName) const;
};

// An INI file held whole in memory: read once, worked on in memory, written back whole.
// Text is code page 1251 bytes; names compare exactly, letter case included.
class TIniStorage {
public:
    // Files larger than this are not read at all: no settings file comes near it, and a
    // stray huge file must not stall start-up or exhaust memory.
    static constexpr size_t kMaxFileSize = 16u << 20;

    explicit TIniStorage(const std::string& FileName = {});

    // Reads the file into the tree. A missing file leaves the tree empty. So does a file that is
    // there but is not read (not a regular file, unreadable, larger than kMaxFileSize), and
    // SaveToFile then never writes over it: the settings in it are worth more than the defaults.
    TFileStatus LoadFromFile(const std::string& FileName);
    // Replaces the tree with the sections and keys of Text. A leading UTF-8 byte-order mark and
    // every zero byte are skipped, so that one bad byte costs at most its own line.
    void LoadFromText(std::string_view Text);
    // Writes a file of its own beside the target, flushes it to disk and renames it over the
    // target, so that neither a failed write nor another program saving at the same time leaves
    // anything but one whole save on disk. A read-only target is left alone, and so is the file
    // LoadFromFile refused. True when written.
    bool SaveToFile(const std::string& FileName) const;
    // The written form: every line ends with CR LF, each section is followed by an empty line.
    std::string SaveToText() const;

    const std::string& FileName() const { return FFileName; }
    const std::vector<TRootItem>& Sections() const { return FSections; }
    // The current section, nullptr when there is none.
    const TRootItem* CurrentSection() const;

    bool SelectSection(std::string_view Name);
    void OpenSection(std::string_view Name);
    void EraseSection();
    // Key names of the current section joined by CR LF.
    std::string KeyNames() const;
    bool KeyExists(std::string_view Name) const;

    // Reads give Default when there is no current section or the key is missing or empty;
    // writes without a current section do nothing.
    std::string ReadString(std::string_view Name, std::string_view Default) const;
    void WriteString(std::string_view Name, std::string_view Value);
    // An optional sign, then digits up to the first other character; no digits read as 0.
    int ReadInteger(std::string_view Name, int Default) const;
    void WriteInteger(std::string_view Name, int Value);
    bool ReadBool(std::string_view Name, bool Default) const;
    void WriteBool(std::string_view Name, bool Value);
    // Hexadecimal pairs, first byte first. False (buffer untouched) when the key is missing,
    // empty or longer than 2 * Size characters; decoding stops at the first non-hex pair.
    bool ReadBinary(std::string_view Name, void* Buffer, size_t Size) const;
    void WriteBinary(std::string_view Name, const void* Buffer, size_t Size);

private:
    TRootItem* Current();

    std::string FFileName;
    bool FLoadRefused = false;
    std::vector<TRootItem> FSections;
    std::unordered_map<std::string, size_t> FSectionIndex;
    size_t FCurrent = kNoSection;
    static constexpr size_t kNoSection = static_cast<size_t>(-1);
};

// Adds a direction so that one routine can both load and save the same values.
class TIniFile : public TIniStorage {
public:
    using TIniStorage::TIniStorage;

    // false: the Sync accessors read; true: they write.
    bool Writing = false;

    int SyncInteger(std::string_view Name, int Value);
    bool SyncBool(std::string_view Name, bool Value);
    bool SyncBinary(std::string_view Name, void* Buffer, size_t Size);
    std::string SyncString(std::string_view Name, std::string_view Value);
};

}  // namespace tavrolex
