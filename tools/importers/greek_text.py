"""The interlinear text (greek.tsv) from the Nestle 1904 word table.

Verses follow the shared versification: every verse slot gets a header, in the program's book
order, and a slot the Greek text lacks (Matt 17:21 and the like) gets a header with no words.
"""

import collections

from books import BOOK_NUMBER
from markup import clean_english

NESTLE_COLUMNS = ["book", "chapter", "verse", "word_in_verse", "word", "after",
                  "functional_tag", "formal_tag", "strongs", "lemma", "gloss_en"]

# Verses of the Greek text that have no slot of their own. The shorter ending of Mark, which the
# source numbers 16:99, follows 16:20 in the printed text and in the source; its words close
# 16:20, so that 16:9-20 keep their numbers and the chapter keeps the 20 verses of the Synodal.
EXTRA_VERSES = {("MRK", 16, 99): ("MRK", 16, 20)}

_SMOOTH_ETA = "\u1f28"  # capital eta with smooth breathing and no accent
_ROUGH_ETA = "\u1f29"
_PUNCTUATION = "()[]—.,;·’"


def read_nestle(path):
    """The word rows of the table, in text order, as dicts."""
    words = []
    with open(path, encoding="utf-8", newline="\n") as f:
        header = f.readline().rstrip("\n").split("\t")
        if header != NESTLE_COLUMNS:
            raise ValueError(f"{path}: unexpected columns {header}")
        for number, line in enumerate(f, 2):
            fields = line.rstrip("\n").split("\t")  # the "after" field ends in a blank: no strip
            if len(fields) != len(NESTLE_COLUMNS):
                raise ValueError(f"{path}:{number}: {len(fields)} fields")
            row = dict(zip(NESTLE_COLUMNS, fields))
            row["chapter"] = int(row["chapter"])
            row["verse"] = int(row["verse"])
            row["strongs"] = int(row["strongs"])
            words.append(row)
    return words


def _bare(word):
    return word.strip(_PUNCTUATION)


def rough_breathing_fixer(words):
    """Mends capital eta printed with smooth breathing where the word has rough breathing.

    The source lost the rough breathing of capital eta (Ἠ for Ἡ: the article, ἡμεῖς, Ἡρῴδης).
    A capital is made rough when the same word in lower case is only ever rough in the text, or
    when its lemma starts with a rough eta; augmented verbs (Ἠκούσατε) stay smooth.
    """
    lower = collections.Counter(_bare(w["word"]) for w in words)

    def fix(word, lemma):
        start = len(word) - len(word.lstrip("([—"))
        if word[start:start + 1] != _SMOOTH_ETA:
            return word
        rest = _bare(word[start + 1:])
        rough, smooth = "ἡ" + rest, "ἠ" + rest
        if (lower[rough] and not lower[smooth]) or lemma.startswith(_ROUGH_ETA):
            return word[:start] + _ROUGH_ETA + word[start + 1:]
        return word

    return fix


def build_greek_rows(words, verse_list, report):
    """Rows of greek.tsv: words with their verse, and bare headers for verses without words."""
    by_verse = collections.defaultdict(list)
    slots = set(verse_list)
    for w in words:
        key = (w["book"], w["chapter"], w["verse"])
        if key not in slots:
            if key not in EXTRA_VERSES:
                raise ValueError(f"Greek verse {key} has no verse slot")
            key = EXTRA_VERSES[key]
            report.add("greek: words of Mark 16:99 appended to Mark 16:20")
        by_verse[key].append(w)

    fix_eta = rough_breathing_fixer(words)
    rows = []
    ordered = sorted(verse_list, key=lambda v: (BOOK_NUMBER[v[0]], v[1], v[2]))
    for book, chapter, verse in ordered:
        verse_words = by_verse.get((book, chapter, verse))
        if not verse_words:
            rows.append((book, chapter, verse))
            report.add("greek: verses absent from the Greek (header without words)",
                       example=f"{book} {chapter}:{verse}", limit=20)
            continue
        report.add("greek: verses with words")
        for w in verse_words:
            form = (w["word"] + w["after"]).rstrip(" ")
            fixed = fix_eta(form, w["lemma"])
            if fixed != form:
                report.add("greek: capital eta given its rough breathing", example=fixed)
            gloss = clean_english(w["gloss_en"], report, "greek gloss")
            rows.append((book, chapter, verse, fixed, w["strongs"], w["functional_tag"],
                         w["lemma"], gloss))
            report.add("greek: words")
    return rows


def lemma_strongs(rows):
    """lemma -> Counter of the Strong's numbers the text gives it."""
    result = collections.defaultdict(collections.Counter)
    for row in rows:
        if len(row) > 3:
            result[row[6]][row[4]] += 1
    return result
