/*
 * Holds the three parallel book tables, indexed 1..27 with an empty entry 0: Russian names and
 * abbreviations in code page 1251, and USFM codes. References are formatted from the
 * abbreviations, and numbers are looked up from the codes.
 */
#include "data/Books.h"

#include <cstring>

#include "text/CodePage1251.h"

namespace tavrolex {

// All three tables share this order, so one book number indexes each of them alike; a book added
// or moved in one must move in the others.
const char* const BookNames[kBookCount + 1] = {
    "",
    Cp1251<"От Матфея">,
    Cp1251<"От Марка">,
    Cp1251<"От Луки">,
    Cp1251<"От Иоанна">,
    Cp1251<"Деяния Апостолов">,
    Cp1251<"Иакова">,
    Cp1251<"1 Петра">,
    Cp1251<"2 Петра">,
    Cp1251<"1 Иоанна">,
    Cp1251<"2 Иоанна">,
    Cp1251<"3 Иоанна">,
    Cp1251<"Иуды">,
    Cp1251<"Римлянам">,
    Cp1251<"1 Коринфянам">,
    Cp1251<"2 Коринфянам">,
    Cp1251<"Галатам">,
    Cp1251<"Ефесянам">,
    Cp1251<"Филипийцам">,
    Cp1251<"Колоссянам">,
    Cp1251<"1 Фессалоникийцам">,
    Cp1251<"2 Фессалоникийцам">,
    Cp1251<"1 Тимофею">,
    Cp1251<"2 Тимофею">,
    Cp1251<"Титу">,
    Cp1251<"Филимону">,
    Cp1251<"Евреям">,
    Cp1251<"Откровение">,
};

const char* const BookAbbrevs[kBookCount + 1] = {
    "",
    Cp1251<"Мф.">,
    Cp1251<"Мк.">,
    Cp1251<"Лк.">,
    Cp1251<"Ин.">,
    Cp1251<"Деян.">,
    Cp1251<"Иак.">,
    Cp1251<"1 Пт.">,
    Cp1251<"2 Пт.">,
    Cp1251<"1 Ин.">,
    Cp1251<"2 Ин.">,
    Cp1251<"3 Ин.">,
    Cp1251<"Иуд.">,
    Cp1251<"Рим.">,
    Cp1251<"1 Кор.">,
    Cp1251<"2 Кор.">,
    Cp1251<"Гал.">,
    Cp1251<"Еф.">,
    Cp1251<"Фил.">,
    Cp1251<"Кол.">,
    Cp1251<"1 Фес.">,
    Cp1251<"2 Фес.">,
    Cp1251<"1 Тим.">,
    Cp1251<"2 Тим.">,
    Cp1251<"Тит.">,
    Cp1251<"Флм.">,
    Cp1251<"Евр.">,
    Cp1251<"Откр.">,
};

const char* const BookCodes[kBookCount + 1] = {
    "",
    "MAT", "MRK", "LUK", "JHN", "ACT", "JAS", "1PE", "2PE", "1JN", "2JN", "3JN", "JUD", "ROM", "1CO", "2CO", "GAL", "EPH", "PHP", "COL", "1TH", "2TH", "1TI", "2TI", "TIT", "PHM", "HEB", "REV",
};

// In the order of the tables, 10, 11, 12 and 25 are 2 John, 3 John, Jude and Philemon.
bool SingleChapterBook(int book) { return book == 10 || book == 11 || book == 12 || book == 25; }

std::string FormatReference(int book, int chapter, int verse) {
    // An out-of-range book gives an empty string rather than reading past the tables; chapter and
    // verse are not checked. FormatReference(4, 3, 16) gives the abbreviation of John, a space,
    // then "3:16".
    if (book < 1 || book > kBookCount) return {};
    // Built by hand rather than by snprintf: a large search makes one per result.
    std::string ref = BookAbbrevs[book];
    ref += ' ';
    ref += std::to_string(chapter);
    ref += ':';
    ref += std::to_string(verse);
    return ref;
}

int BookFromCode(std::string_view code) {
    // The comparison is exact and case-sensitive, so "jhn" gives 0; entry 0 is never compared, so
    // an empty code also gives 0.
    for (int b = 1; b <= kBookCount; ++b)
        if (code == BookCodes[b]) return b;
    return 0;
}

}  // namespace tavrolex
