"""Writing the builder's source tables: UTF-8, TAB-separated, with \\t \\n \\\\ escapes."""

_ESCAPES = str.maketrans({"\\": "\\\\", "\t": "\\t", "\n": "\\n"})


def escape_field(value):
    return str(value).translate(_ESCAPES)


def write_table(path, header, rows):
    """header is a comment line naming the columns; rows are sequences of fields."""
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write("# " + header + "\n")
        for row in rows:
            out.write("\t".join(escape_field(f) for f in row) + "\n")
