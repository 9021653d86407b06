// Arbitrary bytes as an INI text: parsing, every accessor over every key, and the written form,
// which must read back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "settings/IniFile.h"

using tavrolex::TIniFile;

namespace {

// Aborts the process so that the fuzzer records any broken expectation as a crash.
void Check(bool condition) {
    if (!condition) std::abort();
}

// The section must be selectable by a name taken from Sections(). Its key list is copied before
// the loop because the loop writes values back through SyncBinary.
void ExerciseKeys(TIniFile& ini, const std::string& section) {
    Check(ini.SelectSection(section));
    const std::vector<tavrolex::TChildItem> keys = ini.CurrentSection()->Keys;
    (void)ini.KeyNames();
    for (const tavrolex::TChildItem& key : keys) {
        Check(ini.KeyExists(key.Name));
        // A key whose stored value is empty must read as the default, so "-" is expected in that
        // case.
        Check(ini.ReadString(key.Name, "-") == (key.Value.empty() ? "-" : key.Value));
        (void)ini.ReadInteger(key.Name, 7);
        (void)ini.ReadBool(key.Name, true);
        // An exact-size heap buffer, so that any overrun is caught.
        const size_t size = key.Value.size() / 2;
        // The byte count is half the value's length, so a 10-character value asks for 5 bytes.
        auto buffer = std::make_unique<unsigned char[]>(size + 1);
        // Only when the read succeeds, the same bytes are written back with Writing set. A second
        // SyncBinary call with Writing cleared must then read them again; a zero-byte request is
        // exempt from that check.
        if (ini.ReadBinary(key.Name, buffer.get(), size)) {
            ini.Writing = true;
            ini.SyncBinary(key.Name, buffer.get(), size);
            ini.Writing = false;
            auto again = std::make_unique<unsigned char[]>(size + 1);
            Check(size == 0 || ini.SyncBinary(key.Name, again.get(), size));
        }
    }
}

}  // namespace

// Whatever the bytes, one save must already be a fixed point: reloading the written text and
// saving it again must reproduce it exactly.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TIniFile ini;
    ini.LoadFromText(text);

    const std::string written = ini.SaveToText();
    TIniFile reread;
    reread.LoadFromText(written);
    Check(reread.SaveToText() == written);

    std::vector<std::string> sections;
    // The section names are collected first, so ExerciseKeys, which selects sections and writes
    // keys, never runs while Sections() is being iterated.
    for (const tavrolex::TRootItem& section : ini.Sections()) sections.push_back(section.Name);
    for (const std::string& section : sections) ExerciseKeys(ini, section);
    return 0;
}
