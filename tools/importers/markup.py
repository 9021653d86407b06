"""Pieces of the program's markup for stored texts, and the text clean-up they need.

The program's markup has no character entities, so a literal "<" or ">" cannot be stored; the
builder encodes Greek characters (letters and the Greek punctuation) as Nelko bytes wherever they
stand, so Greek must sit inside <FG>...<F> and English text must not use the typographic marks
that double as Greek punctuation.
"""

import re
import unicodedata

_GREEK_CHAR = "\u0370-\u03ff\u1f00-\u1fff"
# English text keeps no "’" of its own (it becomes "'"), so one left there is a Greek elision.
_GREEK_RUN = re.compile(
    f"[{_GREEK_CHAR}’][{_GREEK_CHAR}’\u0300-\u036f]*"
    f"(?:[ .,;·\\-]*[{_GREEK_CHAR}][{_GREEK_CHAR}’\u0300-\u036f]*)*")
_HEBREW = re.compile("[\u0590-\u05ff\ufb1d-\ufb4f]")

# Marks that the Greek text uses as punctuation; in English they become their ASCII forms.
_TYPOGRAPHY = str.maketrans({
    "’": "'", "‘": "'", "ʼ": "'", "—": "-", "–": "-", "·": ".",
    "<": "‹", ">": "›", "æ": "ae", "Æ": "Ae", "œ": "oe", "Œ": "Oe", "⁄": "/", "ɪ": "I",
    "ᴠ": "V", "\u200e": None, "\u200f": None,
})


def is_greek(ch):
    return "\u0370" <= ch <= "\u03ff" or "\u1f00" <= ch <= "\u1fff"


def encodes_in_cp1251(ch):
    try:
        ch.encode("cp1251")
        return True
    except UnicodeEncodeError:
        return False


def plain_letters(text):
    """Latin letters without their diacritics ("ōphélimos" -> "ophelimos")."""
    decomposed = unicodedata.normalize("NFD", text)
    return unicodedata.normalize("NFC", "".join(
        c for c in decomposed if unicodedata.category(c) != "Mn"))


_ELISION_AS_BREATHING = re.compile(f"(?:(?<=[{_GREEK_CHAR}]) )?[\u0313\u0343]")


# Greek numeral signs, which the Nelko encoding lacks, as their look-alikes ("αʹ" = 1, "͵α" = 1000).
_NUMERAL_SIGNS = str.maketrans({"\u02b9": "’", "\u0374": "’", "\u0375": ","})


def _mend_marks(text, report, source):
    """Accents and breathings left over after composing: a breathing standing alone is an
    elision ("κατ ̓ οἰκίαν") and becomes the apostrophe; any other is dropped."""
    text = unicodedata.normalize("NFC", text)
    numerals = text.translate(_NUMERAL_SIGNS)
    if numerals != text:
        report.add(f"{source}: Greek numeral signs written as apostrophe or comma")
        text = numerals
    text = _ELISION_AS_BREATHING.sub("’", text)
    if any(unicodedata.category(c) == "Mn" for c in text):
        marks = [c for c in text if unicodedata.category(c) == "Mn"]
        report.add(f"{source}: stray accents dropped", len(marks))
        text = "".join(c for c in text if unicodedata.category(c) != "Mn")
    return text


def _drop_hebrew(text, report, source):
    found = _HEBREW.findall(text)
    if found:
        report.add(f"{source}: Hebrew letters dropped", len(found))
        text = _HEBREW.sub("", text)
    return text


def clean_english(text, report, source):
    """English text ready for code page 1251: Hebrew dropped, accented Latin made plain.

    Greek letters are kept (they are wrapped later). What cannot be mended is kept too, so that
    the builder reports it with its position.
    """
    text = _mend_marks(_drop_hebrew(text, report, source).translate(_TYPOGRAPHY), report, source)
    out = []
    for ch in text:
        if is_greek(ch) or encodes_in_cp1251(ch):
            out.append(ch)
        else:
            plain = plain_letters(ch)
            if plain and all(encodes_in_cp1251(c) for c in plain):
                out.append(plain)
                report.add(f"{source}: letters made plain", example=f"{ch}->{plain}")
            else:
                out.append(ch)
                report.add(f"{source}: characters left for the builder to report",
                           example=f"U+{ord(ch):04X}")
    return "".join(out)


def clean_greek(text, report, source):
    """Greek text as it stands, without Hebrew and without markup brackets."""
    text = _mend_marks(_drop_hebrew(text, report, source), report, source)
    return text.replace("<", "").replace(">", "")


def greek_span(text):
    # Composed forms, as the Greek text itself uses them (oxia becomes tonos).
    text = unicodedata.normalize("NFC", text).replace("<", "").replace(">", "")
    return f"<FG>{text}<F>" if text else ""


def wrap_greek_runs(text):
    """Puts every run of Greek words inside <FG>...<F>."""
    return _GREEK_RUN.sub(lambda m: greek_span(m.group(0)), text)


def english(text, report, source, references=None):
    """English text as markup; references, a ReferenceLinker, turns the verse references it
    writes out into links."""
    text = clean_english(text, report, source)
    if references is not None:
        text = references.text(text)
    return wrap_greek_runs(text)


def strongs_link(number, inner):
    return f"<a href=${number}>{inner}</a>"


def lemma_link(lemma, inner):
    # Quoted, because a lemma may hold a blank ("δοῦλος (II)").
    return f'<a href="%{lemma}">{inner}</a>'


def verse_link(book_number, chapter, verse, inner):
    return f"<a href=#{book_number}:{chapter}:{verse}>{inner}</a>"


def tidy(markup):
    """Collapses source line breaks and runs of blanks; no blanks around <br>."""
    markup = re.sub(r"\s+", " ", markup)
    markup = re.sub(r" ?<br> ?", "<br>", markup)
    markup = re.sub(r"(<br>){3,}", "<br><br>", markup)
    markup = re.sub(r"^(?:<br>| )+", "", markup)
    return re.sub(r"(?:<br>| )+$", "", markup)
