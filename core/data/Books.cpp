#include "data/Books.h"

#include <cstdio>
#include <cstring>

namespace tavrolex {

// Code page 1251 bytes; the readable text is in the comments.
const char* const BookNames[kBookCount + 1] = {
    "",
    "\xCE\xF2" " \xCC\xE0\xF2\xF4\xE5\xFF",  // От Матфея
    "\xCE\xF2" " \xCC\xE0\xF0\xEA\xE0",  // От Марка
    "\xCE\xF2" " \xCB\xF3\xEA\xE8",  // От Луки
    "\xCE\xF2" " \xC8\xEE\xE0\xED\xED\xE0",  // От Иоанна
    "\xC4\xE5\xFF\xED\xE8\xFF" " \xC0\xEF\xEE\xF1\xF2\xEE\xEB\xEE\xE2",  // Деяния Апостолов
    "\xC8\xE0\xEA\xEE\xE2\xE0",  // Иакова
    "1 \xCF\xE5\xF2\xF0\xE0",  // 1 Петра
    "2 \xCF\xE5\xF2\xF0\xE0",  // 2 Петра
    "1 \xC8\xEE\xE0\xED\xED\xE0",  // 1 Иоанна
    "2 \xC8\xEE\xE0\xED\xED\xE0",  // 2 Иоанна
    "3 \xC8\xEE\xE0\xED\xED\xE0",  // 3 Иоанна
    "\xC8\xF3\xE4\xFB",  // Иуды
    "\xD0\xE8\xEC\xEB\xFF\xED\xE0\xEC",  // Римлянам
    "1 \xCA\xEE\xF0\xE8\xED\xF4\xFF\xED\xE0\xEC",  // 1 Коринфянам
    "2 \xCA\xEE\xF0\xE8\xED\xF4\xFF\xED\xE0\xEC",  // 2 Коринфянам
    "\xC3\xE0\xEB\xE0\xF2\xE0\xEC",  // Галатам
    "\xC5\xF4\xE5\xF1\xFF\xED\xE0\xEC",  // Ефесянам
    "\xD4\xE8\xEB\xE8\xEF\xE8\xE9\xF6\xE0\xEC",  // Филипийцам
    "\xCA\xEE\xEB\xEE\xF1\xF1\xFF\xED\xE0\xEC",  // Колоссянам
    "1 \xD4\xE5\xF1\xF1\xE0\xEB\xEE\xED\xE8\xEA\xE8\xE9\xF6\xE0\xEC",  // 1 Фессалоникийцам
    "2 \xD4\xE5\xF1\xF1\xE0\xEB\xEE\xED\xE8\xEA\xE8\xE9\xF6\xE0\xEC",  // 2 Фессалоникийцам
    "1 \xD2\xE8\xEC\xEE\xF4\xE5\xFE",  // 1 Тимофею
    "2 \xD2\xE8\xEC\xEE\xF4\xE5\xFE",  // 2 Тимофею
    "\xD2\xE8\xF2\xF3",  // Титу
    "\xD4\xE8\xEB\xE8\xEC\xEE\xED\xF3",  // Филимону
    "\xC5\xE2\xF0\xE5\xFF\xEC",  // Евреям
    "\xCE\xF2\xEA\xF0\xEE\xE2\xE5\xED\xE8\xE5",  // Откровение
};

const char* const BookAbbrevs[kBookCount + 1] = {
    "",
    "\xCC\xF4" ".",  // Мф.
    "\xCC\xEA" ".",  // Мк.
    "\xCB\xEA" ".",  // Лк.
    "\xC8\xED" ".",  // Ин.
    "\xC4\xE5\xFF\xED" ".",  // Деян.
    "\xC8\xE0\xEA" ".",  // Иак.
    "1 \xCF\xF2" ".",  // 1 Пт.
    "2 \xCF\xF2" ".",  // 2 Пт.
    "1 \xC8\xED" ".",  // 1 Ин.
    "2 \xC8\xED" ".",  // 2 Ин.
    "3 \xC8\xED" ".",  // 3 Ин.
    "\xC8\xF3\xE4" ".",  // Иуд.
    "\xD0\xE8\xEC" ".",  // Рим.
    "1 \xCA\xEE\xF0" ".",  // 1 Кор.
    "2 \xCA\xEE\xF0" ".",  // 2 Кор.
    "\xC3\xE0\xEB" ".",  // Гал.
    "\xC5\xF4" ".",  // Еф.
    "\xD4\xE8\xEB" ".",  // Фил.
    "\xCA\xEE\xEB" ".",  // Кол.
    "1 \xD4\xE5\xF1" ".",  // 1 Фес.
    "2 \xD4\xE5\xF1" ".",  // 2 Фес.
    "1 \xD2\xE8\xEC" ".",  // 1 Тим.
    "2 \xD2\xE8\xEC" ".",  // 2 Тим.
    "\xD2\xE8\xF2" ".",  // Тит.
    "\xD4\xEB\xEC" ".",  // Флм.
    "\xC5\xE2\xF0" ".",  // Евр.
    "\xCE\xF2\xEA\xF0" ".",  // Откр.
};

const char* const BookCodes[kBookCount + 1] = {
    "",
    "MAT", "MRK", "LUK", "JHN", "ACT", "JAS", "1PE", "2PE", "1JN", "2JN", "3JN", "JUD", "ROM", "1CO", "2CO", "GAL", "EPH", "PHP", "COL", "1TH", "2TH", "1TI", "2TI", "TIT", "PHM", "HEB", "REV",
};

std::string FormatReference(int book, int chapter, int verse) {
    if (book < 1 || book > kBookCount) return {};
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s %d:%d", BookAbbrevs[book], chapter, verse);
    return buf;
}

int BookFromCode(std::string_view code) {
    for (int b = 1; b <= kBookCount; ++b)
        if (code == BookCodes[b]) return b;
    return 0;
}

}  // namespace tavrolex
