"""The lexicon block (dict.tsv): one article per lemma of the text.

An article is Dodson's entry (headword, brief gloss in bold, full gloss) followed by the
Abbott-Smith article; either may be missing.
"""

from abbott_smith import LemmaResolver, Renderer
from lexicon_match import Matcher
from markup import english, greek_span, clean_greek, tidy


def dodson_part(entry, report):
    head = greek_span(clean_greek(entry.orth or entry.lemma, report, "dodson"))
    brief = english(entry.brief, report, "dodson")
    full = english(entry.full, report, "dodson")
    text = head + (": <b>" + brief + "</b>" if brief else "")
    if full and entry.full.rstrip(".") != entry.brief.rstrip("."):
        text += "<br>" + full
    return text


def build_dict_rows(lemma_strongs, dodson_entries, abbott_entries, osis_names, verses, report):
    dodson = Matcher(dodson_entries).match(lemma_strongs)
    abbott = Matcher(abbott_entries).match(lemma_strongs)
    renderer = Renderer(osis_names, verses, LemmaResolver(lemma_strongs), report)
    rows = []
    for lemma in sorted(lemma_strongs):
        parts = []
        if lemma in dodson:
            entry, how = dodson[lemma]
            report.add(f"dict: Dodson found by {how}")
            parts.append(dodson_part(entry, report))
        if lemma in abbott:
            entry, how = abbott[lemma]
            report.add(f"dict: Abbott-Smith found by {how}")
            parts.append(renderer.render(entry))
        if not parts:
            report.add("dict: lemmas without an article", example=lemma, limit=20)
            continue
        rows.append((lemma, tidy("<br><br>".join(parts))))
        report.add("dict: articles")
    return rows
