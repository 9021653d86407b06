"""Tests of the corpus importers: small fixtures of the cases that are easy to get wrong.

Run with: /usr/bin/python3 -m unittest discover -s tools/importers -p 'test_*.py'
With TAVROLEX_CORPORA set to the corpora folder, the real tables are checked too.
"""

import os
import re
import sys
import tempfile
import textwrap
import unittest

# The build runs this from the source tree, which must stay free of caches.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import abbott_smith  # noqa: E402
import dodson  # noqa: E402
import books  # noqa: E402
import greek_text  # noqa: E402
import lexicon_match  # noqa: E402
import make_tables  # noqa: E402
import markup  # noqa: E402
import references  # noqa: E402
import strongs_dict  # noqa: E402
import synodal_text  # noqa: E402
import tsv  # noqa: E402
from report import Report  # noqa: E402

NESTLE_HEADER = "\t".join(greek_text.NESTLE_COLUMNS) + "\n"


def nestle_row(book, chapter, verse, word, after=" ", tag="CONJ", strongs=2532, lemma="καί",
               gloss="and"):
    return f"{book}\t{chapter}\t{verse}\t1\t{word}\t{after}\t{tag}\t{tag}\t{strongs}\t{lemma}\t{gloss}\n"


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def write(folder, name, text):
    path = os.path.join(folder, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    return path


VERSES = "MAT 17:20\nMAT 17:21\nMAT 17:22\nMRK 16:19\nMRK 16:20\nROM 1:1\nJAS 1:1\n"

NESTLE = NESTLE_HEADER + "".join([
    nestle_row("MAT", 17, 20, "Ἠ", tag="T-NSF", strongs=3588, lemma="ὁ", gloss="the"),
    nestle_row("MAT", 17, 20, "ἡ", tag="T-NSF", strongs=3588, lemma="ὁ", gloss="the"),
    nestle_row("MAT", 17, 22, "μνημείου", after=", ", gloss="tomb’s"),
    nestle_row("MRK", 16, 19, "Ἠκούσατε", after="— ", strongs=191, lemma="ἀκούω"),
    nestle_row("MRK", 16, 19, "ἠκούσατε", strongs=191, lemma="ἀκούω"),
    nestle_row("MRK", 16, 20, "σημείων.]]", strongs=4592, lemma="σημεῖον"),
    nestle_row("MRK", 16, 99, "[[Πάντα", strongs=3956, lemma="πᾶς", gloss=""),
    nestle_row("ROM", 1, 1, "(Ἠρῴδης", strongs=2264, lemma="Ἡρῴδης"),
    nestle_row("JAS", 1, 1, "Ἠλίας", strongs=2243, lemma="Ἠλίας"),
])


class GreekTextTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)
        verse_path = write(self.dir.name, "vref.txt", VERSES)
        self.verses = make_tables.versification.read_verse_list(verse_path)
        self.words = greek_text.read_nestle(write(self.dir.name, "n.tsv", NESTLE))
        self.report = Report()
        self.rows = greek_text.build_greek_rows(self.words, self.verses, self.report)

    def verse_of(self, form):
        return next(r[:3] for r in self.rows if len(r) > 3 and r[3] == form)

    def test_every_slot_has_a_header_in_program_order(self):
        keys = []
        for row in self.rows:
            if not keys or keys[-1] != row[:3]:
                keys.append(row[:3])
        self.assertEqual(keys, [("MAT", 17, 20), ("MAT", 17, 21), ("MAT", 17, 22),
                                ("MRK", 16, 19), ("MRK", 16, 20), ("JAS", 1, 1), ("ROM", 1, 1)])

    def test_verse_missing_from_the_greek_is_a_bare_header(self):
        self.assertIn(("MAT", 17, 21), self.rows)
        self.assertEqual(self.report.counts["greek: verses absent from the Greek (header without words)"], 1)

    def test_shorter_ending_of_mark_closes_verse_20(self):
        mark = [r for r in self.rows if r[0] == "MRK"]
        self.assertEqual([r[3] for r in mark if r[2] == 20], ["σημείων.]]", "[[Πάντα"])
        self.assertFalse(any(r[2] == 99 for r in self.rows))

    def test_a_verse_without_a_slot_is_an_error(self):
        words = self.words + greek_text.read_nestle(write(
            self.dir.name, "x.tsv", NESTLE_HEADER + nestle_row("MAT", 17, 23, "καὶ")))
        with self.assertRaises(ValueError):
            greek_text.build_greek_rows(words, self.verses, Report())

    def test_word_fields(self):
        row = next(r for r in self.rows if len(r) > 3 and r[3] == "μνημείου,")
        self.assertEqual(row, ("MAT", 17, 22, "μνημείου,", 2532, "CONJ", "καί", "tomb's"))
        self.assertEqual(self.verse_of("Ἠκούσατε—"), ("MRK", 16, 19))

    def test_capital_eta_breathing(self):
        cases = [
            ("Ἡ", "the article: lower case ἡ is rough"),
            ("Ἠκούσατε—", "augmented verb stays smooth"),
            ("(Ἡρῴδης", "rough lemma"),
            ("Ἠλίας", "smooth lemma and no rough lower case"),
        ]
        forms = [r[3] for r in self.rows if len(r) > 3]
        for form, why in cases:
            with self.subTest(why):
                self.assertIn(form, forms)


class SynodalTest(unittest.TestCase):
    def test_empty_slot_stays_an_empty_verse(self):
        with tempfile.TemporaryDirectory() as d:
            verses = [("2CO", 11, 31), ("2CO", 11, 32), ("2CO", 11, 33), ("MAT", 1, 1)]
            texts = synodal_text.read_synodal(write(d, "s.txt", "a\n\nb c\nd\n"), verses)
            report = Report()
            rows = synodal_text.build_synodal_rows(texts, report)
            self.assertEqual(rows, [("MAT", 1, 1, "d"), ("2CO", 11, 31, "a"),
                                    ("2CO", 11, 32, ""), ("2CO", 11, 33, "b c")])
            self.assertEqual(report.counts["synodal: empty verses"], 1)

    def test_line_count_must_match_the_verse_list(self):
        with tempfile.TemporaryDirectory() as d:
            with self.assertRaises(ValueError):
                synodal_text.read_synodal(write(d, "s.txt", "a\n"), [("MAT", 1, 1), ("MAT", 1, 2)])


STRONGS_XML = """<?xml version="1.0" encoding="utf-8"?>
<strongsdictionary><entries>
<entry strongs="00002"><strongs>2</strongs> <greek BETA="" unicode="Ἀαρών" translit="Aarṓn"/>
 <pronunciation strongs="ah-ar-ohn'"/>
 <strongs_derivation>of Hebrew origin (<strongsref language="HEBREW" strongs="175"/>);</strongs_derivation>
 <strongs_def> Aaron, the brother of Moses</strongs_def><kjv_def>:--Aaron.</kjv_def>
</entry>
<entry strongs="00003"><strongs>3</strongs>  Not Used
</entry>
<entry strongs="00005"><strongs>5</strongs> <greek BETA="" unicode="ἀβαρής" translit="abarḗs"/>
 <pronunciation strongs="ab-ar-ace'"/>
 <strongs_derivation>from <strongsref language="GREEK" strongs="2"/> (as a negative particle)
 and <greek BETA="" unicode="βάρος" translit="báros"/>, not &lt;3;</strongs_derivation>
 <strongs_def> weightless</strongs_def><kjv_def>:--from being burdensome.</kjv_def>
 Compare <strongsref language="GREEK" strongs="3"/>.
<see language="GREEK" strongs="2"/><see language="GREEK" strongs="9"/>
</entry>
</entries></strongsdictionary>
"""


class StrongsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with tempfile.TemporaryDirectory() as d:
            entries = strongs_dict.read_strongs(write(d, "s.xml", STRONGS_XML))
        cls.report = Report()
        cls.rows = dict(strongs_dict.build_strongs_rows(entries, cls.report))

    def test_entry_reads_as_markup(self):
        entry = self.rows[5]
        self.assertTrue(entry.startswith("<b><FG>ἀβαρής<F></b> abares <i>ab-ar-ace'</i><br>from "))
        self.assertIn("<a href=$2><FG>Ἀαρών<F> (2)</a>", entry)
        self.assertIn("<FG>βάρος<F>", entry)
        self.assertIn("<br>KJV: from being burdensome.", entry)
        self.assertIn("not ‹3;", entry)  # no literal "<" in stored markup

    def test_numbers_without_an_entry(self):
        self.assertEqual(self.rows[3], "(not used)")
        self.assertIn("Compare 3.", self.rows[5])  # a reference to it stays text
        self.assertTrue(self.rows[5].endswith("<br>See: 9"))  # only the "see" not linked inline

    def test_hebrew_reference_is_text(self):
        self.assertIn("of Hebrew origin (Hebrew 175);", self.rows[2])
        self.assertNotIn("$175", self.rows[2])

    def test_transliterations_made_plain(self):
        for given, plain in [("lógos", "logos"), ("ōphélimos", "ophelimos"), ("Aarṓn", "Aaron"),
                             ("aû", "au"), ("Ḗsau", "Esau")]:
            with self.subTest(given):
                self.assertEqual(strongs_dict.plain_translit(given, Report()), plain)
        self.assertIn("Ἀαρών<F></b> Aaron", self.rows[2])


class MarkupTest(unittest.TestCase):
    def test_english_text(self):
        cases = [
            ("from < λέγω > x", "from ‹ <FG>λέγω<F> › x"),
            ("cf. ὁ λ. τ. θεοῦ, and", "cf. <FG>ὁ λ. τ. θεοῦ<F>, and"),
            ("it’s — so", "it's - so"),
            ("Heb. אַהֲרוֹן, x", "Heb. , x"),
            ("κατ ̓ οἶκον", "<FG>κατ’ οἶκον<F>"),
            ("Naïve façade", "Naive facade"),
            ("as a numeral, αʹ = 1, α͵ = 1000", "as a numeral, <FG>α’<F> = 1, <FG>α<F>, = 1000"),
        ]
        for given, expected in cases:
            with self.subTest(given):
                self.assertEqual(markup.english(given, Report(), "t"), expected)

    def test_greek_span_composes_accents(self):
        self.assertEqual(markup.greek_span("λο\u0301γος"), "<FG>λόγος<F>")

    def test_tidy(self):
        self.assertEqual(markup.tidy("<br> a\n  b <br><br><br><br> c <br>"), "a b<br><br>c")

    def test_field_escapes(self):
        self.assertEqual(tsv.escape_field("a\tb\nc\\d"), "a\\tb\\nc\\\\d")


AS_NS = "http://www.crosswire.org/2013/TEIOSIS/namespace"
ABBOTT_XML = f"""<?xml version="1.0" encoding="UTF-8"?>
<TEI xmlns="{AS_NS}"><text><body>
<entryFree n="03056">
  <form><foreign xml:lang="grc"><hi rend="bold">λόγος</hi></foreign>, <foreign xml:lang="grc">-ου, ὁ</foreign></form>
  <etym><seg type="septuagint">[in LXX for <foreign xml:lang="heb" n="H1697">דָּבָר</foreign>, <foreign xml:lang="heb" n="H1697">דְּבַר</foreign>, <foreign xml:lang="heb" n="?">אֵמֶר</foreign>;]</seg></etym>
  <sense>
    <sense n="I. ">In cl. (Hom., Plat., Aristoph.), c. gen.:
      <sense n="1. "><hi rend="italic">a word</hi>: <ref osisRef="Matt.8.8">Mt 8:8</ref>, <ref osisRef="Rom.1.1-Rom.1.3">Ro 1:1-3</ref>, <ref osisRef="0al.4.6">Ga 4:6</ref>, <ref osisRef="Exod.4.14">Ex 4:14</ref>, <ref osisRef="Matt.2.99">Mt 2:99</ref>.</sense>
      <sense n="2. ">see <ref osisRef="Rom.1.1"><hi rend="italic">Ro</hi> 1:1</ref>, italic</sense>
    </sense>
  </sense>
  <re><hi rend="italic">SYN.</hi>: <ref><foreign xml:lang="grc">ῥῆμα</foreign></ref>, <ref target="#ἔπος"><foreign xml:lang="grc">ἔπος</foreign></ref>, <foreign xml:lang="grc" n="04487">ῥήματα</foreign>.</re>
</entryFree>
<entryFree n="04487"><form><foreign xml:lang="grc"><hi rend="bold">ῥῆμα</hi></foreign></form></entryFree>
</body></text></TEI>
"""


class AbbottSmithTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with tempfile.TemporaryDirectory() as d:
            cls.entries = abbott_smith.read_abbott_smith(write(d, "a.xml", ABBOTT_XML))
        lemmas = {"λόγος": {3056: 5}, "ῥῆμα": {4487: 2}}
        osis = {"Matt": "MAT", "Rom": "ROM", "Gal": "GAL", "0al": "GAL"}
        verses = {("MAT", 8, 8), ("ROM", 1, 1), ("GAL", 4, 6)}
        cls.report = Report()
        renderer = abbott_smith.Renderer(osis, verses, abbott_smith.LemmaResolver(lemmas), cls.report)
        cls.article = markup.tidy(renderer.render(cls.entries[0]))

    def test_keys_and_headwords(self):
        self.assertEqual((self.entries[0].numbers, self.entries[0].headwords), ([3056], ["λόγος"]))

    def test_hebrew_replaced_by_its_number_or_left_out(self):
        self.assertIn("[in LXX for H1697, ;]", self.article)
        self.assertEqual(self.report.counts["abbott-smith: Hebrew words left out (no Strong's number)"], 1)

    def test_verse_references(self):
        self.assertIn("<a href=#1:8:8>Мф. 8:8</a>", self.article)
        self.assertIn("<a href=#13:1:1>Рим. 1:1-3</a>", self.article)  # program book 13
        self.assertIn("<a href=#16:4:6>Гал. 4:6</a>", self.article)  # misspelt book name
        self.assertIn(", Ex 4:14,", self.article)  # outside the NT
        self.assertIn(", Mt 2:99.", self.article)  # no such verse
        self.assertIn("see <a href=#13:1:1>Рим. 1:1</a>, italic", self.article)  # italic book name

    def test_cross_references_to_lemmas_of_the_text(self):
        self.assertIn('<a href="%ῥῆμα"><FG>ῥῆμα<F></a>', self.article)
        self.assertIn('<a href="%ῥῆμα"><FG>ῥήματα<F></a>', self.article)  # by Strong's number
        self.assertIn(", <FG>ἔπος<F>,", self.article)  # not a lemma of the text: no link

    def test_senses_and_abbreviations(self):
        self.assertIn('<br>#I" In cl. (#Hom", #Plat", #Arph"), c. #gen":', self.article)
        self.assertIn("<br><b>1.</b> <i>a word</i>:", self.article)


class ReferencesTest(unittest.TestCase):
    VERSES = {("MAT", 5, 3), ("MAT", 5, 10), ("MAT", 6, 1), ("LUK", 2, 11), ("ACT", 7, 16),
              ("1CO", 13, 2), ("JUD", 1, 24), ("GAL", 4, 24), ("GAL", 4, 25), ("MRK", 2, 25),
              ("MRK", 3, 1), ("1JN", 5, 20), ("JHN", 5, 20), ("MAT", 2, 1), ("REV", 1, 1)}

    def setUp(self):
        self.report = Report()
        self.linker = references.ReferenceLinker(self.VERSES, self.report)

    def test_running_text(self):
        cases = [
            ("see Lk 2:11.", "see <a href=#3:2:11>Лк. 2:11</a>."),
            ("Mt 5:3, 10; 6:1-4", "<a href=#1:5:3>Мф. 5:3</a>, <a href=#1:5:10>10</a>; "
                                  "<a href=#1:6:1>6:1-4</a>"),
            ("Mt 5:3, Lk 2:11", "<a href=#1:5:3>Мф. 5:3</a>, <a href=#3:2:11>Лк. 2:11</a>"),
            ("In Acts 7:16 the", "In <a href=#5:7:16>Деян. 7:16</a> the"),
            ("(1 Cor. 13:2)", "(<a href=#14:13:2>1 Кор. 13:2</a>)"),
            ("I Co 13:2ff.", "<a href=#14:13:2>1 Кор. 13:2 и сл.</a>"),
            ("Ju 24", "<a href=#12:1:24>Иуд. 24</a>"),  # a book of one chapter
            ("Re 1:1b", "<a href=#27:1:1>Откр. 1:1b</a>"),
            ("Mt 5:3, 99", "<a href=#1:5:3>Мф. 5:3</a>, 99"),  # a verse the text lacks
            ("Isaiah 7:14", "Isaiah 7:14"),  # outside the New Testament
            ("He said 5 things; Co 1:1", "He said 5 things; Co 1:1"),  # no chapter; no ordinal
        ]
        for given, expected in cases:
            with self.subTest(given):
                self.assertEqual(self.linker.text(given), expected)
        self.assertEqual(self.report.counts["references: NT references to verses the text lacks (left as text)"], 1)

    def test_tagged_references(self):
        cases = [
            ("Lk 2:11", ("LUK", 2, 11), "<a href=#3:2:11>Лк. 2:11</a>"),
            ("10", ("MAT", 5, 10), "<a href=#1:5:10>10</a>"),  # book and chapter from the markup
            ("Ga 4:24, 25", ("GAL", 4, 24), "<a href=#16:4:24>Гал. 4:24</a>, <a href=#16:4:25>25</a>"),
            ("ib. 3", ("MAT", 5, 3), "там же <a href=#1:5:3>3</a>"),
            ("Mt, l.c.", ("MAT", 5, 3), "<a href=#1:5:3>Мф., там же</a>"),
            ("Mt 2", ("MAT", 2, 1), "<a href=#1:2:1>Мф. 2</a>"),  # a chapter
            ("Lk 2:11 (LXX)", ("LUK", 2, 11), "<a href=#3:2:11>Лк. 2:11</a> (LXX)"),
            ("Jn 5:20", ("1JN", 5, 20), "<a href=#9:5:20>1 Ин. 5:20</a>"),  # the markup wins
            ("Mk 2:25", ("MAT", 2, 25), "<a href=#2:2:25>Мк. 2:25</a>"),  # unless it has no verse
            ("Mk 2:25, 3:1", ("MRK", 2, 25), "<a href=#2:2:25>Мк. 2:25</a>, <a href=#2:3:1>3:1</a>"),
            ("Mt 2:99", ("MAT", 2, 99), "Mt 2:99"),
            ("Ex 4:14", (None, 4, 14), "Ex 4:14"),
            ("Mt 16:|[2", ("MAT", 5, 3), "<a href=#1:5:3>Mt 16:|[2</a>"),  # unreadable: as it was
        ]
        for text, target, expected in cases:
            with self.subTest(text):
                self.assertEqual(self.linker.tagged(text, target), expected)
        counts = self.report.counts
        self.assertEqual(counts["references: NT references made Russian links"], 12)
        self.assertEqual(counts["references: NT references linked, English text kept"], 1)
        self.assertEqual(counts["references: NT references to verses the text lacks (left as text)"], 1)
        self.assertEqual(counts["references: outside the NT or without a verse (left as text)"], 1)

    def test_abbreviations_are_the_programs(self):
        """The Russian abbreviations must be those the program writes (FormatReference)."""
        root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "core")
        table = None
        for folder, _, files in os.walk(root):
            for name in files:
                if name.endswith(".cpp"):
                    text = read(os.path.join(folder, name))
                    if "BookAbbrevs[kBookCount + 1] = {" in text:
                        table = text.split("BookAbbrevs[kBookCount + 1] = {", 1)[1].split("};", 1)[0]
        self.assertIsNotNone(table, "BookAbbrevs not found in core/")
        entries = []
        for line in table.splitlines():
            line = line.split("//")[0]
            pieces = re.findall(r'"([^"]*)"', line)
            if pieces:
                entries.append("".join(pieces))
        self.assertEqual(entries[1:], [books.RUSSIAN_ABBREVIATIONS[c] for c in books.PROGRAM_ORDER])


class MatchTest(unittest.TestCase):
    def test_lemma_finds_its_entry(self):
        entries = [
            dodson.DodsonEntry("δοῦλος", 1400, "", "slave (adj.)", ""),
            dodson.DodsonEntry("δοῦλος", 1401, "", "slave", ""),
            dodson.DodsonEntry("Μωσῆς", 3475, "", "Moses", ""),
            dodson.DodsonEntry("Ἠλίας", 2243, "", "Elijah", ""),
            dodson.DodsonEntry("ἠλί", 2241, "", "my God", ""),
        ]
        lemmas = {"δοῦλος (II)": {1401: 3}, "Μωϋσῆς": {3475: 2}, "Ηλιας": {2243: 1},
                  "ἐλωΐ": {2241: 1}, "ἠλί": {2241: 1}}
        found = lexicon_match.Matcher(entries).match(lemmas)
        got = {lemma: (e.strongs, how) for lemma, (e, how) in found.items()}
        self.assertEqual(got, {
            "δοῦλος (II)": (1401, "headword"),
            "Ηλιας": (2243, "unaccented headword"),
            "Μωϋσῆς": (3475, "Strong's number"),
            "ἠλί": (2241, "headword"),  # ἐλωΐ shares the number but may not take ἠλί's entry
        })


class MakeTablesTest(unittest.TestCase):
    """The whole run on a miniature of the corpora."""

    def corpora(self, d):
        write(d, "books.tsv", "usfm\tosis\nMAT\tMatt\nMRK\tMark\nROM\tRom\nJAS\tJas\n")
        write(d, "russian-synodal/vref_nt_org.txt", VERSES)
        write(d, "russian-synodal/org_nt_RUSSYN.txt", "а\nб\nв\nг\nд\nе\nж\n")
        write(d, "greek-nestle1904/nestle1904.tsv", NESTLE)
        write(d, "strongs-greek/strongsgreek.xml", STRONGS_XML)
        write(d, "lexicon-dodson/dodson.xml", textwrap.dedent("""\
            <TEI xmlns="http://www.crosswire.org/2008/TEIOSIS/namespace">
            <entry n="καί | 2532"><orth>καί</orth><def role="brief">and</def><def role="full">and, even, also</def></entry>
            </TEI>"""))
        write(d, "lexicon-abbott-smith/abbottsmithstrongs.xml", ABBOTT_XML)

    def test_tables_are_written_the_same_each_time(self):
        with tempfile.TemporaryDirectory() as d:
            self.corpora(d)
            outputs = []
            for run in ("a", "b"):
                out = os.path.join(d, run)
                self.assertEqual(make_tables.main(["--corpora", d, "--out", out]), 0)
                outputs.append({name: read(os.path.join(out, name)) for name in os.listdir(out)})
            self.assertEqual(outputs[0], outputs[1])
            tables = outputs[0]
            self.assertEqual(sorted(tables), ["dict.tsv", "greek.tsv", "import-report.txt",
                                              "strongs.tsv", "synodal.tsv"])
            self.assertIn('καί\t<font size="3" color="808080">Из словаря Додсона (по-английски)</font>'
                          "<br><FG>καί<F>: <b>and</b><br>and, even, also\n", tables["dict.tsv"])
            self.assertIn("MAT\t17\t21\n", tables["greek.tsv"])
            self.assertIn("greek: words: 9\n", tables["import-report.txt"])

    def test_missing_corpus_fails_cleanly(self):
        with tempfile.TemporaryDirectory() as d:
            self.assertEqual(make_tables.main(["--corpora", d, "--out", os.path.join(d, "o")]), 1)


@unittest.skipUnless(os.environ.get("TAVROLEX_CORPORA"), "TAVROLEX_CORPORA not set")
class RealCorporaTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.out = tempfile.TemporaryDirectory()
        make_tables.make_tables(os.environ["TAVROLEX_CORPORA"], cls.out.name)

    @classmethod
    def tearDownClass(cls):
        cls.out.cleanup()

    def rows(self, name):
        with open(os.path.join(self.out.name, name), encoding="utf-8") as f:
            return [l.rstrip("\n").split("\t") for l in f if not l.startswith("#")]

    def test_counts_and_special_verses(self):
        greek = self.rows("greek.tsv")
        verses = []
        for r in greek:
            if not verses or verses[-1] != r[:3]:
                verses.append(r[:3])
        self.assertEqual(len({v[0] for v in verses}), 27)
        self.assertEqual(len({tuple(v[:2]) for v in verses}), 260)
        self.assertEqual(len(verses), 7957)
        self.assertEqual(sum(1 for r in greek if len(r) > 3), 137779)
        empty = [" ".join(r) for r in greek if len(r) == 3]
        self.assertEqual(empty, [
            "MAT 17 21", "MAT 18 11", "MAT 23 14", "MRK 7 16", "MRK 9 44", "MRK 9 46",
            "MRK 11 26", "MRK 15 28", "LUK 17 36", "LUK 23 17", "ACT 8 37", "ACT 15 34",
            "ACT 24 7", "ACT 28 29", "ROM 16 24"])
        synodal = self.rows("synodal.tsv")
        self.assertEqual([r[:3] for r in synodal], verses)
        self.assertEqual([" ".join(r[:3]) for r in synodal if not r[3]], ["2CO 11 32", "REV 12 18"])
        self.assertEqual(max(int(v[2]) for v in verses if v[:2] == ["MRK", "16"]), 20)
        self.assertTrue(next(r[3] for r in synodal if r[:3] == ["ROM", "16", "25"]).startswith("Могущему"))


if __name__ == "__main__":
    unittest.main()
