#!/usr/bin/python3
"""Draws every byte of Nelko.ttf into a 16 x 16 grid, for looking at the font.

Each cell shows the byte, the glyph that the font draws for it (the byte decoded as code page 1251, as
the program does) and, below, the character the encoding table expects, drawn in a Unicode Greek font.
A second picture sets a few lines of text with capitals and breathings in both fonts.

    /usr/bin/python3 tools/font/render_grid.py [--out DIR]    (writes DIR/nelko-grid.png, DIR/nelko-text.png)

Needs ImageMagick's convert and montage.
"""
import argparse
import os
import subprocess
import tempfile
import unicodedata

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
FONT = os.path.join(ROOT, "data", "Nelko.ttf")
TABLE = os.path.join(ROOT, "data", "nelko-encoding.tsv")
UNICODE_FONT = "/usr/share/fonts/truetype/gentiumplus/GentiumPlus-Regular.ttf"
LABEL_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"

SAMPLE = [
    "Βίβλος γενέσεως Ἰησοῦ Χριστοῦ υἱοῦ Δαυεὶδ υἱοῦ Ἀβραάμ.",
    "Ἐν ἀρχῇ ἦν ὁ λόγος, καὶ ὁ λόγος ἦν πρὸς τὸν θεόν· Ἄγε νῦν",
    "Ὅτε δὲ ἐγένετο ἡμέρα, Ὦ Ῥαββί, Ἡ Ὕ Ἕ Ὁ Ἱ Ἴ Ἤ Ἦ Ὧ Ὃ δι’ αὐτοῦ —καὶ",
    "ᾳ ᾷ ᾄ ῃ ῇ ᾗ ῳ ῷ ᾧ ΐ ΰ ϊ ϋ ῒ ῢ ῥ ; . , ( ) [ ]",
]


def read_table():
    shown, by_char = {}, {}
    with open(TABLE, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\r\n")
            if not line or line.startswith("#"):
                continue
            byte, cp, _ = line.split("\t")
            byte, ch = int(byte, 16), chr(int(cp[2:], 16))
            shown.setdefault(byte, ch)
            by_char.setdefault(ch, byte)
    return shown, by_char


def spacing_marks(shown):
    """Set of combining marks -> the stand-alone mark byte that stands for it."""
    marks = {}
    for byte, ch in shown.items():
        if 0x1FBD <= ord(ch) <= 0x1FFE and not ch.isalpha():
            decomposed = unicodedata.normalize("NFKD", ch)
            key = "\u0300" if decomposed == "`" else decomposed.strip()
            marks[frozenset(key)] = byte
    return marks


def encode(text, by_char, marks):
    out = bytearray()
    for ch in text:
        if ch in by_char:
            out.append(by_char[ch])
            continue
        nfd = unicodedata.normalize("NFD", ch)
        if nfd[0] in by_char and len(nfd) > 1 and nfd[0].isupper():
            out.append(marks[frozenset(nfd[1:])])
            out.append(by_char[nfd[0]])
        else:
            out += ch.encode("cp1251")
    return bytes(out)


def as_drawn(byte):
    try:
        return bytes([byte]).decode("cp1251")
    except UnicodeDecodeError:
        return "\ufffd"


def escape(text):
    # ImageMagick expands % and a leading @ in text arguments.
    text = text.replace("\\", "\\\\").replace("%", "%%")
    return "\\" + text if text.startswith("@") else text


def cell(path, byte, shown):
    expected = shown.get(byte, "")
    glyph = as_drawn(byte) if byte >= 0x20 else ""
    cmd = ["convert", "-size", "96x104", "xc:white",
           "-font", LABEL_FONT, "-pointsize", "12", "-fill", "gray40", "-gravity", "north",
           "-annotate", "+0+2", "%02X" % byte,
           "-font", FONT, "-pointsize", "40", "-fill", "black", "-gravity", "center",
           "-annotate", "+0-2", escape(glyph),
           "-font", UNICODE_FONT, "-pointsize", "16", "-fill", "blue", "-gravity", "south",
           "-annotate", "+0+2", escape(expected),
           "-bordercolor", "gray80", "-border", "1", path]
    subprocess.run(cmd, check=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", default=os.path.join(ROOT, "build-font"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    shown, by_char = read_table()
    with tempfile.TemporaryDirectory() as tmp:
        cells = []
        for byte in range(256):
            path = os.path.join(tmp, "%03d.png" % byte)
            cell(path, byte, shown)
            cells.append(path)
        grid = os.path.join(args.out, "nelko-grid.png")
        subprocess.run(["montage"] + cells + ["-tile", "16x16", "-geometry", "+0+0", grid], check=True)

        marks = spacing_marks(shown)
        lines = []
        for i, text in enumerate(SAMPLE):
            nelko = encode(text, by_char, marks).decode("cp1251")
            for font, t, name in ((UNICODE_FONT, text, "u"), (FONT, nelko, "n")):
                path = os.path.join(tmp, "line%d%s.png" % (i, name))
                subprocess.run(["convert", "-background", "white", "-fill", "black", "-font", font,
                                "-pointsize", "32", "label:" + escape(t), path], check=True)
                lines.append(path)
        text_png = os.path.join(args.out, "nelko-text.png")
        subprocess.run(["convert"] + lines + ["-append", text_png], check=True)
    print(grid)
    print(text_png)


if __name__ == "__main__":
    main()
