"""Installs a build tree into a fresh prefix and checks what a desktop needs of it.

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
PROGRAM_FILES = ["tavrolex", "Mirtosa.dll", "Books.ini", "Nelko.ttf", "Nelko-OFL.txt",
                 "ATTRIBUTION.md", "tavrolex-help.html"]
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

    program_dir = desktop_string(section.get("Path", ""))
    check(os.path.isabs(program_dir) and os.path.isdir(program_dir),
          "Path= names the program folder: " + program_dir)
    for name in PROGRAM_FILES:
        check(os.path.isfile(os.path.join(program_dir, name)), name + " in the program folder")
    check(filecmp.cmp(os.path.join(build, "bin", "Mirtosa.dll"),
                      os.path.join(program_dir, "Mirtosa.dll"), shallow=False),
          "the data module is the one built beside the program")
    args = exec_arguments(section.get("Exec", ""))
    check(args == [os.path.join(program_dir, "tavrolex")] and os.access(args[0], os.X_OK),
          "Exec= starts the program in the program folder: " + repr(args))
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

    print("%d checks failed" % len(failures) if failures else "all checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
