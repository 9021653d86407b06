"""Comparing Greek words without accents, breathings or letter case."""

import re
import unicodedata

_HOMOGRAPH = re.compile(r"\s*\((?:I|II|III|IV)\)$")


def fold(word):
    decomposed = unicodedata.normalize("NFD", word)
    bare = "".join(c for c in decomposed if unicodedata.category(c) != "Mn")
    # Hyphens mark the parts of compounds in some headwords ("Βαρ-ιησοῦς").
    return bare.lower().replace("ς", "σ").replace("-", "").strip(" ,.;·’'*†")


def lemma_base(lemma):
    """A lemma without the homograph mark the text adds ("δοῦλος (II)" -> "δοῦλος")."""
    return _HOMOGRAPH.sub("", lemma)
