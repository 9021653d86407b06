"""The Synodal translation (synodal.tsv), in the same verse slots as the Greek text.

The source file has one line per slot of the shared versification; the two slots whose text the
Synodal joins to a neighbour (2 Cor 11:32, Rev 12:18) are empty lines and stay empty verses, so
every chapter has as many verses as the Greek and the view pairs verses by number.
"""

from books import BOOK_NUMBER
from markup import encodes_in_cp1251


def read_synodal(text_path, verse_list):
    with open(text_path, encoding="utf-8", newline="\n") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if len(lines) != len(verse_list):
        raise ValueError(f"{text_path}: {len(lines)} lines for {len(verse_list)} verses")
    return {verse: text.strip() for verse, text in zip(verse_list, lines)}


def build_synodal_rows(texts, report):
    rows = []
    for book, chapter, verse in sorted(texts, key=lambda v: (BOOK_NUMBER[v[0]], v[1], v[2])):
        text = texts[(book, chapter, verse)]
        if not text:
            report.add("synodal: empty verses", example=f"{book} {chapter}:{verse}")
        for ch in text:
            if not encodes_in_cp1251(ch):
                report.add("synodal: characters outside code page 1251", example=f"U+{ord(ch):04X}")
        rows.append((book, chapter, verse, text))
    report.add("synodal: verses", len(rows))
    return rows
