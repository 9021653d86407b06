"""Book codes and numbers as the program stores them, and the book names the corpora use."""

import csv
import os

# The module's book order (numbers 1..27), the same as BookCodes in core/data/Books.h.
PROGRAM_ORDER = [
    "MAT", "MRK", "LUK", "JHN", "ACT", "JAS", "1PE", "2PE", "1JN", "2JN", "3JN", "JUD",
    "ROM", "1CO", "2CO", "GAL", "EPH", "PHP", "COL", "1TH", "2TH", "1TI", "2TI", "TIT",
    "PHM", "HEB", "REV",
]
BOOK_NUMBER = {code: i + 1 for i, code in enumerate(PROGRAM_ORDER)}

# The module's own book abbreviations, as the program writes references ("Лк. 2:11"); the same as
# BookAbbrevs in core/data/Books.cpp.
RUSSIAN_ABBREVIATIONS = dict(zip(PROGRAM_ORDER, [
    "Мф.", "Мк.", "Лк.", "Ин.", "Деян.", "Иак.", "1 Пт.", "2 Пт.", "1 Ин.", "2 Ин.", "3 Ин.", "Иуд.",
    "Рим.", "1 Кор.", "2 Кор.", "Гал.", "Еф.", "Фил.", "Кол.", "1 Фес.", "2 Фес.", "1 Тим.", "2 Тим.",
    "Тит.", "Флм.", "Евр.", "Откр.",
]))

# Misspelt book names found in the lexicon's references ("0al" is an OCR slip for "Gal").
OSIS_ALIASES = {
    "0al": "Gal", "Mat": "Matt", "Mar": "Mark", "Act": "Acts", "Jam": "Jas",
    "Phi": "Phil", "REv": "Rev", "2Ti": "2Tim",
}


def read_osis_names(corpora):
    """OSIS book name -> USFM code, from the corpora's book table."""
    path = os.path.join(corpora, "books.tsv")
    with open(path, encoding="utf-8", newline="") as f:
        names = {row["osis"]: row["usfm"] for row in csv.DictReader(f, delimiter="\t")}
    for alias, osis in OSIS_ALIASES.items():
        if osis in names:
            names.setdefault(alias, names[osis])
    return names
