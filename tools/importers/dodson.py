"""Dodson's lexicon: a brief and a full English gloss per lemma."""

import xml.etree.ElementTree as ET

_NS = "{http://www.crosswire.org/2008/TEIOSIS/namespace}"


class DodsonEntry:
    def __init__(self, lemma, strongs, orth, brief, full):
        self.lemma = lemma
        self.strongs = strongs
        self.orth = orth
        self.brief = brief
        self.full = full

    @property
    def headwords(self):
        return [self.lemma]

    @property
    def numbers(self):
        return [self.strongs] if self.strongs is not None else []


def _text(element):
    return " ".join("".join(element.itertext()).split()) if element is not None else ""


def read_dodson(path):
    entries = []
    for element in ET.parse(path).getroot().iter(_NS + "entry"):
        lemma, _, number = element.get("n", "").partition("|")
        brief = full = ""
        for d in element.findall(_NS + "def"):
            if d.get("role") == "brief":
                brief = _text(d)
            elif d.get("role") == "full":
                full = _text(d)
        try:
            strongs = int(number)
        except ValueError:
            strongs = None
        entries.append(DodsonEntry(lemma.strip(), strongs, _text(element.find(_NS + "orth")),
                                   brief, full))
    return entries
