/*
 * Keeps settings as ordered sections of ordered name-value pairs, each with a name-to-position map
 * for lookup. LoadFromText parses INI text into this structure, and SaveToText writes it back as
 * CRLF lines. SaveToFile writes a temporary file beside the target, syncs it and renames it over
 * the target. Reads and writes act on the section last chosen by SelectSection or OpenSection;
 * with none chosen, reads give their default or false and writes are dropped. The Sync methods
 * read or write depending on Writing, so one routine can both load and store a setting.
 */
#include "settings/IniFile.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

namespace tavrolex {
namespace fs = std::filesystem;

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\b'; }
bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

std::string_view TrimLeft(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    return s;
}

// Unlike TrimLeft, this also drops line breaks and NUL bytes at the end.
std::string_view TrimRight(std::string_view s) {
    while (!s.empty() && (IsBlank(s.back()) || IsLineBreak(s.back()) || s.back() == '\0'))
        s.remove_suffix(1);
    return s;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Sign and digits up to the first other character; out-of-range numbers saturate.
int ParseInteger(std::string_view s) {
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    long long value = 0;
    // kLimit is one past INT_MAX so that the magnitude of INT_MIN survives negation, and clamping
    // on each digit keeps a long digit string from overflowing. "-2147483648" gives INT_MIN,
    // "99999999999" gives INT_MAX, "12ab" gives 12, and "" or "-" gives 0.
    constexpr long long kLimit = static_cast<long long>(INT_MAX) + 1;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        value = value * 10 + (s[i] - '0');
        if (value > kLimit) value = kLimit;
    }
    if (negative) value = -value;
    if (value > INT_MAX) value = INT_MAX;
    return static_cast<int>(value);
}

bool HasWritePermission(fs::perms p) {
    return (p & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) !=
           fs::perms::none;
}

unsigned ProcessId() {
#ifdef _WIN32
    return static_cast<unsigned>(_getpid());
#else
    return static_cast<unsigned>(getpid());
#endif
}

// A new file beside the target under a name no other save uses, created exclusively, so that two
// programs saving at the same time never write into one file.
std::FILE* CreateTempBeside(const fs::path& target, fs::path& temp) {
    // Process id, a per-process counter and a clock reading make the name; the counter is atomic
    // so two threads of one process differ.
    static std::atomic<unsigned> counter{0};
    const auto ticks = static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
    for (int attempt = 0; attempt < 100; ++attempt) {
        char tag[48];
        // The tag is appended to the target's full path, so the temporary file sits in the
        // target's directory and the rename stays within it.
        std::snprintf(tag, sizeof tag, ".%x-%x-%x.tmp", ProcessId(), counter++, ticks);
        temp = target;
        temp += tag;
        // "x": fail rather than open a file that is already there; umask applies as for any new file.
        if (std::FILE* f = std::fopen(temp.string().c_str(), "wbx")) return f;
        // Only a name clash is worth another try; any other error gives up at once.
        if (errno != EEXIST) return nullptr;
    }
    return nullptr;
}

bool WriteAndClose(std::FILE* f, const std::string& text) {
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // Flush and close run even after a failed write, because each call comes before the && with
    // the earlier result, so the file is always closed.
    ok = std::fflush(f) == 0 && ok;
#ifndef _WIN32
    // The data must be on disk before the rename makes it the settings file.
    ok = ok && ::fsync(::fileno(f)) == 0;
#endif
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

}  // namespace

TChildItem* TRootItem::Find(std::string_view KeyName) {
    const auto it = KeyIndex.find(std::string(KeyName));
    return it == KeyIndex.end() ? nullptr : &Keys[it->second];
}

const TChildItem* TRootItem::Find(std::string_view KeyName) const {
    return const_cast<TRootItem*>(this)->Find(KeyName);
}

TIniStorage::TIniStorage(const std::string& FileName) {
    if (!FileName.empty()) LoadFromFile(FileName);
}

TFileStatus TIniStorage::LoadFromFile(const std::string& FileName) {
    // Clearing first means a file that cannot be read leaves empty settings rather than the
    // previous ones.
    LoadFromText({});
    FFileName = FileName;
    std::string text;
    const TFileStatus status = ReadRegularFile(FileName, kMaxFileSize, text);
    // A refused file is remembered so that SaveToFile declines to replace it under the same name.
    FLoadRefused = status == TFileStatus::Refused;
    if (status == TFileStatus::Read) LoadFromText(text);
    return status;
}

void TIniStorage::LoadFromText(std::string_view Text) {
    FSections.clear();
    FSectionIndex.clear();
    FCurrent = kNoSection;
    // Editors may put a UTF-8 byte-order mark before the first section header.
    if (Text.substr(0, 3) == "\xEF\xBB\xBF") Text.remove_prefix(3);
    std::string withoutZeros;
    // Zero bytes are dropped before parsing; withoutZeros stays in scope because Text then views
    // it.
    if (Text.find('\0') != std::string_view::npos) {
        withoutZeros.reserve(Text.size());
        for (char c : Text)
            if (c != '\0') withoutZeros += c;
        Text = withoutZeros;
    }

    size_t pos = 0;
    while (pos < Text.size()) {
        size_t end = pos;
        while (end < Text.size() && !IsLineBreak(Text[end])) ++end;
        std::string_view line = TrimLeft(Text.substr(pos, end - pos));
        pos = end;
        while (pos < Text.size() && IsLineBreak(Text[pos])) ++pos;

        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            const std::string_view rest = TrimLeft(line.substr(1));
            // The name runs to ']' or, when there is none, to the end of the line, trimmed: "[
            // Main ]" opens "Main". A repeated header reopens the existing section, so the keys of
            // both merge.
            OpenSection(TrimRight(rest.substr(0, rest.find(']'))));
            continue;
        }
        const size_t eq = line.find('=');
        const std::string_view name = TrimRight(line.substr(0, eq));
        const std::string_view value =
            eq == std::string_view::npos ? std::string_view{} : TrimRight(TrimLeft(line.substr(eq + 1)));
        // A line without '=' becomes a key with an empty value; a repeated name replaces the
        // earlier value in place; keys before any section header are dropped, since WriteString
        // needs a current section.
        if (!name.empty()) WriteString(name, value);
    }
}

bool TIniStorage::SaveToFile(const std::string& FileName) const {
    if (FileName.empty()) return false;
    if (FLoadRefused && FileName == FFileName) return false;
    std::error_code ec;
    fs::path target(FileName);
    // Through a link, replace the file it names rather than the link itself.
    if (fs::is_symlink(target, ec)) {
        fs::path resolved = fs::weakly_canonical(target, ec);
        if (ec) return false;
        target = resolved;
    }
    const fs::file_status status = fs::status(target, ec);
    const bool exists = fs::exists(status);
    if (exists) {
        // A read-only settings file is the user's decision; keep it as it is.
        if (!fs::is_regular_file(status) || !HasWritePermission(status.permissions())) return false;
        // Opening for update checks that the file can really be written, which the permission bits
        // alone need not show; the probe is closed at once and nothing is written through it.
        std::FILE* probe = std::fopen(target.string().c_str(), "r+b");
        if (!probe) return false;
        std::fclose(probe);
    }

    fs::path temp;
    std::FILE* f = CreateTempBeside(target, temp);
    if (!f) return false;
    bool ok = WriteAndClose(f, SaveToText());
    // Copying the old file's permissions keeps its mode instead of the one a new file gets; an
    // error here is ignored.
    if (ok && exists) fs::permissions(temp, status.permissions(), ec);
    if (ok) {
        fs::rename(temp, target, ec);
        ok = !ec;
    }
    // On any failure the temporary file is removed and the target is left as it was.
    if (!ok) fs::remove(temp, ec);
    return ok;
}

std::string TIniStorage::SaveToText() const {
    std::string text;
    for (const TRootItem& section : FSections) {
        text += '[';
        text += section.Name;
        text += "]\r\n";
        for (const TChildItem& key : section.Keys) {
            text += key.Name;
            // An empty value is written as the bare name, which loads back as an empty value.
            if (!key.Value.empty()) {
                text += " = ";
                text += key.Value;
            }
            text += "\r\n";
        }
        text += "\r\n";
    }
    return text;
}

TRootItem* TIniStorage::Current() {
    return FCurrent == kNoSection ? nullptr : &FSections[FCurrent];
}

const TRootItem* TIniStorage::CurrentSection() const {
    return FCurrent == kNoSection ? nullptr : &FSections[FCurrent];
}

bool TIniStorage::SelectSection(std::string_view Name) {
    const auto it = FSectionIndex.find(std::string(Name));
    // An unknown name leaves no section selected, so later writes are dropped and reads give
    // defaults.
    FCurrent = it == FSectionIndex.end() ? kNoSection : it->second;
    return FCurrent != kNoSection;
}

void TIniStorage::OpenSection(std::string_view Name) {
    // Already current: nothing to do. Otherwise an existing section is selected, or a new one is
    // appended and indexed.
    if (FCurrent != kNoSection && FSections[FCurrent].Name == Name) return;
    if (SelectSection(Name)) return;
    FSections.push_back(TRootItem{std::string(Name), {}, {}});
    FCurrent = FSections.size() - 1;
    FSectionIndex.emplace(std::string(Name), FCurrent);
}

void TIniStorage::EraseSection() {
    // The section itself stays, so it is still saved as an empty header.
    if (TRootItem* section = Current()) {
        section->Keys.clear();
        section->KeyIndex.clear();
    }
}

std::string TIniStorage::KeyNames() const {
    std::string names;
    if (const TRootItem* section = CurrentSection()) {
        for (const TChildItem& key : section->Keys) {
            if (!names.empty()) names += "\r\n";
            names += key.Name;
        }
    }
    return names;
}

bool TIniStorage::KeyExists(std::string_view Name) const {
    const TRootItem* section = CurrentSection();
    return section && section->Find(Name);
}

std::string TIniStorage::ReadString(std::string_view Name, std::string_view Default) const {
    const TRootItem* section = CurrentSection();
    const TChildItem* key = section ? section->Find(Name) : nullptr;
    // An empty stored value counts as missing and gives Default.
    return key && !key->Value.empty() ? key->Value : std::string(Default);
}

void TIniStorage::WriteString(std::string_view Name, std::string_view Value) {
    TRootItem* section = Current();
    if (!section) return;
    if (TChildItem* key = section->Find(Name)) {
        key->Value = Value;
        return;
    }
    section->Keys.push_back(TChildItem{std::string(Name), std::string(Value)});
    section->KeyIndex.emplace(std::string(Name), section->Keys.size() - 1);
}

int TIniStorage::ReadInteger(std::string_view Name, int Default) const {
    const TRootItem* section = CurrentSection();
    const TChildItem* key = section ? section->Find(Name) : nullptr;
    return key && !key->Value.empty() ? ParseInteger(key->Value) : Default;
}

void TIniStorage::WriteInteger(std::string_view Name, int Value) {
    WriteString(Name, std::to_string(Value));
}

bool TIniStorage::ReadBool(std::string_view Name, bool Default) const {
    // Only a stored value of exactly 1 is true: "2" or "yes" read as false, and a missing key
    // gives Default.
    return ReadInteger(Name, Default ? 1 : 0) == 1;
}

void TIniStorage::WriteBool(std::string_view Name, bool Value) {
    WriteString(Name, Value ? "1" : "0");
}

bool TIniStorage::ReadBinary(std::string_view Name, void* Buffer, size_t Size) const {
    const TRootItem* section = CurrentSection();
    const TChildItem* key = section ? section->Find(Name) : nullptr;
    if (!key || key->Value.empty()) return false;
    const std::string& text = key->Value;
    // Each byte takes two characters, so Size 4 allows up to 8; nine characters give (9 + 1) / 2 =
    // 5 and are refused.
    if ((text.size() + 1) / 2 > Size) return false;  // more than 2 * Size characters
    auto* bytes = static_cast<unsigned char*>(Buffer);
    // A trailing odd character is ignored, and decoding stops at the first pair that is not hex,
    // leaving the rest of Buffer unchanged.
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) break;
        bytes[i / 2] = static_cast<unsigned char>(high * 16 + low);
    }
    return true;
}

void TIniStorage::WriteBinary(std::string_view Name, const void* Buffer, size_t Size) {
    static const char kDigits[] = "0123456789ABCDEF";
    const auto* bytes = static_cast<const unsigned char*>(Buffer);
    std::string text;
    text.reserve(Size * 2);
    for (size_t i = 0; i < Size; ++i) {
        // Upper-case hex, high nibble first: byte 0x3C becomes "3C".
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 15];
    }
    WriteString(Name, text);
}

int TIniFile::SyncInteger(std::string_view Name, int Value) {
    // When reading, the passed value serves as the default and the stored one is returned; when
    // writing, it is stored and returned unchanged.
    if (!Writing) return ReadInteger(Name, Value);
    WriteInteger(Name, Value);
    return Value;
}

bool TIniFile::SyncBool(std::string_view Name, bool Value) {
    if (!Writing) return ReadBool(Name, Value);
    WriteBool(Name, Value);
    return false;
}

bool TIniFile::SyncBinary(std::string_view Name, void* Buffer, size_t Size) {
    if (!Writing) return ReadBinary(Name, Buffer, Size);
    WriteBinary(Name, Buffer, Size);
    return false;
}

std::string TIniFile::SyncString(std::string_view Name, std::string_view Value) {
    if (!Writing) return ReadString(Name, Value);
    WriteString(Name, Value);
    return std::string(Value);
}

}  // namespace tavrolex
