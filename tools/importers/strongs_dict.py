"""The Strong's dictionary block (strongs.tsv): one markup entry per Strong's number.

An entry reads: headword in Greek, transliteration and pronunciation; derivation and definition,
with every number it names as a "$" link; the KJV renderings.
"""

import re
import xml.etree.ElementTree as ET

from markup import (clean_english, encodes_in_cp1251, english, greek_span, plain_letters,
                    strongs_link, tidy)

SOURCE = "strongs"


class StrongsEntry:
    def __init__(self, number, element):
        self.number = number
        self.element = element
        greek = element.find("greek")
        self.headword = greek.get("unicode", "") if greek is not None else ""
        self.translit = greek.get("translit", "") if greek is not None else ""
        pron = element.find("pronunciation")
        self.pronunciation = pron.get("strongs", "") if pron is not None else ""

    @property
    def used(self):
        return bool(self.headword)


def read_strongs(path):
    root = ET.parse(path).getroot()
    entries = {}
    for element in root.iter("entry"):
        number = int(element.get("strongs"))
        entries[number] = StrongsEntry(number, element)
    return entries


def plain_translit(text, report):
    """Transliterations use Latin letters with macrons and accents that code page 1251 lacks."""
    plain = plain_letters(text)
    if plain != text:
        report.add("strongs: transliterations made plain", example=f"{text}->{plain}", limit=5)
        for ch in sorted(set(text) - set(plain)):
            report.add("strongs: transliteration letters made plain",
                       example=f"{ch}->{plain_letters(ch)}", limit=40)
    if not all(encodes_in_cp1251(c) for c in plain):
        report.add("strongs: transliterations still outside code page 1251", example=plain)
    return plain


class _Renderer:
    def __init__(self, entries, report, references):
        self.entries = entries
        self.report = report
        self.references = references

    def text(self, text):
        return english(text or "", self.report, SOURCE, self.references)

    def ref(self, element):
        language = element.get("language", "GREEK").upper()
        try:
            number = int(element.get("strongs", ""))
        except ValueError:
            self.report.add("strongs: references without a number")
            return ""
        if language != "GREEK":
            self.report.add("strongs: Hebrew numbers left as text")
            return f"Hebrew {number}"
        target = self.entries.get(number)
        if target is None or not target.used:
            self.report.add("strongs: references to unused numbers left as text", example=str(number))
            return str(number)
        return strongs_link(number, f"{greek_span(target.headword)} ({number})")

    def inline(self, element):
        """Mixed content of a derivation, definition or KJV part."""
        parts = [self.text(element.text)]
        for child in element:
            if child.tag == "strongsref":
                parts.append(self.ref(child))
            elif child.tag == "greek":
                parts.append(greek_span(child.get("unicode", "")))
            elif child.tag == "latin":
                parts.append("<i>" + self.text("".join(child.itertext())) + "</i>")
            elif child.tag == "pronunciation":
                parts.append("<i>" + self.text(child.get("strongs", "")) + "</i>")
            else:
                parts.append(self.inline(child))
            parts.append(self.text(child.tail))
        return "".join(parts)


def render_entry(entry, entries, report, references=None):
    if not entry.used:
        return "(not used)"
    r = _Renderer(entries, report, references)
    head = "<b>" + greek_span(entry.headword) + "</b>"
    if entry.translit:
        head += " " + clean_english(plain_translit(entry.translit, report), report, SOURCE)
    if entry.pronunciation:
        head += " <i>" + r.text(entry.pronunciation) + "</i>"
    lines = [head]

    meaning, kjv, rest = [], "", []
    linked = set()
    heading = {"strongs", "greek", "pronunciation"}  # each stands once in the heading line
    for child in entry.element:
        if child.tag in heading:
            heading.discard(child.tag)
            continue
        if child.tag in ("strongs_derivation", "strongs_def"):
            meaning.append(r.inline(child))
        elif child.tag == "kjv_def":
            kjv = r.inline(child)
        elif child.tag == "strongsref":
            rest.append(r.ref(child))
        elif child.tag == "greek":
            rest.append(greek_span(child.get("unicode", "")))
        elif child.tag == "pronunciation":
            rest.append("<i>" + r.text(child.get("strongs", "")) + "</i>")
        elif child.tag == "see":
            continue
        rest.append(r.text(child.tail))
        for ref in child.iter("strongsref"):
            linked.add(ref.get("strongs"))

    lines.append(" ".join(meaning))
    kjv = re.sub(r"^\s*:?\s*--\s*", "", kjv)
    if kjv.strip():
        lines.append("KJV: " + kjv)
    lines.append("".join(rest))
    # Numbers the entry points to only through its "see" list.
    see = [r.ref(s) for s in entry.element.findall("see") if s.get("strongs") not in linked]
    if see:
        lines.append("See: " + ", ".join(s for s in see if s))
    return tidy("<br>".join(line for line in lines if line.strip()))


def build_strongs_rows(entries, report, references=None):
    """references, a ReferenceLinker, links the verse references of the entries."""
    rows = []
    for number in sorted(entries):
        if number <= 0:
            continue
        markup = render_entry(entries[number], entries, report, references)
        report.add("strongs: entries" if entries[number].used else "strongs: unused numbers")
        rows.append((number, markup))
    return rows
