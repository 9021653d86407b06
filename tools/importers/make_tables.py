#!/usr/bin/python3
"""Turns the open corpora into the source tables of tavrolex-mkdata.

    make_tables.py --corpora DIR --out DIR

writes greek.tsv, synodal.tsv, strongs.tsv and dict.tsv into the output folder, and
import-report.txt with the counts and every mended or dropped piece of text. The output depends
only on the corpora, so two runs give the same bytes.
"""

import argparse
import os
import sys

# The build runs this from the source tree, which must stay free of caches.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import abbott_smith  # noqa: E402
import books  # noqa: E402
import dodson  # noqa: E402
import greek_text  # noqa: E402
import lexicon  # noqa: E402
import references  # noqa: E402
import strongs_dict  # noqa: E402
import synodal_text  # noqa: E402
import versification  # noqa: E402
from report import Report  # noqa: E402
from tsv import write_table  # noqa: E402

# The corpus files read, relative to the corpora folder (the build depends on them).
CORPUS_FILES = {
    "books": "books.tsv",
    "verses": "russian-synodal/vref_nt_org.txt",
    "synodal": "russian-synodal/org_nt_RUSSYN.txt",
    "greek": "greek-nestle1904/nestle1904.tsv",
    "strongs": "strongs-greek/strongsgreek.xml",
    "dodson": "lexicon-dodson/dodson.xml",
    "abbott_smith": "lexicon-abbott-smith/abbottsmithstrongs.xml",
}


def make_tables(corpora, out_dir):
    path = {key: os.path.join(corpora, name) for key, name in CORPUS_FILES.items()}
    report = Report()
    verse_list = versification.read_verse_list(path["verses"])

    greek_rows = greek_text.build_greek_rows(
        greek_text.read_nestle(path["greek"]), verse_list, report)
    synodal_rows = synodal_text.build_synodal_rows(
        synodal_text.read_synodal(path["synodal"], verse_list), report)
    strongs_rows = strongs_dict.build_strongs_rows(
        strongs_dict.read_strongs(path["strongs"]), report,
        references.ReferenceLinker(set(verse_list), report))
    dict_rows = lexicon.build_dict_rows(
        greek_text.lemma_strongs(greek_rows),
        dodson.read_dodson(path["dodson"]),
        abbott_smith.read_abbott_smith(path["abbott_smith"]),
        books.read_osis_names(corpora),
        set(verse_list),
        report)

    os.makedirs(out_dir, exist_ok=True)
    write_table(os.path.join(out_dir, "greek.tsv"),
                "BOOK CHAPTER VERSE FORM STRONG MORPH LEMMA GLOSS (Nestle 1904)", greek_rows)
    write_table(os.path.join(out_dir, "synodal.tsv"),
                "BOOK CHAPTER VERSE TEXT (Russian Synodal)", synodal_rows)
    write_table(os.path.join(out_dir, "strongs.tsv"),
                "NUMBER ENTRY (Strong's Greek dictionary)", strongs_rows)
    write_table(os.path.join(out_dir, "dict.tsv"),
                "LEMMA ARTICLE (Dodson; Abbott-Smith)", dict_rows)
    with open(os.path.join(out_dir, "import-report.txt"), "w", encoding="utf-8",
              newline="\n") as f:
        f.write(report.text())
    return report


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--corpora", required=True, help="folder of the open corpora")
    parser.add_argument("--out", required=True, help="folder for the tables")
    parser.add_argument("--list-inputs", action="store_true",
                        help="print the corpus files read, one a line, and stop")
    args = parser.parse_args(argv)
    if args.list_inputs:
        for name in CORPUS_FILES.values():
            print(os.path.join(args.corpora, name))
        return 0
    try:
        make_tables(args.corpora, args.out)
    except (OSError, ValueError) as e:
        print(f"make_tables: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
