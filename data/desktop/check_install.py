"""Installs a build tree into a fresh prefix, checks what a desktop needs of it, and removes it.

    check_install.py BUILD_DIR PREFIX DATA_DIR

DATA_DIR is the folder of applications/, icons/ and metainfo/ relative to the prefix. The prefix
should hold a space, so that the quoting of the desktop entry's Exec key is exercised.
"""

import configparser
import filecmp
import os
import shutil
import struct
import subprocess
import sys

APP_ID = "org.tavrolex.explorer"
# What the program looks for as ../share/tavrolex from bin/, and the licences that go with it.
PROGRAM_FILES = ["Mirtosa.dll", "Books.ini", "Nelko.ttf", "Nelko-OFL.txt", "ATTRIBUTION.md",
                 "tavrolex-help.html", "LICENSE"]
ICON_SIZES = [16, 24, 32, 48, 64, 128, 256]


def desktop_string(value):
    """A desktop-entry string value with its escapes undone."""
    out, i = [], 0
    while i < len(value):
        if value[i] == "\\" and i + 1 < len(value):
            out.append({"s": " ", "n": "\n", "t": "\t", "r": "\r"}.get(value[i + 1], value[i + 1]))
            i += 2
        else:
            out.append(value[i])
            i += 1
    return "".join(out)


def exec_arguments(value):
    """The arguments of an Exec value: quoted arguments unescaped, "%%" as "%"."""
    text, args, i = desktop_string(value), [], 0
    while i < len(text):
        if text[i] == " ":
            i += 1
            continue
        arg = []
        if text[i] == '"':
            i += 1
            while i < len(text) and text[i] != '"':
                if text[i] == "\\" and i + 1 < len(text):
                    i += 1
                arg.append(text[i])
                i += 1
            i += 1
        else:
            while i < len(text) and text[i] != " ":
                arg.append(text[i])
                i += 1
        args.append("".join(arg).replace("%%", "%"))
    return args


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


def main():
    build, prefix, data_dir = sys.argv[1:4]
    shutil.rmtree(prefix, ignore_errors=True)
    cmake = os.environ.get("CMAKE", "cmake")
    subprocess.run([cmake, "--install", build, "--prefix", prefix], check=True,
                   stdout=subprocess.DEVNULL)
    share = os.path.join(prefix, data_dir)
    failures = []

    def check(ok, what):
        print(("ok   " if ok else "FAIL ") + what)
        if not ok:
            failures.append(what)

    entry_path = os.path.join(share, "applications", APP_ID + ".desktop")
    check(os.path.isfile(entry_path), "desktop entry installed")
    entry = configparser.RawConfigParser(delimiters=("=",), interpolation=None)
    entry.optionxform = str
    entry.read(entry_path, encoding="utf-8")
    section = entry["Desktop Entry"]

    program = os.path.join(prefix, "bin", "tavrolex")
    check(os.path.isfile(program) and os.access(program, os.X_OK), "the program in bin/")
    program_data = os.path.join(prefix, "share", "tavrolex")
    check(os.path.realpath(os.path.join(os.path.dirname(program), "..", "share", "tavrolex"))
          == os.path.realpath(program_data), "its files as ../share/tavrolex from the program")
    for name in PROGRAM_FILES:
        check(os.path.isfile(os.path.join(program_data, name)), name + " in share/tavrolex")
    check(filecmp.cmp(os.path.join(build, "bin", "Mirtosa.dll"),
                      os.path.join(program_data, "Mirtosa.dll"), shallow=False),
          "the data module is the one built beside the program")
    for page in ("man1", os.path.join("ru", "man1")):
        check(os.path.isfile(os.path.join(prefix, "share", "man", page, "tavrolex.1")),
              "manual page in share/man/" + page)
    args = exec_arguments(section.get("Exec", ""))
    check(args == [os.path.abspath(program)], "Exec= starts the installed program: " + repr(args))
    # The program finds its files itself; a working folder would only be where file dialogs open.
    check("Path" not in section, "no Path= key")
    check(section.get("Icon") == APP_ID, "Icon= is the application id")

    icons = os.path.join(share, "icons", "hicolor")
    check(os.path.isfile(os.path.join(icons, "scalable", "apps", APP_ID + ".svg")), "SVG icon")
    for size in ICON_SIZES:
        png = os.path.join(icons, "%dx%d" % (size, size), "apps", APP_ID + ".png")
        check(os.path.isfile(png) and png_size(png) == (size, size), "PNG icon %d" % size)

    metainfo = os.path.join(share, "metainfo", APP_ID + ".metainfo.xml")
    check(os.path.isfile(metainfo), "metainfo installed")
    validators = [["desktop-file-validate", entry_path],
                  ["appstreamcli", "validate", "--no-net", "--pedantic", metainfo]]
    for command in validators:
        if shutil.which(command[0]) is None:
            print("note " + command[0] + " is not installed: not run")
            continue
        result = subprocess.run(command, capture_output=True, text=True)
        output = (result.stdout + result.stderr).strip()
        # The pedantic notes are shown, not failed on.
        check(result.returncode == 0, " ".join(command[:2]) + (": " + output if output else ""))

    with open(metainfo, encoding="utf-8") as f:
        text = f.read()
    check("<project_license>GPL-3.0-or-later</project_license>" in text, "metainfo names the licence")
    check("<binary>tavrolex</binary>" in text, "metainfo names the program on the PATH")
    check("example." not in text, "metainfo names no made-up address")

    # The README's uninstall command leaves nothing of the install behind.
    manifest = os.path.join(build, "install_manifest.txt")
    subprocess.run([cmake, "-DMANIFEST=" + manifest, "-P",
                    os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "cmake",
                                 "Uninstall.cmake")],
                   check=True, stdout=subprocess.DEVNULL)
    left = [os.path.join(d, f) for d, _, files in os.walk(prefix) for f in files]
    check(not left, "uninstall removes every installed file" + (": " + repr(left[:5]) if left else ""))
    check(not os.path.exists(program_data), "uninstall removes share/tavrolex")

    print("%d checks failed" % len(failures) if failures else "all checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
