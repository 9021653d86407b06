"""Verse references of the English texts as Russian links to the verses.

"Lk 2:11" becomes <a href=#3:2:11>Лк. 2:11</a>, with the module's own book abbreviations; in a
list ("Mt 5:3, 10; 6:1-4") every item is a link of its own, and a range links its first verse.
References to verses the text lacks, and references outside the New Testament, stay as they are.
"""

import collections
import re

from books import BOOK_NUMBER, RUSSIAN_ABBREVIATIONS
from markup import verse_link

# English names of the books as the lexicons and Strong's write them (Abbott-Smith's "I Co",
# "Phl", OSIS and full names). A name in NUMBERED takes an ordinal (I, II, III or 1, 2, 3).
PLAIN = {
    "MAT": "Mt Mat Matt Matth Matthew", "MRK": "Mk Mar Mark", "LUK": "Lk Lu Luk Luke",
    "JHN": "Jo Jn Joh John", "ACT": "Ac Act Acts", "ROM": "Ro Rom Romans",
    "GAL": "Ga Gal Galatians", "EPH": "Eph Ephesians", "PHP": "Phl Phi Php Phil Philippians",
    "COL": "Col Colossians", "TIT": "Tit Titus", "PHM": "Phm Phlm Philem Philemon",
    "HEB": "He Heb Hebrews", "JAS": "Ja Jas Jam James", "JUD": "Ju Jud Jude",
    "REV": "Re Rev Revelation Apoc Apocalypse",
}
NUMBERED = {
    "CO": "Co Cor Corinthians", "TH": "Th Thes Thess Thessalonians", "TI": "Ti Tim Timothy",
    "PE": "Pe Pet Peter", "JN": "Jo Jn Joh John",
}
_NUMBERED_BOOKS = {
    "CO": ["1CO", "2CO"], "TH": ["1TH", "2TH"], "TI": ["1TI", "2TI"], "PE": ["1PE", "2PE"],
    "JN": ["1JN", "2JN", "3JN"],
}
_ORDINAL = {"I": 1, "II": 2, "III": 3, "1": 1, "2": 2, "3": 3}
# Books of one chapter, cited by verse alone ("Ju 24").
SINGLE_CHAPTER = {"JUD", "PHM", "2JN", "3JN"}

_PLAIN_NAME = {name: code for code, names in PLAIN.items() for name in names.split()}
_NUMBERED_NAME = {name: key for key, names in NUMBERED.items() for name in names.split()}

_BOOK = re.compile(r"(?<![\w.])(?:(III|II|I|[123]) ?)?([A-Z][a-z]{1,12})(?![a-z])\.?,? ?")
# "ib." (the same place): the tagged reference names the book.
_IBIDEM = re.compile(r"ib\. ?")
# "Mt, l.c." (the place cited before).
_LOCO_CITATO = re.compile(r"l\. ?c\.")
# Chapter and verse, verse alone ("10", "[9]", "3b"), a range ("6:1-4", "5:1-6:3"), "ff.".
_ITEM = re.compile(r"(?:(\d{1,3}) ?[:.] ?)?\[?(\d{1,3})\]?(?: ?[a-c](?![a-z]))?(?: ?ff?\.)?"
                   r"(?: ?- ?(?:\d{1,3}:)?\[?\d{1,3}\]?[a-c]?)?(?![\d:])")
# A remark after a tagged reference, kept as text: "(LXX)", "(17)".
_REMARK = re.compile(r" ?\([^()]*\)")
_SEPARATOR = re.compile(r"[,;] ?")
_FOLLOWING = re.compile(r" ?ff?\.")


def book_code(ordinal, name):
    """The USFM code for a written book name, or None."""
    if ordinal is None and name in _PLAIN_NAME:
        return _PLAIN_NAME[name]
    key = _NUMBERED_NAME.get(name)
    if key is None:
        return None
    n = _ORDINAL[ordinal] if ordinal else 0
    books = _NUMBERED_BOOKS[key]
    return books[n - 1] if 1 <= n <= len(books) else None


class Item(collections.namedtuple("Item", "start numbers end book chapter verse named")):
    """One reference of a list: text[start:end], its numbers from text[numbers:]; named when it
    writes its book."""


class ReferenceLinker:
    """Turns references into links; the report counts every reference by what became of it."""

    def __init__(self, verses, report):
        self.verses = verses  # (USFM, chapter, verse) of every verse the text has
        self.report = report

    def _book_at(self, text, pos):
        m = _BOOK.match(text, pos)
        code = m and book_code(m.group(1), m.group(2))
        return (code, m.end()) if code else None

    def _scan(self, text, pos, book, chapter):
        """The items of a list from pos on, and where the list ends.

        Every item may name its book ("Mt 6:24, Lk 20:38"); the first must when book is None. A
        verse alone keeps the chapter before it, or is in chapter 1 of a book of one chapter."""
        items = []
        while True:
            start = pos
            named = self._book_at(text, pos)
            if named:
                book, pos = named
                chapter = 1 if book in SINGLE_CHAPTER else None
            elif book is None:
                break
            m = _ITEM.match(text, pos)
            if not m or (not m.group(1) and chapter is None):
                break
            chapter = int(m.group(1)) if m.group(1) else chapter
            items.append(Item(start, pos, m.end(), book, chapter, int(m.group(2)), bool(named)))
            pos = m.end()
            sep = _SEPARATOR.match(text, pos)
            if not sep:
                return items, pos
            pos = sep.end()
        return items, (items[-1].end if items else start)

    def _shown(self, text, item):
        numbers = text[item.numbers:item.end].strip().replace(" ", "")
        numbers = _FOLLOWING.sub(" и сл.", numbers)
        return (RUSSIAN_ABBREVIATIONS[item.book] + " " + numbers) if item.named else numbers

    def _exists(self, book, chapter, verse):
        return book in BOOK_NUMBER and (book, chapter, verse) in self.verses

    def _render(self, text, items, end, running=False):
        """Links for the items from the first to end; the text between them stays. running:
        references found in running text (counted apart, being found by their look alone)."""
        parts = []
        pos = items[0].start
        for item in items:
            parts.append(text[pos:item.start])
            if self._exists(item.book, item.chapter, item.verse):
                parts.append(verse_link(BOOK_NUMBER[item.book], item.chapter, item.verse,
                                        self._shown(text, item)))
                self.report.add("references: NT references made Russian links")
                if running:
                    self.report.add("references: of them found in running text",
                                    example=text[item.start:item.end].strip(), limit=50)
            else:
                parts.append(text[item.start:item.end])
                self.report.add("references: NT references to verses the text lacks (left as text)",
                                example=text[item.start:item.end].strip(), limit=1000)
            pos = item.end
        parts.append(text[pos:end])
        return "".join(parts)

    def text(self, text):
        """Plain English text with the references it writes out turned into links."""
        out = []
        pos = 0
        for m in _BOOK.finditer(text):
            if m.start() < pos:
                continue
            items, end = self._scan(text, m.start(), None, None)
            if items:
                out.append(text[pos:m.start()])
                out.append(self._render(text, items, end, running=True))
                pos = end
        out.append(text[pos:])
        return "".join(out)

    def tagged(self, text, target):
        """A reference the source marked up: its text and the verse the markup names.

        target is (USFM, chapter, verse), with USFM None outside the New Testament, or None.
        The markup's verse wins when the New Testament has it (the written text has slips such
        as "Jn" for "I Jn"); else the written text's own reading serves ("Mk 2:25" marked up as
        Matthew 2:25)."""
        text = re.sub(r"\s+", " ", text)
        lead = len(text) - len(text.lstrip())
        ibidem = _IBIDEM.match(text, lead)
        pos = ibidem.end() if ibidem else lead
        target_ok = bool(target) and self._exists(*target)
        book, chapter = (target[0], target[1]) if target else (None, None)
        items, end = self._scan(text, pos, book, chapter)
        nt = (target and target[0]) or (items and items[0].book in BOOK_NUMBER)
        if not nt:
            self.report.add("references: outside the NT or without a verse (left as text)")
            return text
        if not items and target_ok:
            # A book alone, "ib." or "Mt, l.c.": the place the markup names.
            named = self._book_at(text, lead)
            rest = text[named[1]:].strip() if named else text[pos:].strip()
            shown = None
            if named and not rest.strip(" .,"):
                shown = RUSSIAN_ABBREVIATIONS[target[0]]
            elif named and rest == str(target[1]) and target[2] == 1:  # a chapter ("Mt 2")
                shown = RUSSIAN_ABBREVIATIONS[target[0]] + " " + rest
            elif named and _LOCO_CITATO.fullmatch(rest):
                shown = RUSSIAN_ABBREVIATIONS[target[0]] + ", там же"
            elif ibidem and not rest:
                shown = "там же"
            if shown:
                self.report.add("references: NT references made Russian links")
                return text[:lead] + verse_link(BOOK_NUMBER[target[0]], target[1], target[2], shown)
        remark = _REMARK.match(text, end)
        if remark:
            end = remark.end()
        if not items or text[end:].strip(" .,;"):
            if target_ok:
                self.report.add("references: NT references linked, English text kept",
                                example=text.strip(), limit=1000)
                return verse_link(BOOK_NUMBER[target[0]], target[1], target[2], text)
            self.report.add("references: NT references to verses the text lacks (left as text)",
                            example=text.strip(), limit=1000)
            return text
        first = items[0]
        if target_ok and (first.book, first.chapter, first.verse) != tuple(target):
            items = _counted_from(items, text, target)
        head = text[:items[0].start]
        if ibidem:
            head = text[:lead] + "там же "
        return head + self._render(text, items, len(text))


def _counted_from(items, text, target):
    """The list read again from the verse the markup names for its first item."""
    book, chapter, _ = target
    out = [items[0]._replace(book=book, chapter=chapter, verse=target[2])]
    for item in items[1:]:
        if item.named:
            out.append(item)
            book = item.book
            chapter = item.chapter
            continue
        m = _ITEM.match(text, item.numbers)
        chapter = int(m.group(1)) if m.group(1) else chapter
        out.append(item._replace(book=book, chapter=chapter))
    return out
