#!/usr/bin/python3
"""Builds Nelko.ttf, the font of the 8-bit Nelko encoding of Greek, and its licence file.

The glyphs come from Gentium Plus (OFL). Every byte of data/nelko-encoding.tsv gets the glyph of its
Greek character, reachable through the byte's code page 1251 code point (what the program draws) and its
Latin-1 code point; other bytes keep the source font's glyph of their own character. The Unicode Greek
code points map to their own glyphs as well. The result is a
fresh font: composites flattened, no hinting, no kerning or layout tables, fixed timestamps, so the same
inputs always give the same file.

Run with Debian's fontTools:  /usr/bin/python3 tools/font/build_nelko.py
"""
import argparse
import os
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont, newTable
from fontTools.ttLib.tables._c_m_a_p import CmapSubtable

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SOURCE_FONT = "/usr/share/fonts/truetype/gentiumplus/GentiumPlus-Regular.ttf"

FAMILY = "Nelko"
VERSION = "1.000"
# Marks written before a capital sit lower than over a small letter, as the source font places them
# in its own precomposed capitals.
MARK_DROP = -100


def read_table(path):
    """Byte -> the character the byte stands for (the first line given for it)."""
    shown = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\r\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != 3 or not fields[0].startswith("0x") or not fields[1].startswith("U+"):
                sys.exit("%s:%d: expected BYTE, UNICODE and NAME" % (path, number))
            byte, cp = int(fields[0], 16), int(fields[1][2:], 16)
            shown.setdefault(byte, cp)
    return shown


def is_stand_alone_mark(cp):
    # Greek spacing breathings and accents (U+1FBD-U+1FFE range, not letters).
    return 0x1FBD <= cp <= 0x1FFE and not chr(cp).isalpha()


def cp1251(byte):
    try:
        return ord(bytes([byte]).decode("cp1251"))
    except UnicodeDecodeError:
        return None  # 0x98


def flatten(glyphset, name, dy=0):
    """The glyph drawn without components, optionally moved vertically."""
    recording = DecomposingRecordingPen(glyphset)
    glyphset[name].draw(recording)
    pen = TTGlyphPen(None)
    recording.replay(TransformPen(pen, (1, 0, 0, 1, 0, dy)) if dy else pen)
    return pen.glyph()


def licence_texts(source):
    """(copyright, licence notice with the full OFL text) for the derived font."""
    names = source["name"]
    holder = names.getDebugName(13).split("\n\n", 1)
    source_notice, ofl = holder[0].strip(), holder[1].strip()
    copyright_line = names.getDebugName(0)
    notice = (
        "%s\n\n"
        "Nelko is a Modified Version of the Font Software named above, made for Tavrolex Explorer: its glyphs "
        "are those of Gentium Plus %s, re-encoded for the 8-bit Nelko encoding of Greek "
        "(data/nelko-encoding.tsv, tools/font/build_nelko.py). It does not use the Reserved Font Names.\n\n%s\n"
        % (source_notice, names.getDebugName(5).replace("Version ", ""), ofl))
    copyright_text = ("%s. Nelko is a Modified Version licensed under the SIL Open Font License 1.1; "
                      "Reserved Font Names not used." % copyright_line)
    return copyright_text, notice


def build(table_path, source_path, out_path, licence_path):
    shown = read_table(table_path)
    source = TTFont(source_path)
    glyphset = source.getGlyphSet()
    source_cmap = source.getBestCmap()
    source_hmtx = source["hmtx"]

    glyph_order = [".notdef"]
    glyphs = {".notdef": flatten(glyphset, ".notdef")}
    advances = {".notdef": source_hmtx[".notdef"][0]}
    cmap = {}

    def add_glyph(cp, mark):
        """Our glyph for the source font's character cp; None when the source lacks it."""
        src = source_cmap.get(cp)
        if src is None:
            return None
        name = src + ".cap" if mark else src
        if name not in glyphs:
            glyphs[name] = flatten(glyphset, src, MARK_DROP if mark else 0)
            advances[name] = source_hmtx[src][0]
            glyph_order.append(name)
        return name

    # What each byte draws: its Greek character, or else the character code page 1251 gives it.
    for byte in range(0x20, 0x100):
        win = cp1251(byte)
        if byte in shown:
            cp = shown[byte]
            name = add_glyph(cp, is_stand_alone_mark(cp))
            if name is None:
                sys.exit("the source font has no glyph for U+%04X (byte 0x%02X)" % (cp, byte))
            # The program's code page 1251 table turns the undefined 0x98 into U+FFFD.
            cmap[win if win is not None else 0xFFFD] = name
            cmap.setdefault(byte, name)
        elif win is not None:
            name = add_glyph(win, False)
            if name is not None:
                cmap[win] = name
    # Latin-1 readings of the bytes that carry no Greek, where code page 1251 has not taken the code point.
    for byte in range(0xA0, 0x100):
        if byte not in shown and byte not in cmap:
            name = add_glyph(byte, False)
            if name is not None:
                cmap[byte] = name
    # Unicode Greek, which documents written with Greek as Unicode (the Greek copy) set in this face:
    # every character of the Greek blocks the source font has. No byte reading lies in these blocks.
    for cp in list(range(0x0370, 0x0400)) + list(range(0x1F00, 0x2000)):
        assert cp not in cmap
        name = add_glyph(cp, False)
        if name is not None:
            cmap[cp] = name

    fb = FontBuilder(source["head"].unitsPerEm, isTTF=True)
    fb.font.recalcTimestamp = False
    fb.setupGlyphOrder(glyph_order)
    fb.setupGlyf(glyphs)
    glyf = fb.font["glyf"]
    metrics = {}
    for name in glyph_order:
        g = glyf[name]
        g.recalcBounds(glyf)
        metrics[name] = (advances[name], getattr(g, "xMin", 0))
    fb.setupHorizontalMetrics(metrics)

    # Both Windows subtables: format 4 for (3,1), format 12 for (3,10).
    cmap_table = newTable("cmap")
    cmap_table.tableVersion = 0
    cmap_table.tables = []
    for fmt, encoding in ((4, 1), (12, 10)):
        sub = CmapSubtable.newSubtable(fmt)
        sub.platformID, sub.platEncID, sub.language = 3, encoding, 0
        sub.cmap = dict(sorted(cmap.items()))
        cmap_table.tables.append(sub)
    fb.font["cmap"] = cmap_table

    src_os2, src_hhea = source["OS/2"], source["hhea"]
    fb.setupHorizontalHeader(ascent=src_hhea.ascent, descent=src_hhea.descent, lineGap=src_hhea.lineGap)

    copyright_text, notice = licence_texts(source)
    fb.setupNameTable({
        "copyright": copyright_text,
        "familyName": FAMILY,
        "styleName": "Regular",
        "uniqueFontIdentifier": "%s Regular %s" % (FAMILY, VERSION),
        "fullName": FAMILY,
        "version": "Version " + VERSION,
        "psName": FAMILY + "-Regular",
        "description": "Greek in the 8-bit Nelko encoding of Tavrolex Explorer.",
        "licenseDescription": notice.strip(),
        "licenseInfoURL": "https://openfontlicense.org",
    }, mac=False)

    fb.setupOS2(
        version=4,
        achVendID="NONE",
        usWeightClass=400,
        usWidthClass=5,
        fsType=0,
        fsSelection=0x40 | (src_os2.fsSelection & 0x80),  # regular; keep USE_TYPO_METRICS
        sTypoAscender=src_os2.sTypoAscender,
        sTypoDescender=src_os2.sTypoDescender,
        sTypoLineGap=src_os2.sTypoLineGap,
        usWinAscent=src_os2.usWinAscent,
        usWinDescent=src_os2.usWinDescent,
        sxHeight=src_os2.sxHeight,
        sCapHeight=src_os2.sCapHeight,
        ySubscriptXSize=src_os2.ySubscriptXSize, ySubscriptYSize=src_os2.ySubscriptYSize,
        ySubscriptXOffset=src_os2.ySubscriptXOffset, ySubscriptYOffset=src_os2.ySubscriptYOffset,
        ySuperscriptXSize=src_os2.ySuperscriptXSize, ySuperscriptYSize=src_os2.ySuperscriptYSize,
        ySuperscriptXOffset=src_os2.ySuperscriptXOffset, ySuperscriptYOffset=src_os2.ySuperscriptYOffset,
        yStrikeoutSize=src_os2.yStrikeoutSize, yStrikeoutPosition=src_os2.yStrikeoutPosition,
        ulCodePageRange1=(1 << 0) | (1 << 2),  # Latin 1 and Cyrillic: the code points the font answers to
        ulCodePageRange2=0,
        usDefaultChar=0,
        usBreakChar=0x20,
        usMaxContext=0,
    )
    fb.setupPost(underlinePosition=source["post"].underlinePosition,
                 underlineThickness=source["post"].underlineThickness)
    fb.setupMaxp()

    gasp = newTable("gasp")
    gasp.version = 1
    gasp.gaspRange = {0xFFFF: 0x000A}  # no hints: smooth at every size
    fb.font["gasp"] = gasp

    head = fb.font["head"]
    head.fontRevision = float(VERSION)
    head.created = head.modified = source["head"].modified  # fixed, so rebuilds are identical
    head.flags = 0x0003  # baseline and left sidebearing at zero
    fb.font["OS/2"].panose = src_os2.panose
    fb.font["OS/2"].recalcUnicodeRanges(fb.font)

    fb.save(out_path)
    with open(licence_path, "w", encoding="utf-8", newline="\n") as f:
        f.write(notice)
    return len(cmap), len(glyph_order)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--table", default=os.path.join(ROOT, "data", "nelko-encoding.tsv"))
    parser.add_argument("--source", default=SOURCE_FONT)
    parser.add_argument("--out", default=os.path.join(ROOT, "data", "Nelko.ttf"))
    parser.add_argument("--licence", default=os.path.join(ROOT, "data", "Nelko-OFL.txt"))
    args = parser.parse_args()
    mapped, count = build(args.table, args.source, args.out, args.licence)
    print("%s: %d glyphs, %d code points" % (args.out, count, mapped))


if __name__ == "__main__":
    main()
