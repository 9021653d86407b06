/*
 * Tallies, per Greek key, the Russian renderings seen, grouped by stems, and builds the keys they
 * are filed under. Add accumulates counts, verse counts, strength and spellings; Best, Share,
 * Verses and ForEach read them back, each giving nothing or zero for a key never added. FormKey,
 * ShapeKey, VoiceMoodKey and VoiceKey reduce a lemma and morphology code to ever coarser keys:
 * full code, shape, voice with mood class, voice alone.
 */
#include "GlossRenderings.h"

namespace tavrolex {

void RenderingCounts::Add(const std::string& key, const std::string& stems, const std::string& display,
                          double strength, size_t verse) {
    // operator[] creates both the key's map and the stems entry on first sight.
    Entry& entry = byKey_[key][stems];
    ++entry.count;
    // Consecutive calls for the same verse count it once; a verse returned to after another is
    // counted again.
    if (entry.lastVerse != verse) ++entry.verses;
    entry.lastVerse = verse;
    entry.strength += strength;
    ++entry.displays[display];
}

const std::string& RenderingCounts::Entry::Display() const {
    const std::string* display = nullptr;
    int count = 0;
    // Only a strictly larger count replaces, so ties keep the spelling met first in the map's
    // order.
    for (const auto& [text, n] : displays) {
        if (n > count) {
            display = &text;
            count = n;
        }
    }
    return *display;
}

const std::string* RenderingCounts::Best(const std::string& key, const std::function<bool(const std::string&)>& accept,
                                         int minVerses) const {
    auto found = byKey_.find(key);
    if (found == byKey_.end()) return nullptr;
    const Entry* best = nullptr;
    for (const auto& [stems, entry] : found->second) {
        // Entries seen in fewer than minVerses verses, or whose display accept rejects, are
        // skipped; an empty accept takes all.
        if (entry.verses < minVerses || (accept && !accept(entry.Display()))) continue;
        // Higher count wins, then higher summed strength; further ties keep the first in map
        // order.
        if (!best || entry.count > best->count || (entry.count == best->count && entry.strength > best->strength)) {
            best = &entry;
        }
    }
    return best ? &best->Display() : nullptr;
}

double RenderingCounts::Share(const std::string& key, const std::string& stems) const {
    auto found = byKey_.find(key);
    if (found == byKey_.end()) return 0;
    int total = 0, count = 0;
    for (const auto& [rendering, entry] : found->second) {
        total += entry.count;
        if (rendering == stems) count = entry.count;
    }
    // Counts 3 for these stems and 1 for another give 0.75; unknown stems give 0.
    return total ? static_cast<double>(count) / total : 0;
}

int RenderingCounts::Verses(const std::string& key, const std::string& stems) const {
    const auto found = byKey_.find(key);
    if (found == byKey_.end()) return 0;
    const auto entry = found->second.find(stems);
    return entry == found->second.end() ? 0 : entry->second.verses;
}

void RenderingCounts::ForEach(const std::string& key,
                              const std::function<void(const std::string&, int)>& visit) const {
    auto found = byKey_.find(key);
    if (found == byKey_.end()) return;
    for (const auto& [stems, entry] : found->second) visit(entry.Display(), entry.count);
}

// The key kinds differ in their tabs (one here, three for ShapeKey, two for the voice keys), so
// one kind never equals another while morph holds no tab.
std::string FormKey(std::string_view lemma, std::string_view morph) {
    return std::string(lemma) + '\t' + std::string(morph);
}

namespace {

// Voice and mood class of a verb's code as two letters; "" for any other word.
std::string VoiceMood(std::string_view morph) {
    if (morph.substr(0, 2) != "V-") return {};
    // When there is no second dash, find gives npos and substr stops at the end: "V-2AAI-3S" gives
    // "2AAI", then "AAI" once the digit goes.
    std::string_view code = morph.substr(2, morph.find('-', 2) - 2);  // 2AAI, PAP, FDI
    if (!code.empty() && code[0] >= '0' && code[0] <= '9') code.remove_prefix(1);
    if (code.size() < 3) return {};
    const char voice = code[1], mood = code[2];
    // Voice A gives a, M or D m, P or O p, anything else e; mood P or R gives p, N gives n, any
    // other f, so "PAP" yields "ap".
    const char v = voice == 'A' ? 'a' : (voice == 'M' || voice == 'D') ? 'm' : (voice == 'P' || voice == 'O') ? 'p' : 'e';
    const char m = (mood == 'P' || mood == 'R') ? 'p' : mood == 'N' ? 'n' : 'f';
    return {v, m};
}

}  // namespace

std::string ShapeKey(std::string_view lemma, std::string_view morph) {
    std::string shape;
    const size_t dash = morph.find('-');
    // A code with no dash, a verb code under three letters, or an inflection under two letters or
    // "PRI" gives an empty key.
    if (dash == std::string_view::npos) return {};
    const std::string_view part = morph.substr(0, dash);
    std::string_view code = morph.substr(dash + 1);
    const size_t next = code.find('-');
    const std::string_view rest = next == std::string_view::npos ? std::string_view() : code.substr(next + 1);
    code = code.substr(0, next);
    if (part == "V") {
        if (!code.empty() && code[0] >= '0' && code[0] <= '9') code.remove_prefix(1);
        if (code.size() < 3) return {};
        const char tense = code[0], voice = code[1], mood = code[2];
        shape += voice == 'A' ? 'a' : (voice == 'M' || voice == 'D') ? 'm' : (voice == 'P' || voice == 'O') ? 'p' : 'e';
        // An imperative or infinitive is one Russian form whatever the tense.
        shape += (mood == 'M' || mood == 'N') ? '-' : tense == 'P' ? 'p' : tense == 'F' ? 'f' : 'a';
        // Moods I, S and O collapse to f, R becomes P and any other stays as it is: "V-PAP-NSM"
        // makes shape "apPNS".
        shape += (mood == 'I' || mood == 'S' || mood == 'O') ? 'f' : mood == 'R' ? 'P' : mood;
        shape += rest.substr(0, 2);  // person and number, or the participle's case and number
    } else {
        // N-NSF, A-GPM-C, P-1DS, D-ASN: case and number, and a degree.
        std::string_view inflection = code;
        // A leading person digit is dropped: "P-1DS" gives "DS"; "A-GPM-C" gives "GP" plus its
        // degree, "GPC".
        if (!inflection.empty() && inflection[0] >= '1' && inflection[0] <= '3') inflection.remove_prefix(1);
        if (inflection.size() < 2 || inflection == "PRI") return {};
        shape = std::string(inflection.substr(0, 2));
        if (rest == "C" || rest == "S") shape += rest;
    }
    return std::string(lemma) + "\t\t\t" + shape;
}

std::string VoiceMoodKey(std::string_view lemma, std::string_view morph) {
    const std::string code = VoiceMood(morph);
    // Non-verbs and short codes return "" rather than a key with the lemma alone; VoiceKey below
    // keeps only the voice letter, "a" for "PAP".
    return code.empty() ? code : std::string(lemma) + "\t\t" + code;
}

std::string VoiceKey(std::string_view lemma, std::string_view morph) {
    const std::string code = VoiceMood(morph);
    return code.empty() ? code : std::string(lemma) + "\t\t" + code[0];
}

}  // namespace tavrolex
