/*
 * Turns a morphology code into grammatical terms in code page 1251. DecodeMorphology trims and
 * upper-cases the code and tries it whole against one table. If that fails, it cuts the code at
 * dashes: the first group picks the part of speech, and CutCode reads the later groups piece by
 * piece against the term tables. Each step stops at the first piece it cannot find and returns the
 * terms gathered so far. The tables are converted from UTF-8 on the first call and shared by every
 * later one.
 */
#include "morphology/MorphologyDecoder.h"

#include <utility>
#include <vector>

#include "text/CodePage1251.h"

namespace tavrolex {
namespace {

// The terms are written here in UTF-8 for readability and turned into code page 1251 once.
struct Row {
    // Both views point at string literals, so the keys that TermTable keeps stay valid for the
    // life of the program.
    std::string_view key;
    std::string_view utf8;
};

// These are matched against the whole normalised code before any splitting; "A-NUI" read in parts
// would become the adjective head with case N.
constexpr Row kWholeCodes[] = {
    {"N-PRI", "Существительное"},
    {"A-NUI", "Несклоняемое числительное"},
    {"N-LI", "Существительное (буква)"},
    {"N-OI", "Существительное"},
};

constexpr Row kIndeclinableHeads[] = {
    {"ADV", "Наречие"},
    {"CONJ", "Союз"},
    {"COND", "Условная частица или союз"},
    {"PRT", "Частица"},
    {"PREP", "Предлог"},
    {"INJ", "Междометие"},
    {"ARAM", "Арамеизм"},
    {"HEB", "Еврейское слово"},
};

constexpr Row kDeclinableHeads[] = {
    {"N", "Существительное"},
    {"A", "Прилагательное"},
    {"R", "Относительное местоимение"},
    {"C", "Взаимное местоимение"},
    {"D", "Указательное местоимение"},
    {"T", "Определённый артикль"},
    {"K", "Коррелятивное местоимение"},
    {"I", "Вопросительное местоимение"},
    {"X", "Неопределённое местоимение"},
    {"Q", "Коррелятивное или вопросительное местоимение"},
    {"F", "Возвратное местоимение"},
    {"S", "Притяжательное местоимение"},
    {"P", "Личное местоимение"},
};

constexpr Row kCases[] = {
    {"N", "Именительный падеж"},
    {"G", "Родительный падеж"},
    {"D", "Дательный падеж"},
    {"A", "Винительный падеж"},
    {"V", "Звательный падеж"},
};

constexpr Row kNumbers[] = {
    {"S", "Единственное число"},
    {"P", "Множественное число"},
};

constexpr Row kGenders[] = {
    {"M", "Мужской род"},
    {"F", "Женский род"},
    {"N", "Средний род"},
};

// Keys starting with 2 are two characters long, and CutCode hands them over whole.
constexpr Row kTenses[] = {
    {"P", "Настоящее время"},
    {"I", "Несовершенное время"},
    {"F", "Будущее время"},
    {"2F", "2-е будущее время"},
    {"A", "Аорист"},
    {"2A", "2-й Аорист"},
    {"R", "Совершенное время"},
    {"2R", "2-е Совершенное время"},
    {"L", "Давнопрошедшее время"},
    {"2L", "2-е Давнопрошедшее время"},
    {"X", "Наречный императив"},
};

constexpr Row kVoices[] = {
    {"A", "Действительный залог"},
    {"M", "Медиальный залог"},
    {"P", "Пассивный залог"},
    {"E", "Средний, или пассивный залог"},
    {"D", "Медиальный отложительный залог"},
    {"O", "Пассивный отложительный залог"},
    {"N", "Отложительный залог"},
    {"Q", "Безличный действительный залог"},
    {"X", "Без залога"},
};

constexpr Row kMoods[] = {
    {"I", "Изъявительное наклонение"},
    {"S", "Сослагательное наклонение"},
    {"O", "Желательное наклонение (оптатив)"},
    {"M", "Повелительное наклонение"},
    {"N", "Неопределённой формы"},
    {"P", "Причастие/деепричастие"},
    {"R", "Imperative-sense participle"},
};

constexpr Row kNominalSuffixes[] = {
    {"S", "Превосходная степень"},
    {"C", "Сравнительная степень"},
    {"ABB", "Аббревиатура"},
    {"I", "Вопросительная форма"},
    {"N", "Отрицательная форма"},
    {"ATT", "Греческая (аттическая) форма"},
    {"P", "Добавленная частица"},
};

// Verb suffixes are shown in English.
constexpr Row kVerbSuffixes[] = {
    {"M", "Middle significance"},
    {"C", "Contracted form"},
    {"T", "Transitive"},
    {"A", "Aeolic"},
    {"ATT", "Attic"},
    {"AP", "Apocopated form"},
    {"IRR", "Irregular or Impure form"},
};

class TermTable {
public:
    template <size_t N>
    explicit TermTable(const Row (&rows)[N]) {
        entries_.reserve(N);
        for (const Row& row : rows) entries_.emplace_back(row.key, Utf8ToCp1251(row.utf8));
    }

    // Empty when key is not in the table; no term is empty.
    std::string_view Find(std::string_view key) const {
        // A linear search in which the first row with an equal key wins; no row has an empty key,
        // so an empty key finds nothing.
        for (const auto& [k, text] : entries_)
            if (k == key) return text;
        return {};
    }

    // Case, number and gender are single letters; a digit pair such as "1S" is none of them.
    std::string_view FindLetter(std::string_view key) const {
        return key.size() == 1 ? Find(key) : std::string_view{};
    }

private:
    std::vector<std::pair<std::string_view, std::string>> entries_;
};

struct Tables {
    TermTable wholeCodes{kWholeCodes};
    TermTable indeclinableHeads{kIndeclinableHeads};
    TermTable declinableHeads{kDeclinableHeads};
    TermTable cases{kCases};
    TermTable numbers{kNumbers};
    TermTable genders{kGenders};
    TermTable tenses{kTenses};
    TermTable voices{kVoices};
    TermTable moods{kMoods};
    TermTable nominalSuffixes{kNominalSuffixes};
    TermTable verbSuffixes{kVerbSuffixes};
    std::string verb = Utf8ToCp1251("Глагол");
    std::string personSuffix = Utf8ToCp1251("-е лицо");
};

const Tables& Terms() {
    // As a function-local static it is built on first use, and the language runs that
    // initialisation only once, even when the first calls are concurrent.
    static const Tables tables;
    return tables;
}

bool IsPersonDigit(char c) { return c == '1' || c == '2' || c == '3'; }

// "3" gives "3-е лицо".
std::string PersonTerm(char digit) { return digit + Terms().personSuffix; }

// The separator goes only between terms, never before the first one.
void Append(std::string& text, std::string_view separator, std::string_view term) {
    if (!text.empty()) text += separator;
    text += term;
}

// Person (for pronouns such as "1NS"), case, number and gender; stops at the first letter that
// is not what its place expects.
std::string CaseNumberGender(std::string_view group, std::string_view separator) {
    const Tables& t = Terms();
    std::string text;
    if (group.empty()) return text;
    // A leading person digit is read first. In "1NS" that gives the person, then N for the case
    // and S for the number, and no gender because the group ends there.
    if (IsPersonDigit(group.front())) {
        text = PersonTerm(group.front());
        group.remove_prefix(1);
    }
    const std::string_view caseTerm = t.cases.FindLetter(CutCode(group));
    // A missing or unknown case returns only the person, or an empty string; the callers stop at
    // an empty result.
    if (caseTerm.empty()) return text;
    Append(text, separator, caseTerm);
    const std::string_view number = t.numbers.FindLetter(CutCode(group));
    if (number.empty()) return text;
    Append(text, separator, number);
    const std::string_view gender = t.genders.FindLetter(CutCode(group));
    if (!gender.empty()) Append(text, separator, gender);
    return text;
}

bool IsTrimmed(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Control bytes, space and DEL are trimmed; bytes from 0x80 up are kept.
    return byte <= 0x20 || byte == 0x7F;
}

std::string Normalise(std::string_view code) {
    while (!code.empty() && IsTrimmed(code.front())) code.remove_prefix(1);
    while (!code.empty() && IsTrimmed(code.back())) code.remove_suffix(1);
    std::string upper(code);
    // Only ASCII letters are upper-cased, so code page 1251 letters pass through unchanged.
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

// Tense, voice, mood, then person and number or (participles) case, number and gender, then
// one suffix such as "ATT".
std::string DecodeVerb(std::string_view rest, std::string_view separator) {
    const Tables& t = Terms();
    // For "V-2AAI-3S", rest is "2AAI-3S". The first group gives tense 2A, voice A and mood I, the
    // next gives person 3 and number S, and no group is left for a suffix.
    std::string text = t.verb;
    std::string_view tvm = CutDash(rest);
    // Tense, voice and mood must all be found, in that order; the first miss ends the code after
    // the terms already found.
    for (const TermTable* table : {&t.tenses, &t.voices, &t.moods}) {
        const std::string_view term = table->Find(CutCode(tvm));
        if (term.empty()) return text;
        Append(text, separator, term);
    }

    const std::string_view group = CutDash(rest);
    if (group.empty()) return text;
    // A group that is a whole suffix is read as one before the person or case reading. Otherwise
    // "ATT" would yield only the case A, and "A" here is taken as a suffix, not as the accusative.
    if (const std::string_view suffix = t.verbSuffixes.Find(group); !suffix.empty()) {
        Append(text, separator, suffix);
        return text;
    }
    if (IsPersonDigit(group.front())) {
        Append(text, separator, PersonTerm(group.front()));
        // A bare person ("V-AAI-3") ends the code, even when a suffix group follows.
        if (group.size() == 1) return text;
        // Only S or P after the person adds a number; any other letter is passed over, and the
        // suffix group is still read.
        if (group[1] == 'S' || group[1] == 'P') Append(text, separator, t.numbers.Find(group.substr(1, 1)));
    } else {
        const std::string cng = CaseNumberGender(group, separator);
        if (cng.empty()) return text;
        Append(text, separator, cng);
    }

    const std::string_view suffix = t.verbSuffixes.Find(CutDash(rest));
    if (!suffix.empty()) Append(text, separator, suffix);
    return text;
}

}  // namespace

std::string_view CutDash(std::string_view& rest) {
    const size_t dash = rest.find('-');
    const std::string_view piece = rest.substr(0, dash);
    // With no dash the whole rest is taken and rest becomes empty: "GSF-ATT" gives "GSF" and
    // leaves "ATT", and the next cut gives "ATT" and leaves nothing.
    rest.remove_prefix(dash == std::string_view::npos ? rest.size() : dash + 1);
    return piece;
}

std::string_view CutCode(std::string_view& rest) {
    if (rest.empty()) return rest;
    // A lone digit is one character; an empty rest yields an empty piece and stays empty.
    const size_t length = IsPersonDigit(rest.front()) && rest.size() > 1 ? 2 : 1;
    const std::string_view piece = rest.substr(0, length);
    rest.remove_prefix(length);
    return piece;
}

std::string DecodeMorphology(std::string_view code, std::string_view separator) {
    const Tables& t = Terms();
    const std::string normalised = Normalise(code);
    if (const std::string_view whole = t.wholeCodes.Find(normalised); !whole.empty())
        return std::string(whole);

    std::string_view rest = normalised;
    const std::string_view head = CutDash(rest);
    // An empty code, or one that starts with a dash, has no part of speech.
    if (head.empty()) return {};

    if (const std::string_view word = t.indeclinableHeads.Find(head); !word.empty()) {
        std::string text(word);
        const std::string_view suffix = t.nominalSuffixes.Find(CutDash(rest));
        if (!suffix.empty()) Append(text, separator, suffix);
        return text;
    }
    // For declinable words the second group is case, number and gender, and the suffix is read
    // only when that group gave a term.
    if (const std::string_view word = t.declinableHeads.Find(head); !word.empty()) {
        std::string text(word);
        const std::string cng = CaseNumberGender(CutDash(rest), separator);
        if (cng.empty()) return text;
        Append(text, separator, cng);
        const std::string_view suffix = t.nominalSuffixes.Find(CutDash(rest));
        if (!suffix.empty()) Append(text, separator, suffix);
        return text;
    }
    // V is tried only after both head tables; an unknown head gives an empty result.
    if (head == "V") return DecodeVerb(rest, separator);
    return {};
}

}  // namespace tavrolex
