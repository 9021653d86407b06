"""Makes the Debian package of a build tree and checks what a distribution asks of it.

    check_package.py BUILD_DIR WORK_DIR

The package is made with a maintainer named for the check (the real one comes from whoever builds
a release). lintian runs when it is installed: every error or warning must be overridden, with a
reason, in data/desktop/lintian-overrides.
"""

import gzip
import io
import os
import shutil
import subprocess
import sys
import tarfile


def main():
    build, work = sys.argv[1:3]
    cpack = os.environ.get("CPACK", "cpack")
    for tool in (cpack, "dpkg-deb"):
        if shutil.which(tool) is None:
            print("skipped: %s is not installed" % tool)
            return 0
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    env = dict(os.environ, DEBFULLNAME="Package Check", DEBEMAIL="package-check@tavrolex.invalid")
    subprocess.run([cpack, "-G", "DEB", "-B", work], cwd=build, env=env, check=True,
                   stdout=subprocess.DEVNULL)
    debs = [f for f in os.listdir(work) if f.endswith(".deb")]
    deb = os.path.join(work, debs[0])
    failures = []

    def check(ok, what):
        print(("ok   " if ok else "FAIL ") + what)
        if not ok:
            failures.append(what)

    def field(name):
        return subprocess.run(["dpkg-deb", "-f", deb, name], capture_output=True, text=True).stdout.strip()

    check(field("Section") == "text", "Section: text")
    check(field("Maintainer") == "Package Check <package-check@tavrolex.invalid>",
          "the maintainer is whoever builds the package: " + field("Maintainer"))
    check("example." not in field("Homepage") + field("Maintainer"), "no made-up address in the control file")

    control = subprocess.run(["dpkg-deb", "--ctrl-tarfile", deb], capture_output=True, check=True).stdout
    with tarfile.open(fileobj=io.BytesIO(control)) as tar:
        names = [os.path.basename(m.name) for m in tar.getmembers()]
    check("conffiles" not in names, "no conffiles: nothing under /opt is the user's to edit")

    files = subprocess.run(["dpkg-deb", "--fsys-tarfile", deb], capture_output=True, check=True).stdout
    with tarfile.open(fileobj=io.BytesIO(files)) as tar:
        members = {m.name.lstrip("."): m for m in tar.getmembers()}

        def text(path):
            data = tar.extractfile(members[path]).read()
            return (gzip.decompress(data) if path.endswith(".gz") else data).decode("utf-8")

        link = members.get("/usr/bin/tavrolex")
        check(link is not None and link.issym() and link.linkname == "/opt/tavrolex/tavrolex",
              "/usr/bin/tavrolex links to the program")
        check("/opt/tavrolex/installed-by-package" in members, "the program folder carries the package's marker")
        for name in ("Mirtosa.dll", "Books.ini", "Nelko.ttf", "tavrolex-help.html"):
            check("/opt/tavrolex/" + name in members, name + " beside the program")
        copyright_text = text("/usr/share/doc/tavrolex/copyright")
        check(copyright_text.startswith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"),
              "the copyright file is machine-readable")
        for licence in ("GPL-3+", "OFL-1.1", "CC-BY-4.0", "CC-BY-SA-4.0", "CC0-1.0", "public-domain"):
            check(("\nLicense: %s\n" % licence) in copyright_text, "the copyright file has the %s text" % licence)
        metainfo = text("/usr/share/metainfo/org.tavrolex.explorer.metainfo.xml")
        check("<project_license>GPL-3.0-or-later</project_license>" in metainfo, "metainfo names the licence")
        check("<binary>tavrolex</binary>" in metainfo, "metainfo names the program on the PATH")
        entry = text("/usr/share/applications/org.tavrolex.explorer.desktop")
        check("\nExec=tavrolex\n" in entry, "the menu entry starts the program on the PATH")
        for page in ("/usr/share/man/man1/tavrolex.1.gz", "/usr/share/man/ru/man1/tavrolex.1.gz"):
            check(page in members, "manual page " + page)

    if shutil.which("lintian") is None:
        print("note lintian is not installed: not run")
    else:
        result = subprocess.run(["lintian", "--fail-on", "error,warning", deb], capture_output=True, text=True)
        output = "\n".join(line for line in (result.stdout + result.stderr).splitlines()
                           if not line.startswith("running with root privileges"))
        check(result.returncode == 0, "lintian finds no error or warning that is not overridden"
              + (":\n" + output if output else ""))

    shutil.rmtree(work, ignore_errors=True)
    print("%d checks failed" % len(failures) if failures else "all checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
