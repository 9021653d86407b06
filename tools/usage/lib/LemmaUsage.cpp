#include "LemmaUsage.h"

#include <algorithm>
#include <unordered_map>

#include "RussianText.h"
#include "text/CodePage1251.h"
#include "data/Books.h"

namespace tavrolex {
namespace {

// The part of speech of a morphology code: "N-NSM" -> "N", "CONJ" -> "CONJ".
std::string_view WordClass(std::string_view morph) { return morph.substr(0, morph.find('-')); }

bool IsFunctionClass(std::string_view wordClass) {
    static constexpr std::string_view kClasses[] = {"CONJ", "PREP", "PRT", "COND"};
    return std::find(std::begin(kClasses), std::end(kClasses), wordClass) != std::end(kClasses);
}

// Pronouns: personal, relative, demonstrative, interrogative and the rest. Their Russian case
// forms (он, его, ему) have stems of their own, so a list by stem says little.
bool IsPronounClass(std::string_view wordClass) {
    static constexpr std::string_view kClasses[] = {"P", "R", "D", "I", "X", "F", "S", "K", "C", "Q"};
    return std::find(std::begin(kClasses), std::end(kClasses), wordClass) != std::end(kClasses);
}

struct Tally {
    int count = 0;
    size_t first = 0;  // index of the first word
};

struct FormTally : Tally {
    std::unordered_map<std::string, Tally> spellings;  // as printed: "Слово" and "слово"
};

struct Group : Tally {
    std::unordered_map<std::string, FormTally> forms;  // by lower-case form
    std::vector<size_t> words;                         // indices, in text order
};

struct LemmaTally {
    int total = 0;
    int counted = 0;
    int leftOut = 0;
    std::unordered_map<std::string, int> classes;
    std::unordered_map<std::string, Group> groups;  // by the stems of the gloss words
};

bool MoreFrequent(const Tally& a, const Tally& b) { return a.count != b.count ? a.count > b.count : a.first < b.first; }

bool HasCapital(std::string_view text) {
    for (size_t pos = 0; pos < text.size();) {
        const char32_t c = NextUtf8(text, pos);
        if ((c >= U'А' && c <= U'Я') || c == U'Ё' || (c >= U'A' && c <= U'Z')) return true;
    }
    return false;
}

// How a form is shown: as printed most often, but in lower case when the text prints it so at
// least a quarter of the time, since then its capital only marks reverence or a sentence start
// ("Слово", "Его"); "Бога" keeps its capital.
std::string Spelling(const Tally& form, const std::unordered_map<std::string, Tally>& spellings) {
    const std::pair<const std::string, Tally>* best = nullptr;
    const std::pair<const std::string, Tally>* small = nullptr;
    for (const auto& entry : spellings) {
        if (!best || MoreFrequent(entry.second, best->second)) best = &entry;
        if (!HasCapital(entry.first) && (!small || MoreFrequent(entry.second, small->second))) small = &entry;
    }
    if (small && small->second.count * 4 >= form.count) return small->first;
    return best ? best->first : std::string();
}

// Counts one more occurrence, the index-th word, under key.
template <typename T>
T& Count(std::unordered_map<std::string, T>& tallies, const std::string& key, size_t index) {
    auto [it, added] = tallies.try_emplace(key);
    if (added) it->second.first = index;
    ++it->second.count;
    return it->second;
}

void Add(Tally& into, const Tally& from) {
    into.count += from.count;
    into.first = std::min(into.first, from.first);
}

// Snowball takes the "-ать" of a noun for a verb's ending, so that "благодать" stems to
// "благода" and "благодати" to "благодат": such a word joins the group of its other cases.
void JoinNounsInAt(std::unordered_map<std::string, Group>& groups) {
    for (auto it = groups.begin(); it != groups.end();) {
        const std::string& stem = it->first;
        const auto other = groups.find(stem + "т");
        if (stem.find(' ') != std::string::npos || !it->second.forms.count(stem + "ть") || other == groups.end()) {
            ++it;
            continue;
        }
        Group& into = other->second;
        Add(into, it->second);
        for (const auto& [key, form] : it->second.forms) {
            auto [target, added] = into.forms.try_emplace(key, form);
            if (added) continue;
            Add(target->second, form);
            for (const auto& [spelling, tally] : form.spellings) {
                auto [t, fresh] = target->second.spellings.try_emplace(spelling, tally);
                if (!fresh) Add(t->second, tally);
            }
        }
        into.words.insert(into.words.end(), it->second.words.begin(), it->second.words.end());
        std::sort(into.words.begin(), into.words.end());
        it = groups.erase(it);
    }
}

// A rendering seen once, where the lemma's other uses agree (renderings seen more than once hold
// nine tenths of ten or more), is more likely a neighbour's word than a sense: θεός is no «конец».
void LeaveOutLoneRenderings(LemmaTally& tally) {
    constexpr int kAgreeingUses = 10;
    int repeated = 0;
    for (const auto& [key, group] : tally.groups) repeated += group.count > 1 ? group.count : 0;
    if (tally.counted < kAgreeingUses || repeated * 10 < tally.counted * 9) return;
    for (auto it = tally.groups.begin(); it != tally.groups.end();) {
        if (it->second.count != 1) {
            ++it;
            continue;
        }
        --tally.counted;
        ++tally.leftOut;
        it = tally.groups.erase(it);
    }
}

UsageRendering Render(const Group& group, const std::vector<UsageWord>& words, const UsageOptions& options) {
    std::vector<const FormTally*> forms;
    for (const auto& entry : group.forms) forms.push_back(&entry.second);
    std::sort(forms.begin(), forms.end(), [](const FormTally* a, const FormTally* b) { return MoreFrequent(*a, *b); });
    UsageRendering rendering;
    rendering.count = group.count;
    for (const size_t index : group.words) {
        if (rendering.verses.size() >= options.maxVerses) break;
        const UsageWord& word = words[index];
        const UsageVerse verse{word.book, word.chapter, word.verse};
        const auto& last = rendering.verses;
        if (last.empty() || last.back().book != verse.book || last.back().chapter != verse.chapter ||
            last.back().verse != verse.verse)
            rendering.verses.push_back(verse);
    }
    // A second or third form is shown only when it is common beside the first.
    for (const FormTally* form : forms) {
        if (rendering.forms.size() >= options.maxForms) break;
        if (!rendering.forms.empty() && form->count * 3 < forms.front()->count) break;
        rendering.forms.push_back(Spelling(*form, form->spellings));
    }
    return rendering;
}

UsageKind KindOf(const LemmaTally& tally) {
    const std::pair<const std::string, int>* major = nullptr;
    for (const auto& entry : tally.classes) {
        if (!major || entry.second > major->second || (entry.second == major->second && entry.first < major->first))
            major = &entry;
    }
    if (!major) return UsageKind::Content;
    if (major->first == "T") return UsageKind::Article;
    if (IsFunctionClass(major->first) || IsPronounClass(major->first)) return UsageKind::Function;
    return UsageKind::Content;
}

std::string Joined(const std::vector<std::string>& forms) {
    std::string out;
    for (const auto& form : forms) out += (out.empty() ? "" : "/") + form;
    return out;
}

constexpr const char* kHeading = "<b>В Синодальном переводе</b>";

}  // namespace

std::vector<LemmaUsage> CountLemmaUsage(const std::vector<UsageWord>& words, const UsageOptions& options) {
    RussianStemmer stemmer;
    std::map<std::string, LemmaTally> tallies;
    for (const UsageWord& word : words) {
        LemmaTally& tally = tallies[word.lemma];
        ++tally.total;
        ++tally.classes[std::string(WordClass(word.morph))];
    }
    for (size_t index = 0; index < words.size(); ++index) {
        const UsageWord& word = words[index];
        LemmaTally& tally = tallies[word.lemma];
        if (!word.fromVerse) continue;
        // A content word's renderings group by the dictionary's lemma (Христос, Христа; Боже with
        // Бог, not Божий); a function word's and a pronoun's by stem, whose forms are told apart.
        const bool byLemma = options.morphology && KindOf(tally) == UsageKind::Content;
        std::string key, lower;
        for (const RussianToken& token : TokenizeRussian(word.gloss)) {
            std::string part = byLemma ? options.morphology->LemmaOf(token.lower) : std::string();
            if (part.empty()) part = stemmer.Stem(token.lower);
            key += (key.empty() ? "" : " ") + part;
            lower += (lower.empty() ? "" : " ") + token.lower;
        }
        if (key.empty()) continue;
        if (!word.sure) {
            ++tally.leftOut;
            continue;
        }
        ++tally.counted;
        Group& group = Count(tally.groups, key, index);
        Count(Count(group.forms, lower, index).spellings, word.gloss, index);
        group.words.push_back(index);
    }

    std::vector<LemmaUsage> result;
    for (auto& [lemma, tally] : tallies) {
        JoinNounsInAt(tally.groups);
        LeaveOutLoneRenderings(tally);
        LemmaUsage usage;
        usage.lemma = lemma;
        usage.kind = KindOf(tally);
        usage.total = tally.total;
        usage.counted = tally.counted;
        usage.leftOut = tally.leftOut;
        std::vector<const Group*> groups;
        for (const auto& entry : tally.groups) groups.push_back(&entry.second);
        std::sort(groups.begin(), groups.end(), [](const Group* a, const Group* b) { return MoreFrequent(*a, *b); });
        for (const Group* group : groups) usage.renderings.push_back(Render(*group, words, options));
        result.push_back(std::move(usage));
    }
    return result;
}

std::string VerseLinkMarkup(const UsageVerse& verse) {
    return "<a href=#" + std::to_string(verse.book) + ":" + std::to_string(verse.chapter) + ":" +
           std::to_string(verse.verse) + ">" + Cp1251ToUtf8(FormatReference(verse.book, verse.chapter, verse.verse)) +
           "</a>";
}

std::string UsageMarkup(const LemmaUsage& usage, const UsageOptions& options) {
    const std::string heading = kHeading;
    if (usage.kind == UsageKind::Article) return heading + ": артикль, по-русски не передаётся.<br>";
    const std::string occurrences = std::to_string(usage.total) + " употр.";
    if (usage.renderings.empty()) return heading + ": прямого соответствия не найдено (" + occurrences + ").<br>";

    if (usage.kind == UsageKind::Function) {
        std::string line = heading + ": передаётся по смыслу или не передаётся; чаще всего ";
        for (size_t i = 0; i < usage.renderings.size() && i < 3; ++i) {
            const UsageRendering& r = usage.renderings[i];
            line += (i ? ", «" : "«") + r.forms.front() + "» " + std::to_string(r.count);
        }
        return line + " (из " + occurrences + ").<br>";
    }

    std::string text = heading + " (" + (usage.counted == usage.total ? "" : std::to_string(usage.counted) + " из ") +
                       occurrences + "):<br>";
    // A single rendering left over is shown rather than summed up.
    const size_t shown =
        usage.renderings.size() <= options.maxRenderings + 1 ? usage.renderings.size() : options.maxRenderings;
    int others = 0;
    for (size_t i = 0; i < usage.renderings.size(); ++i) {
        const UsageRendering& r = usage.renderings[i];
        if (i >= shown) {
            others += r.count;
            continue;
        }
        text += "<b>" + Joined(r.forms) + "</b> " + std::to_string(r.count) + ":";
        for (size_t v = 0; v < r.verses.size(); ++v) text += (v ? ", " : " ") + VerseLinkMarkup(r.verses[v]);
        text += "<br>";
    }
    if (others > 0) text += "и др. (" + std::to_string(others) + ")<br>";
    return text;
}

std::string LemmaHeading(std::string_view lemma) {
    const size_t open = lemma.rfind(" (");
    if (open != std::string_view::npos && lemma.size() > open + 3 && lemma.back() == ')') {
        const std::string_view mark = lemma.substr(open + 2, lemma.size() - open - 3);
        if (mark.find_first_not_of("IVX") == std::string_view::npos)
            return "<FG>" + std::string(lemma.substr(0, open)) + "<F> (" + std::string(mark) + ")";
    }
    return "<FG>" + std::string(lemma) + "<F>";
}

}  // namespace tavrolex
