#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tavrolex {

// Word counts of one search, keyed without regard to letter case.
class TSearchStats {
public:
    // GreekForms: the words are Nelko Greek, whose only capitals are the
    // Latin letters; otherwise they are code page 1251 Russian.
    explicit TSearchStats(bool GreekForms) : greek_(GreekForms) {}

    // Counts Word under the spelling first seen; returns its entry, which AddAgain counts again
    // without looking the word up.
    size_t Add(std::string_view Word);
    void AddAgain(size_t Entry) { ++entries_[Entry].Count; }
    size_t Size() const { return entries_.size(); }

    struct TFormatted {
        int Sum = 0;            // all counts together
        std::string FullStats;  // every line, when there are four or more
        std::string Summary;    // what the result header shows
    };
    // Sorts by count, largest first, alphabetically among equal counts, and
    // makes the numbered lines; GreekFont wraps each word in the Greek font.
    TFormatted Format(bool GreekFont) const;

private:
    struct Entry {
        std::string Word;
        std::string Key;  // case-folded
        int Count;
    };
    std::string Key(std::string_view Word) const;

    bool greek_;
    std::vector<Entry> entries_;
    std::unordered_map<std::string, size_t> index_;
};

// Case-insensitive order of code page 1251 text, ё beside е.
bool Cp1251LessNoCase(std::string_view A, std::string_view B);

// Opens the Greek display font in markup.
extern const char* const kGreekFontTag;  // <font face="Nelko" size="5">

}  // namespace tavrolex
