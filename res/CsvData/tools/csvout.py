"""Writes tables in the game's CSV form: "," between cells, a line feed between
lines and none after the last, no quoting. A comma shown to the player is
stored as "#", a paragraph break as "%", a line feed inside a cell as the two
characters backslash and n."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.dirname(HERE)


def cell(text):
    text = str(text)
    if "," in text or "\r" in text:
        raise ValueError("cell cannot hold a comma or carriage return: %r" % text)
    return text.replace("\n", "\\n")


def write_table(name, keys, rows):
    lines = [",".join(cell(k) for k in keys)]
    for row in rows:
        if len(row) != len(keys):
            raise ValueError("%s: row %r has %d cells, header %d" % (name, row[0], len(row), len(keys)))
        lines.append(",".join(cell(c) for c in row))
    data = "\n".join(lines).encode("utf-8")
    path = os.path.join(OUT, name)
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)
