"""Abbott-Smith's lexicon: full articles with senses, references and cross-references."""

import re
import xml.etree.ElementTree as ET

from books import BOOK_NUMBER
from greek_fold import fold, lemma_base
from markup import (clean_english, clean_greek, greek_span, is_greek, lemma_link, verse_link,
                    wrap_greek_runs)
from references import ReferenceLinker

_NS = "{http://www.crosswire.org/2013/TEIOSIS/namespace}"
_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
SOURCE = "abbott-smith"

_VERSE = re.compile(r"^([0-4]?[A-Za-z]+)\.?(\d+)[.:](\d+)")
_STRONGS_KEY = re.compile(r"^\d{5}$")
_HEBREW_NUMBER = re.compile(r"^[Hh](\d+)$")
_ROMAN_SENSE = {"I.": "I", "II.": "II", "III.": "III", "IV.": "IV", "V.": "V", "VI.": "VI"}

# Abbreviations of the English text that the program explains on hover: source spelling ->
# abbreviation code. Only those whose shown form keeps the meaning of the original.
ABBREVIATIONS = {
    "Hom.": "Hom", "Plat.": "Plat", "Hdt.": "Her", "Xen.": "Xen", "Plut.": "Plut",
    "Polyb.": "Polyb", "Arist.": "Arst", "Aristoph.": "Arph", "Thuc.": "Thuc", "Eur.": "Eur",
    "Soph.": "Soph", "Aesch.": "Aesch", "Pind.": "Pind", "Dem.": "Dem", "Diod.": "Diod",
    "Isocr.": "Isocr", "Theocr.": "Theocr", "Hes.": "Hes",
    "aor.": "aor", "pf.": "pf", "fut.": "fut", "impf.": "impf", "inf.": "inf", "pass.": "pass",
    "act.": "act", "gen.": "gen", "dat.": "dat", "acc.": "acc", "nom.": "nom", "voc.": "voc",
    "adv.": "adv", "adj.": "adj", "conj.": "conj", "pron.": "pron", "indic.": "indic",
    "opt.": "opt", "compar.": "compar", "superl.": "superl", "sc.": "sc", "impers.": "impers",
}
_ABBREVIATION = re.compile(
    r"(?<![\w.])(" + "|".join(re.escape(a) for a in sorted(ABBREVIATIONS, key=len, reverse=True))
    + r")")


def abbreviation_tokens(text, report):
    def token(m):
        report.add("abbott-smith: abbreviations made explainable", example=m.group(1), limit=40)
        return "#" + ABBREVIATIONS[m.group(1)] + '"'
    return _ABBREVIATION.sub(token, text)


def _headword(text):
    """"Γάζα -ης" -> "Γάζα", "χριστός (Χρ-)" -> "χριστός"."""
    text = re.sub(r"\(.*?\)", "", text)
    return text.split(" -")[0].strip()


class AbbottSmithEntry:
    def __init__(self, element):
        self.element = element
        key = element.get("n", "")
        self.numbers = [int(k) for k in key.split("|") if _STRONGS_KEY.match(k)]
        words = []
        if not self.numbers and key and not key[0].isdigit():
            words.append(key)
        form = element.find(_NS + "form")
        if form is not None:
            bold = form.find(f"{_NS}foreign/{_NS}hi")
            if bold is not None:
                words += [_headword(w) for w in "".join(bold.itertext()).split(",") if w.strip()]
        self.headwords = words


def read_abbott_smith(path):
    return [AbbottSmithEntry(e) for e in ET.parse(path).getroot().iter(_NS + "entryFree")]


class LemmaResolver:
    """Finds the text's lemma for a Greek word that an article points to."""

    def __init__(self, lemma_strongs):
        self.by_fold = {}
        self.by_strongs = {}
        weight = {lemma: sum(c.values()) for lemma, c in lemma_strongs.items()}
        for lemma in sorted(lemma_strongs, key=lambda l: (-weight[l], l)):
            self.by_fold.setdefault(fold(lemma_base(lemma)), []).append(lemma)
            for number in lemma_strongs[lemma]:
                self.by_strongs.setdefault(number, lemma)
        self.lemma_strongs = lemma_strongs

    def resolve(self, word, strongs=None):
        candidates = self.by_fold.get(fold(word), [])
        if strongs is not None:
            for lemma in candidates:
                if strongs in self.lemma_strongs[lemma]:
                    return lemma
        if candidates:
            return candidates[0]
        if strongs is not None:
            return self.by_strongs.get(strongs)
        return None


def _only_style(ref):
    """"" for a reference of plain text (italics on part of it, a scanning slip, are dropped),
    "i" or "b" for one wholly italic or bold, None for one with other markup inside."""
    if any(child.tag != _NS + "hi" or len(child) for child in ref):
        return None
    if len(ref) == 1 and not (ref.text or "").strip() and not (ref[0].tail or "").strip():
        return {"italic": "i", "bold": "b"}.get(ref[0].get("rend", ""), "")
    return ""


class Renderer:
    def __init__(self, osis_names, verses, resolver, report):
        self.osis_names = osis_names
        self.verses = verses
        self.resolver = resolver
        self.report = report
        self.references = ReferenceLinker(verses, report)

    def render(self, entry):
        markup = self._children(entry.element, depth=0, greek=False, link=False)
        # Several vocalised Hebrew forms of one word leave the same number repeated.
        return re.sub(r"\b(H\d+)(?:, \1\b)+", r"\1", markup)

    # Text nodes ------------------------------------------------------------------------------

    def _text(self, text, greek, link):
        if not text:
            return ""
        if greek:
            return greek_span(clean_greek(text, self.report, SOURCE))
        cleaned = clean_english(text, self.report, SOURCE)
        if not link:
            cleaned = abbreviation_tokens(self.references.text(cleaned), self.report)
        return wrap_greek_runs(cleaned)

    def _children(self, element, depth, greek, link):
        parts = [self._text(element.text, greek, link)]
        for child in element:
            parts.append(self._element(child, depth + 1, greek, link))
            parts.append(self._text(child.tail, greek, link))
        return "".join(parts)

    # Elements --------------------------------------------------------------------------------

    def _element(self, el, depth, greek, link):
        tag = el.tag.replace(_NS, "")
        if tag == "foreign":
            return self._foreign(el, depth, link)
        if tag == "ref":
            return self._ref(el, depth, greek, link)
        if tag == "hi":
            inner = self._children(el, depth, greek, link)
            rend = el.get("rend", "")
            if rend == "italic":
                return f"<i>{inner}</i>"
            if rend == "bold":
                return f"<b>{inner}</b>"
            return inner
        if tag == "sense":
            return self._sense(el, depth, greek, link)
        if tag == "re":
            return "<br>" + self._children(el, depth, greek, link)
        if tag == "lb":
            return "<br>"
        return self._children(el, depth, greek, link)

    def _sense(self, el, depth, greek, link):
        inner = self._children(el, depth, greek, link)
        label = (el.get("n") or "").strip()
        if not label:
            return ("<br>" + inner) if depth == 1 else inner
        if label in _ROMAN_SENSE:
            return f'<br>#{_ROMAN_SENSE[label]}" {inner}'
        return f"<br><b>{wrap_greek_runs(label)}</b> {inner}"

    def _foreign(self, el, depth, link):
        lang = el.get(_LANG, "")
        if lang in ("heb", "arc"):
            m = _HEBREW_NUMBER.match(el.get("n", ""))
            if m:
                self.report.add("abbott-smith: Hebrew words replaced by their Strong's number")
                return "H" + m.group(1)
            self.report.add("abbott-smith: Hebrew words left out (no Strong's number)")
            return ""
        if lang == "grc":
            inner = self._children(el, depth, True, link)
            number = el.get("n", "")
            if number.isdigit() and not link:
                lemma = self.resolver.resolve("".join(el.itertext()), int(number))
                if lemma:
                    self.report.add("abbott-smith: cross-references linked")
                    return lemma_link(lemma, inner)
                self.report.add("abbott-smith: cross-references to words outside the text")
            return inner
        if lang == "lat":
            return "<i>" + self._children(el, depth, False, link) + "</i>"
        return self._children(el, depth, False, link)

    def _ref(self, el, depth, greek, link):
        target = el.get("target")
        osis = next((v for k, v in el.attrib.items() if "ref" in k.lower()), None)
        if osis is not None:
            if link:
                return self._children(el, depth, greek, True)
            place = self._osis_place(osis)
            text = clean_english("".join(el.itertext()), self.report, SOURCE)
            style = _only_style(el)
            if style is not None and not any(is_greek(c) for c in text):
                linked = self.references.tagged(text, place)
                return f"<{style}>{linked}</{style}>" if style else linked
            # Markup inside the reference: linked as it stands.
            inner = self._children(el, depth, greek, True)
            if place and place[0] and (place[0], place[1], place[2]) in self.verses:
                self.report.add("references: NT references linked, English text kept",
                                example=text.strip(), limit=1000)
                return verse_link(BOOK_NUMBER[place[0]], place[1], place[2], inner)
            self.report.add("references: outside the NT or without a verse (left as text)")
            return inner
        inner = self._children(el, depth, greek, True)
        word = target.lstrip("#") if target else "".join(el.itertext())
        lemma = self.resolver.resolve(word)
        if lemma and not link:
            self.report.add("abbott-smith: cross-references linked")
            return lemma_link(lemma, inner)
        self.report.add("abbott-smith: cross-references to words outside the text",
                        example=word.strip(), limit=5)
        return inner

    def _osis_place(self, osis):
        """(USFM, chapter, verse) the markup names, USFM None outside the New Testament; None
        when it names no verse."""
        m = _VERSE.match(osis)
        if not m:
            return None
        return self.osis_names.get(m.group(1)), int(m.group(2)), int(m.group(3))
