#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tavrolex {

// How often each rendering (a sequence of Russian stems) was aligned to a key (a lemma, a lemma
// with its morphology code, or with its voice and mood), and in which spellings.
class RenderingCounts {
public:
    // `verse` tells in which verse it was aligned; calls come in verse order.
    void Add(const std::string& key, const std::string& stems, const std::string& display, double strength,
             size_t verse);

    // The most frequent rendering among those `accept` lets through (all when empty) and aligned in
    // at least `minVerses` verses, in its most frequent spelling; null when none. Among equally
    // frequent ones the one with the stronger links wins: a lemma seen twice with two renderings
    // should not get the one that sorts first.
    const std::string* Best(const std::string& key, const std::function<bool(const std::string& display)>& accept = {},
                            int minVerses = 1) const;

    // Whether the key was seen at all, and the share of its renderings that were these stems.
    bool Has(const std::string& key) const { return byKey_.count(key) != 0; }
    double Share(const std::string& key, const std::string& stems) const;
    // In how many verses the key was aligned to these stems.
    int Verses(const std::string& key, const std::string& stems) const;

    // Every rendering of the key in its most frequent spelling, in a fixed order.
    void ForEach(const std::string& key, const std::function<void(const std::string& display, int count)>& visit) const;

private:
    struct Entry {
        int count = 0;
        int verses = 0;
        size_t lastVerse = static_cast<size_t>(-1);
        double strength = 0;
        std::map<std::string, int> displays;
        const std::string& Display() const;
    };
    std::unordered_map<std::string, std::map<std::string, Entry>> byKey_;
};

// The keys a rendering is counted under, from the most to the least particular.
std::string FormKey(std::string_view lemma, std::string_view morph);
// What of the code Russian shows: a verb's voice, tense as past, present or future, mood
// (indicative, imperative, infinitive, participle) and person and number or case and number; the
// case, number and degree of any other inflected word. Codes that differ in nothing Russian shows
// (V-2AAI-3S and V-AAI-3S, N-NSF and N-NSM) share it; "" for words without inflection.
std::string ShapeKey(std::string_view lemma, std::string_view morph);
// Voice (active, middle, passive, either) and mood class (finite, participle, infinitive) of a
// verb's code; "" for any other word.
std::string VoiceMoodKey(std::string_view lemma, std::string_view morph);
// The voice alone; "" for any word but a verb.
std::string VoiceKey(std::string_view lemma, std::string_view morph);
inline std::string LemmaKey(std::string_view lemma) { return std::string(lemma); }

}  // namespace tavrolex
