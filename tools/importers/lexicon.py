"""The lexicon block (dict.tsv): one article per lemma of the text.

An article is Dodson's entry (headword, brief gloss in bold, full gloss) followed by the
Abbott-Smith article; either may be missing. Each opens with a small grey line that names its
lexicon and says that it is English, since the build puts Russian before them.
"""

from abbott_smith import LemmaResolver, Renderer
from lexicon_match import Matcher
from markup import english, greek_span, clean_greek, tidy


SOURCE_LINES = {
    "dodson": "Из словаря Додсона (по-английски)",
    "abbott-smith": "Из словаря Эббота-Смита (по-английски)",
}


def source_line(source):
    return f'<font size="3" color="808080">{SOURCE_LINES[source]}</font><br>'


def dodson_part(entry, report, references=None):
    head = greek_span(clean_greek(entry.orth or entry.lemma, report, "dodson"))
    brief = english(entry.brief, report, "dodson", references)
    full = english(entry.full, report, "dodson", references)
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
            parts.append(source_line("dodson") + dodson_part(entry, report, renderer.references))
        if lemma in abbott:
            entry, how = abbott[lemma]
            report.add(f"dict: Abbott-Smith found by {how}")
            parts.append(source_line("abbott-smith") + renderer.render(entry))
        if not parts:
            report.add("dict: lemmas without an article", example=lemma, limit=20)
            continue
        rows.append((lemma, tidy("<br><br>".join(parts))))
        report.add("dict: articles")
    return rows
