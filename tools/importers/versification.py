"""The verse list of the shared versification: every verse slot of the NT, in order."""


def read_verse_list(path):
    """Lines like "MAT 1:1" -> list of (book, chapter, verse)."""
    verses = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line:
                continue
            try:
                book, ref = line.split(" ")
                chapter, verse = ref.split(":")
                verses.append((book, int(chapter), int(verse)))
            except ValueError:
                raise ValueError(f"{path}:{number}: not a verse reference: {line!r}")
    return verses

