/*
 * Builds and applies the byte table of the Nelko 8-bit Greek encoding. Parse reads tab-separated
 * lines and fills shown_ (what each byte decodes to, where the first line for a byte wins),
 * byChar_ (code point to byte), byComposition_ (base plus diacritics to byte), and byMarks_ with
 * markBytes_ for the stand-alone mark bytes. LoadText parses into a fresh object and replaces this
 * one only on success. Encoding splits UTF-8 into code points, groups each with its following
 * combining marks, and resolves them through EncodeGreek or code page 1251. Decoding reads shown_
 * back, joining a mark byte with a following capital where Unicode has the precomposed letter.
 */
#include "text/NelkoEncoding.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "text/CodePage1251.h"

namespace tavrolex {
namespace {

// Covers only the plain capitals Α to Ω. Precomposed capitals fall outside this range, which is
// why EncodeGreek tests the decomposed base.
bool IsGreekCapital(char32_t cp) { return cp >= 0x0391 && cp <= 0x03A9; }

// Parses "0xNN" or "U+XXXX": the prefix, then only hex digits, at most max_digits of them.
std::optional<uint32_t> ParseHex(std::string_view field, std::string_view prefix, size_t max_digits) {
    // A field shorter than the prefix yields a shorter substring, which compares unequal, so this
    // needs no separate length check.
    if (field.substr(0, prefix.size()) != prefix) return std::nullopt;
    field.remove_prefix(prefix.size());
    // The digit limit makes "0x1FF" fail as a byte. Six hex digits at most also keeps from_chars
    // within uint32_t.
    if (field.empty() || field.size() > max_digits) return std::nullopt;
    uint32_t value = 0;
    // For an unsigned type from_chars takes no sign and no second "0x". The end check rejects
    // trailing text, so "0x4G" fails.
    auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value, 16);
    if (ec != std::errc() || end != field.data() + field.size()) return std::nullopt;
    return value;
}

std::string CodePointText(char32_t cp) {
    char buf[16];
    // Pads to at least four hex digits, so 0x41 prints as "U+0041". The buffer holds the longest
    // form, "U+10FFFF".
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
    return buf;
}

}  // namespace

bool NelkoEncoding::Load(const std::string& path, std::string* error) {
    // Binary mode passes "\r\n" through unchanged, and Parse strips the '\r' itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string message;
    if (!LoadText(text.str(), &message)) {
        // Parse's message begins with the line number, giving "path:12: why".
        if (error) *error = path + ":" + message;
        return false;
    }
    return true;
}

bool NelkoEncoding::LoadText(std::string_view text, std::string* error) {
    // Parsing into a temporary keeps *this unchanged on any failure; only a fully valid table is
    // moved in.
    NelkoEncoding table;
    std::string message;
    // Parse writes *error unconditionally, so it gets a local string even when the caller passed
    // null.
    if (!table.Parse(text, &message)) {
        if (error) *error = message;
        return false;
    }
    *this = std::move(table);
    return true;
}

bool NelkoEncoding::Parse(std::string_view text, std::string* error) {
    // Records the line where each code point first appeared, so the duplicate message can point
    // back to it.
    std::unordered_map<char32_t, int> lineOf;
    int lineNo = 0;
    while (!text.empty()) {
        size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        // With no newline left, this line is the last one and the loop ends after it.
        text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;

        // The message has the form "12: why", and the lambda returns false so that each check can
        // return it directly.
        const auto fail = [&](const std::string& why) {
            *error = std::to_string(lineNo) + ": " + why;
            return false;
        };
        size_t tab1 = line.find('\t');
        size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        // Exactly two tabs are required, giving three fields; a third tab fails too.
        if (tab2 == std::string_view::npos || line.find('\t', tab2 + 1) != std::string_view::npos)
            return fail("expected BYTE, UNICODE and NAME separated by tabs");
        std::optional<uint32_t> byte = ParseHex(line.substr(0, tab1), "0x", 2);
        std::optional<uint32_t> cp = ParseHex(line.substr(tab1 + 1, tab2 - tab1 - 1), "U+", 6);
        // Two hex digits cap the byte at 0xFF. Control bytes below 0x20 are rejected.
        if (!byte || *byte < 0x20) return fail("BYTE must be 0x20 to 0xFF, written 0xNN");
        // Code points below 0x20 are rejected as well, so 0 in shown_ can safely mean "no
        // character".
        if (!cp || *cp < 0x20 || *cp > 0x10FFFF || (*cp >= 0xD800 && *cp <= 0xDFFF))
            return fail("UNICODE must be one code point, written U+XXXX");
        // NAME is only checked for being present; it is never stored.
        if (tab2 + 1 == line.size()) return fail("NAME is empty");

        const char32_t c = *cp;
        const uint8_t b = static_cast<uint8_t>(*byte);
        // A code point may be listed once only, but one byte may be given several code points.
        if (auto [it, fresh] = lineOf.emplace(c, lineNo); !fresh)
            return fail(CodePointText(c) + " already has a byte (line " + std::to_string(it->second) + ")");
        byChar_[c] = b;

        // The first code point listed for a byte is the one it decodes to. Later ones only add
        // encoding routes.
        const bool first = shown_[b] == 0;
        if (first) shown_[b] = c;
        // A stand-alone mark that a byte is made for: the byte written before a capital.
        if (GreekMarks marks = SpacingGreekMarks(c); first && marks) {
            // Only one byte may stand for a given set of marks, because EncodeGreek needs a single
            // prefix byte for each set.
            if (!byMarks_.emplace(marks, b).second)
                return fail("two bytes stand for the same stand-alone mark");
            markBytes_[b] = marks;
        }
        char32_t base;
        GreekMarks marks;
        DecomposeGreek(c, &base, &marks);
        if (marks) {
            // Canonically equal characters, such as an oxia form and its tonos form, must share a
            // byte. Listing the same byte again is fine.
            auto [it, fresh] = byComposition_.emplace(std::make_pair(base, marks), b);
            if (!fresh && it->second != b)
                return fail(CodePointText(c) + " is canonically equal to a character of another byte");
        }
    }
    // Decoding writes NFC, which spells the stand-alone oxia as U+00B4; that reads back to its byte.
    // (The varia's NFC is the ASCII grave accent, which stays itself.)
    for (int b = 0; b < 256; ++b)
        if (const char32_t nfc = GreekNfc(shown_[b]); nfc != shown_[b] && nfc >= 0x80)
            byChar_.emplace(nfc, static_cast<uint8_t>(b));
    return true;
}

std::optional<std::string> NelkoEncoding::EncodeGreek(char32_t cp, GreekMarks extra) const {
    // Without extra marks, a direct entry wins. This covers every character the table lists,
    // precomposed or spacing.
    if (!extra)
        if (auto it = byChar_.find(cp); it != byChar_.end()) return std::string(1, static_cast<char>(it->second));
    char32_t base;
    GreekMarks marks;
    DecomposeGreek(cp, &base, &marks);
    if (marks & extra) return std::nullopt;  // the same diacritic twice
    marks |= extra;
    // No diacritics at all: the character is either a singleton equivalent or unknown.
    if (!marks) {
        // A character that is not in byChar_ and does not decompose has no encoding.
        if (base == cp) return std::nullopt;
        if (auto it = byChar_.find(base); it != byChar_.end()) return std::string(1, static_cast<char>(it->second));
        // Singleton equivalents to ASCII are written as that byte, e.g. U+037E becomes ';'.
        if (base < 0x80) return std::string(1, static_cast<char>(base));  // U+037E is ';'
        return std::nullopt;
    }
    // This matches decomposed input too, e.g. α followed by U+0313 and U+0301 finds the byte of ἄ.
    if (auto it = byComposition_.find({base, marks}); it != byComposition_.end())
        return std::string(1, static_cast<char>(it->second));

    // A capital carries its diacritics in a mark byte before it, its iota subscript as a small iota after.
    auto capital = byChar_.find(base);
    if (!IsGreekCapital(base) || capital == byChar_.end()) return std::nullopt;
    std::string out;
    // For example, Ἄ gives base Α with psili and acute, written as the psili-acute mark byte
    // followed by Α's byte. ᾼ has only the iota subscript, so it is Α's byte followed by ι's byte.
    if (GreekMarks prefix = marks & ~kIotaSubscript) {
        auto mark = byMarks_.find(prefix);
        if (mark == byMarks_.end()) return std::nullopt;
        out += static_cast<char>(mark->second);
    }
    out += static_cast<char>(capital->second);
    if (marks & kIotaSubscript) {
        auto iota = byChar_.find(0x03B9);
        if (iota == byChar_.end()) return std::nullopt;
        out += static_cast<char>(iota->second);
    }
    return out;
}

// Returns an empty string both for unencodable characters and for cases EncodeGreek rejects.
std::string NelkoEncoding::Encode(char32_t cp) const { return EncodeGreek(cp, 0).value_or(std::string()); }

std::string NelkoEncoding::EncodeField(std::string_view utf8, std::vector<char32_t>* bad) const {
    return EncodeText(utf8, bad, false);
}

std::string NelkoEncoding::EncodeGreekText(std::string_view utf8, std::vector<char32_t>* bad) const {
    return EncodeText(utf8, bad, true);
}

std::string NelkoEncoding::EncodeText(std::string_view utf8, std::vector<char32_t>* bad, bool allGreek) const {
    std::vector<char32_t> cps;
    for (size_t pos = 0; pos < utf8.size();) cps.push_back(NextUtf8(utf8, pos));

    // Punctuation that Greek shares with other text goes with the nearest letter before it, or at the
    // start of the field with the first letter after it, which is then the field's first letter.
    enum class Script { None, Greek, Other };
    const auto scriptOf = [](char32_t c) {
        return IsGreekLetter(c) ? Script::Greek : IsOtherLetter(c) ? Script::Other : Script::None;
    };
    Script first = Script::None, last = Script::None;
    // The script of the field's first letter decides any punctuation that appears before a letter.
    for (size_t i = 0; i < cps.size() && first == Script::None; ++i) first = scriptOf(cps[i]);

    std::string out;
    out.reserve(cps.size());
    for (size_t i = 0; i < cps.size();) {
        const char32_t cp = cps[i];
        // The character with the combining marks that follow it.
        size_t end = i + 1;
        GreekMarks marks = 0;
        bool marksKnown = true;
        // A combining mark at this position has nothing before it. The loop is skipped and it
        // forms a cluster of one.
        if (!IsCombiningMark(cp)) {
            for (; end < cps.size() && IsCombiningMark(cps[end]); ++end) {
                GreekMarks m = CombiningGreekMarks(cps[end]);
                // An unknown mark, or a diacritic that repeats, spoils the cluster. The loop still
                // runs on so that all its marks land in *bad together.
                if (!m || (marks & m)) marksKnown = false;
                marks |= m;
            }
        }

        std::optional<std::string> bytes;
        if (IsCombiningMark(cp) || !marksKnown) {
            // a mark with nothing to sit on, or one the encoding lacks
        } else if (InGreekBlocks(cp)) {
            // Characters in the Greek blocks always go through the table, never through 1251.
            bytes = EncodeGreek(cp, marks);
        } else if (cp >= 0x80 && byChar_.count(cp) &&
                   (allGreek || UnicodeToCp1251(cp) < 0 || (last != Script::None ? last : first) == Script::Greek)) {
            bytes = EncodeGreek(cp, marks);
        } else if (!marks) {
            if (int b = UnicodeToCp1251(cp); b >= 0) bytes = std::string(1, static_cast<char>(b));
        }

        // Updated after the choice is made, so punctuation is decided by the letter before it.
        if (Script s = scriptOf(cp); s != Script::None) last = s;
        if (bytes) {
            out += *bytes;
        } else {
            // One '?' stands for the whole cluster, while every one of its code points goes to
            // *bad.
            out += '?';
            if (bad) bad->insert(bad->end(), cps.begin() + i, cps.begin() + end);
        }
        i = end;
    }
    return out;
}

// True for a byte whose first listed character is a plain capital.
bool NelkoEncoding::IsCapitalByte(uint8_t byte) const { return IsGreekCapital(shown_[byte]); }

std::vector<NelkoChar> NelkoEncoding::Decode(std::string_view bytes) const {
    std::vector<NelkoChar> out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        const uint8_t b = static_cast<uint8_t>(bytes[i]);
        // Bytes the table does not list decode through code page 1251.
        if (!shown_[b]) {
            out.push_back({Cp1251ToUnicode(b), i, 1});
            continue;
        }
        if (markBytes_[b] && i + 1 < bytes.size() && IsCapitalByte(static_cast<uint8_t>(bytes[i + 1]))) {
            // ComposeGreek returns 0 when there is no precomposed capital. The mark then decodes
            // alone, and the capital decodes on the next pass.
            if (char32_t c = ComposeGreek(shown_[static_cast<uint8_t>(bytes[i + 1])], markBytes_[b])) {
                out.push_back({c, i, 2});
                ++i;
                continue;
            }
        }
        // GreekNfc turns oxia forms into tonos forms, so the output is in NFC.
        out.push_back({GreekNfc(shown_[b]), i, 1});
    }
    return out;
}

std::string NelkoEncoding::DecodeGreek(std::string_view bytes) const {
    std::string out;
    // A size guess: most Greek code points take two bytes in UTF-8.
    out.reserve(bytes.size() * 2);
    for (const NelkoChar& c : Decode(bytes)) AppendUtf8(out, c.Cp);
    return out;
}

}  // namespace tavrolex
