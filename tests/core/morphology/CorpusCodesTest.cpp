// Every morphology code of the Nestle 1904 text, checked against the decoder; the wording of each
// field is checked against STEPBible's expansion of the same codes (TEGMC), an independent reading.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "morphology/MorphologyDecoder.h"
#include "text/CodePage1251.h"

namespace tavrolex {
namespace {

const std::string kDataDir = TAVROLEX_SOURCE_DIR "/../shared/data";
const std::string kNestle = kDataDir + "/greek-nestle1904/nestle1904.tsv";
const std::string kExpansions = kDataDir +
    "/morphology-codes/TEGMC - Translators Expansion of Greek Morphhology Codes - "
    "STEPBible.org CC BY.txt";

std::vector<std::string> SplitOn(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    for (;;) {
        const size_t at = text.find(separator);
        parts.emplace_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + separator.size());
    }
}

std::string_view TrimEnd(std::string_view s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == '\t' || s.back() == ' ')) s.remove_suffix(1);
    return s;
}

// The distinct codes of the functional tag column; empty when the file cannot be read.
std::set<std::string> ReadNestleCodes() {
    std::set<std::string> codes;
    std::ifstream in(kNestle);
    std::string line;
    if (!std::getline(in, line)) return codes;
    const std::vector<std::string> header = SplitOn(line, "\t");
    size_t column = 0;
    while (column < header.size() && header[column] != "functional_tag") ++column;
    while (std::getline(in, line)) {
        const std::vector<std::string> fields = SplitOn(line, "\t");
        if (column < fields.size()) codes.insert(fields[column]);
    }
    return codes;
}

using Fields = std::vector<std::pair<std::string, std::string>>;

// "CODE<TAB>Function=Verb; Tense=Aorist; ..." lines, by code.
std::map<std::string, Fields> ReadExpansions() {
    std::map<std::string, Fields> expansions;
    std::ifstream in(kExpansions);
    std::string line;
    while (std::getline(in, line)) {
        const size_t tab = line.find("\tFunction=");
        if (tab == std::string::npos) continue;
        Fields& fields = expansions[line.substr(0, tab)];
        for (const std::string& part : SplitOn(TrimEnd(std::string_view(line).substr(tab + 1)), "; ")) {
            const size_t eq = part.find('=');
            if (eq != std::string::npos) fields.emplace_back(part.substr(0, eq), TrimEnd(part.substr(eq + 1)));
        }
    }
    return expansions;
}

struct Wording {
    std::string_view field;
    std::string_view value;
    std::string_view termUtf8;
};

constexpr Wording kWordings[] = {
    {"Tense", "Present", "Настоящее время"},
    {"Tense", "Imperfect", "Несовершенное время"},
    {"Tense", "Future", "Будущее время"},
    {"Tense", "2nd Future", "2-е будущее время"},
    {"Tense", "Aorist", "Аорист"},
    {"Tense", "2nd Aorist", "2-й Аорист"},
    {"Tense", "Perfect", "Совершенное время"},
    {"Tense", "2nd Perfect", "2-е Совершенное время"},
    {"Tense", "Pluperfect", "Давнопрошедшее время"},
    {"Tense", "2nd Pluperfect", "2-е Давнопрошедшее время"},
    {"Voice", "Active", "Действительный залог"},
    {"Voice", "Middle", "Медиальный залог"},
    {"Voice", "Passive", "Пассивный залог"},
    {"Voice", "Middle or Passive", "Средний, или пассивный залог"},
    {"Voice", "Middle Deponent", "Медиальный отложительный залог"},
    {"Voice", "Passive Deponent", "Пассивный отложительный залог"},
    {"Voice", "Middle or Passive Deponent", "Отложительный залог"},
    {"Voice", "impersonal active", "Безличный действительный залог"},
    {"Voice", "indefinite voice", "Без залога"},
    {"Mood", "Indicative", "Изъявительное наклонение"},
    {"Mood", "Subjunctive", "Сослагательное наклонение"},
    {"Mood", "Optative", "Желательное наклонение (оптатив)"},
    {"Mood", "Imperative", "Повелительное наклонение"},
    {"Form", "Infinitive", "Неопределённой формы"},
    {"Form", "Participle", "Причастие/деепричастие"},
    {"Person", "1st", "1-е лицо"},
    {"Person", "1st Person", "1-е лицо"},
    {"Person", "2nd", "2-е лицо"},
    {"Person", "2nd Person", "2-е лицо"},
    {"Person", "2nd Singular", "2-е лицо"},
    {"Person", "2nd Plural", "2-е лицо"},
    {"Person", "3rd", "3-е лицо"},
    {"Case", "Nominative", "Именительный падеж"},
    {"Case", "Genitive", "Родительный падеж"},
    {"Case", "Dative", "Дательный падеж"},
    {"Case", "Accusative", "Винительный падеж"},
    {"Case", "Vocative", "Звательный падеж"},
    {"Number", "Singular", "Единственное число"},
    {"Number", "Plural", "Множественное число"},
    {"Gender", "Masculine", "Мужской род"},
    {"Gender", "Feminine", "Женский род"},
    {"Gender", "Neuter", "Средний род"},
    {"Extra", "Comparative", "Сравнительная степень"},
    {"Extra", "Superlative", "Превосходная степень"},
    {"Extra", "Negative", "Отрицательная форма"},
    {"Extra", "Interrogative", "Вопросительная форма"},
    {"Extra", "Indeclinable Letter", "Существительное (буква)"},
};

bool IsCheckedField(std::string_view field) {
    for (std::string_view f : {"Tense", "Voice", "Mood", "Form", "Person", "Case", "Number", "Gender", "Extra"})
        if (f == field) return true;
    return false;
}

// Fields whose disagreement is known and accepted, with the reason.
bool IsKnownDifference(std::string_view code, std::string_view field, std::string_view value) {
    // Possessives ("S-1SNSM") carry the possessor's number before the case; the case-number-gender
    // reading stops at that letter, so only the person is decoded.
    if (code.starts_with("S-") && (field == "Case" || field == "Number" || field == "Gender")) return true;
    // "-K" (crasis with kai) has no suffix term, and the expansions misname it "Comparative".
    if (code.ends_with("-K") && field == "Extra") return true;
    // The expansions call a few second perfects and pluperfects ("V-2LAI-3P") plain ones.
    if (code.starts_with("V-2") && field == "Tense" && !value.starts_with("2nd")) return true;
    return false;
}

// The Russian term for a field, in code page 1251; empty when no wording is known.
std::string ExpectedTerm(std::string_view code, std::string_view field, std::string_view value) {
    if (field == "Extra" && value == "Attic Greek form")
        return Utf8ToCp1251(code.starts_with("V-") ? "Attic" : "Греческая (аттическая) форма");
    for (const Wording& w : kWordings)
        if (w.field == field && w.value == value) return Utf8ToCp1251(w.termUtf8);
    return {};
}

TEST(CorpusCodes, EveryNestleCodeDecodes) {
    const std::set<std::string> codes = ReadNestleCodes();
    if (codes.empty()) GTEST_SKIP() << "Nestle 1904 text not found at " << kNestle;
    // Every part of speech in the text has its table entry, so no code is left undecoded.
    for (const std::string& code : codes) EXPECT_NE(DecodeMorphology(code, ", "), "") << code;
}

TEST(CorpusCodes, DecodingAgreesWithAnIndependentExpansion) {
    const std::set<std::string> codes = ReadNestleCodes();
    if (codes.empty()) GTEST_SKIP() << "Nestle 1904 text not found at " << kNestle;
    const std::map<std::string, Fields> expansions = ReadExpansions();
    if (expansions.empty()) GTEST_SKIP() << "code expansions not found at " << kExpansions;

    size_t compared = 0;
    for (const std::string& code : codes) {
        const auto found = expansions.find(code);
        if (found == expansions.end()) continue;  // mostly suffixed forms the expansions lack
        ++compared;
        const std::vector<std::string> terms = SplitOn(DecodeMorphology(code, "|"), "|");
        const std::set<std::string> decoded(terms.begin(), terms.end());
        for (const auto& [field, value] : found->second) {
            if (!IsCheckedField(field) || IsKnownDifference(code, field, value)) continue;
            const std::string term = ExpectedTerm(code, field, value);
            if (term.empty()) {
                ADD_FAILURE() << code << ": no Russian wording known for " << field << "=" << value;
                continue;
            }
            EXPECT_TRUE(decoded.count(term))
                << code << ": " << field << "=" << value << " not in \""
                << Cp1251ToUtf8(DecodeMorphology(code, ", ")) << "\"";
        }
    }
    // Guards against a silently empty comparison if either file's layout changes.
    EXPECT_GT(compared, 1000u);
}

}  // namespace
}  // namespace tavrolex
