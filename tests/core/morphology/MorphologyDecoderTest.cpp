#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "morphology/MorphologyDecoder.h"
#include "text/CodePage1251.h"

namespace tavrolex {
namespace {

struct DecodeCase {
    std::string_view code;
    std::string_view expectedUtf8;  // terms joined by ", "
};

constexpr DecodeCase kDecodeCases[] = {
    // Finite verbs: tense, voice, mood, person, number.
    {"V-PAI-3S",
     "Глагол, Настоящее время, Действительный залог, Изъявительное наклонение, 3-е лицо, "
     "Единственное число"},
    {"V-2AAI-3S",
     "Глагол, 2-й Аорист, Действительный залог, Изъявительное наклонение, 3-е лицо, "
     "Единственное число"},
    {"V-PEI-1P",
     "Глагол, Настоящее время, Средний, или пассивный залог, Изъявительное наклонение, 1-е лицо, "
     "Множественное число"},
    {"V-PAN", "Глагол, Настоящее время, Действительный залог, Неопределённой формы"},
    // Participles take case, number and gender instead of a person.
    {"V-PAP-NSM",
     "Глагол, Настоящее время, Действительный залог, Причастие/деепричастие, Именительный падеж, "
     "Единственное число, Мужской род"},
    {"V-2RAP-APM-ATT",
     "Глагол, 2-е Совершенное время, Действительный залог, Причастие/деепричастие, "
     "Винительный падеж, Множественное число, Мужской род, Attic"},
    // Verb suffixes: after the person, or directly after the mood.
    {"V-AAI-3S-ATT",
     "Глагол, Аорист, Действительный залог, Изъявительное наклонение, 3-е лицо, "
     "Единственное число, Attic"},
    {"V-AAI-ATT", "Глагол, Аорист, Действительный залог, Изъявительное наклонение, Attic"},
    {"V-AAI-A", "Глагол, Аорист, Действительный залог, Изъявительное наклонение, Aeolic"},
    {"V-PAI-3S-K",
     "Глагол, Настоящее время, Действительный залог, Изъявительное наклонение, 3-е лицо, "
     "Единственное число"},
    // A bare person ends the code; a person with an unknown number still reads the suffix.
    {"V-AAI-3", "Глагол, Аорист, Действительный залог, Изъявительное наклонение, 3-е лицо"},
    {"V-AAI-3-ATT", "Глагол, Аорист, Действительный залог, Изъявительное наклонение, 3-е лицо"},
    {"V-AAI-3X-ATT",
     "Глагол, Аорист, Действительный залог, Изъявительное наклонение, 3-е лицо, Attic"},
    {"V-AAP-ZSM-ATT", "Глагол, Аорист, Действительный залог, Причастие/деепричастие"},
    // Reading stops at the first unknown element.
    {"V", "Глагол"},
    {"V-ZZZ", "Глагол"},
    {"V-PZI-3S", "Глагол, Настоящее время"},
    {"V-2", "Глагол"},
    {"V-2AA", "Глагол, 2-й Аорист, Действительный залог"},
    // Declinable words: case, number, gender, then one suffix group.
    {"N-GSF", "Существительное, Родительный падеж, Единственное число, Женский род"},
    {"T-NPN", "Определённый артикль, Именительный падеж, Множественное число, Средний род"},
    {"A-NSM-C",
     "Прилагательное, Именительный падеж, Единственное число, Мужской род, Сравнительная степень"},
    {"A-DSN-ATT-S",
     "Прилагательное, Дательный падеж, Единственное число, Средний род, "
     "Греческая (аттическая) форма"},
    {"D-APM-K", "Указательное местоимение, Винительный падеж, Множественное число, Мужской род"},
    {"N-VP", "Существительное, Звательный падеж, Множественное число"},
    {"N-ZSM-C", "Существительное"},
    {"N-", "Существительное"},
    // A leading digit is the person of a pronoun.
    {"P-1NS", "Личное местоимение, 1-е лицо, Именительный падеж, Единственное число"},
    {"F-3GSN",
     "Возвратное местоимение, 3-е лицо, Родительный падеж, Единственное число, Средний род"},
    {"F-3", "Возвратное местоимение, 3-е лицо"},
    // Possessives carry the possessor's number before the case, where no case is found.
    {"S-1SNSM", "Притяжательное местоимение, 1-е лицо"},
    // Case, number and gender are single letters, so a digit pair is none of them.
    {"N-N1S", "Существительное, Именительный падеж"},
    // Indeclinable words take at most one suffix group.
    {"ADV", "Наречие"},
    {"ADV-I", "Наречие, Вопросительная форма"},
    {"PRT-N-I", "Частица, Отрицательная форма"},
    {"CONJ-P", "Союз, Добавленная частица"},
    {"COND-K", "Условная частица или союз"},
    {"HEB", "Еврейское слово"},
    // Whole codes that are decoded as one.
    {"N-PRI", "Существительное"},
    {"A-NUI", "Несклоняемое числительное"},
    {"N-LI", "Существительное (буква)"},
    {"N-OI", "Существительное"},
    // Blanks, control characters and lower case are tolerated.
    {" n-pri\t", "Существительное"},
    {"\x01v-2aai-3s\r\n",
     "Глагол, 2-й Аорист, Действительный залог, Изъявительное наклонение, 3-е лицо, "
     "Единственное число"},
    // No part of speech.
    {"", ""},
    {" \t ", ""},
    {"-NSM", ""},
    {"ZZ-NSM", ""},
    {"VERB-PAI", ""},
};

TEST(DecodeMorphology, DecodesEachKindOfCode) {
    for (const DecodeCase& c : kDecodeCases) {
        const std::string decoded = DecodeMorphology(c.code, ", ");
        EXPECT_EQ(decoded, Utf8ToCp1251(c.expectedUtf8))
            << "code \"" << c.code << "\" gave \"" << Cp1251ToUtf8(decoded) << "\"";
    }
}

TEST(DecodeMorphology, UsesTheCallersSeparatorBetweenEveryTerm) {
    EXPECT_EQ(DecodeMorphology("P-1NS", " | "),
              Utf8ToCp1251("Личное местоимение | 1-е лицо | Именительный падеж | Единственное число"));
    EXPECT_EQ(DecodeMorphology("V-AAI-3P", ""),
              Utf8ToCp1251("ГлаголАористДействительный залогИзъявительное наклонение3-е лицо"
                           "Множественное число"));
}

TEST(DecodeMorphology, ReadsTheWholeLengthOfTheCode) {
    // An embedded NUL is part of the head, not its end.
    EXPECT_EQ(DecodeMorphology(std::string_view("N\0-GSF", 6), ", "), "");
}

struct CutCase {
    std::string_view rest;
    std::string_view piece;
    std::string_view left;
};

TEST(CutDash, TakesTheTextBeforeTheFirstDash) {
    constexpr CutCase kCases[] = {
        {"NSM-C", "NSM", "C"}, {"NSM", "NSM", ""},   {"-C", "", "C"},
        {"A--B", "A", "-B"},   {"", "", ""},         {" V -x", " V ", "x"},
    };
    for (const CutCase& c : kCases) {
        std::string_view rest = c.rest;
        EXPECT_EQ(CutDash(rest), c.piece) << c.rest;
        EXPECT_EQ(rest, c.left) << c.rest;
    }
}

TEST(CutCode, TakesOneElementWithItsDigit) {
    constexpr CutCase kCases[] = {
        {"2AAI", "2A", "AI"}, {"AAI", "A", "AI"}, {"3S", "3S", ""},
        {"4S", "4", "S"},     {"2", "2", ""},     {"", "", ""},
    };
    for (const CutCase& c : kCases) {
        std::string_view rest = c.rest;
        EXPECT_EQ(CutCode(rest), c.piece) << c.rest;
        EXPECT_EQ(rest, c.left) << c.rest;
    }
}

}  // namespace
}  // namespace tavrolex
