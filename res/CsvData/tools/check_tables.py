#!/usr/bin/env python3
"""Checks the shipped tables the way the game reads them: split at line feeds
and commas, no quoting. Exits non-zero and names every fault found."""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
DATA = os.path.dirname(HERE)
LANGUAGES = ["Japanese", "English", "Korean", "Simplified", "Traditional"]
faults = []


def fault(msg):
    faults.append(msg)


def load(name, keys):
    raw = open(os.path.join(DATA, name), "rb").read()
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError:
        fault("%s: not UTF-8" % name)
        return []
    if "\r" in text:
        fault("%s: carriage return" % name)
    if text.endswith("\n"):
        fault("%s: line feed after the last line" % name)
    lines = text.split("\n")
    if lines[0].split(",") != keys:
        fault("%s: header %r, expected %r" % (name, lines[0], keys))
    rows = []
    for n, line in enumerate(lines[1:], 2):
        cells = line.split(",")
        if len(cells) != len(keys):
            fault("%s line %d: %d cells, header has %d" % (name, n, len(cells), len(keys)))
        rows.append(cells)
    return rows


def ids_of(name, rows, first, last):
    ids = [r[0] for r in rows]
    if ids != [str(i) for i in range(first, last + 1)]:
        fault("%s: ids are not %d..%d in order without gaps" % (name, first, last))
    return set(ids)


def flags(name, rows, columns):
    for r in rows:
        for c in columns:
            if len(r) > c and r[c] != "0":
                fault("%s: row %s column %d is %r, not 0" % (name, r[0], c, r[c]))


items = load("Item.csv", ["id", "isGet", "isUse"])
item_ids = ids_of("Item.csv", items, 1001, 1210)
flags("Item.csv", items, [1, 2])
conds = load("Condition.csv", ["id", "isComplate"])
cond_ids = ids_of("Condition.csv", conds, 2001, 2245)
flags("Condition.csv", conds, [1])
dango = load("DangoPuzzle.csv", ["id", "clear", "hint"])
ids_of("DangoPuzzle.csv", dango, 1, 300)
flags("DangoPuzzle.csv", dango, [1, 2])
# Each data row recolours board 50: a permutation of its 48 dumplings.
dango_data = load("DangoPuzzle_Data.csv", ["id", "data"])
ids_of("DangoPuzzle_Data.csv", dango_data, 51, 300)
for r in dango_data:
    fields = r[1].split("|") if len(r) > 1 else []
    if sorted(fields, key=lambda f: int(f) if f.isdigit() else -1) != [str(k) for k in range(48)]:
        fault("DangoPuzzle_Data.csv: row %s is not a permutation of 0..47" % r[0])

sentences = load("Sentence.csv", ["id"] + LANGUAGES)
sentence_ids = ids_of("Sentence.csv", sentences, 1, 123)
for r in sentences:
    for c in r[1:]:
        # "#" is dropped on screen, so a text cannot show a comma through it.
        if not c.replace("%", "").strip() or "#" in c:
            fault("Sentence.csv: row %s has an empty text or a '#'" % r[0])
        elif c.startswith("%") or c.endswith("%") or "%%" in c:
            fault("Sentence.csv: row %s has an empty paragraph" % r[0])
        # 83 is shown directly before 84, so its English and Korean texts end in a blank.
        elif c != c.strip() and not (r[0] == "83" and c == c.rstrip() + " "):
            fault("Sentence.csv: row %s has a blank at an end" % r[0])
try:
    from sentences import S as generated
    for r in sentences:
        if r[0].isdigit() and tuple(r[1:]) != tuple(generated.get(int(r[0]), ())):
            fault("Sentence.csv: row %s differs from tools/sentences.py" % r[0])
except ImportError:
    fault("tools/sentences.py missing")


def pages(first, count):
    return list(range(first, first + count))


# Ids the game shows: dialogs, captions, coach marks, tutorial pages (first id + page),
# level buttons (18 + n), instruction cards (69 + level, 71 + level), dango boards (level + 73).
named_sentences = sorted(set(
    [2, 3, 4, 8, 10, 13, 24, 25, 26, 27, 29, 33, 34, 40, 41, 42, 48, 49, 50, 51, 56, 62, 63,
     83, 84, 85, 86, 87, 88]
    + pages(35, 5) + pages(44, 3) + [18 + n for n in range(1, 5)]
    + pages(64, 3) + pages(67, 2) + pages(69, 2) + pages(72, 3) + pages(74, 2) + pages(76, 1)
    + [69 + level for level in range(1, 13)] + [71 + level for level in range(1, 16)]
    + [level + 73 for level in range(1, 51)]))
for s in named_sentences:
    if str(s) not in sentence_ids:
        fault("Sentence.csv: sentence %d missing" % s)

# Ids written as literals in the game's code must have rows too.
SRC = os.path.join(os.path.dirname(DATA), os.pardir, "src")
SENTENCE_USE = re.compile(r"getSentence\(\s*(\d+)\s*\)|(?:SentenceType|int)\s+\w*SENTENCE\w*\s*=\s*(\d+)"
                          r"|SentenceType\s+\w+\s*=\s*(\d+)")
PROGRESS_USE = re.compile(r"\b(\w*(?:Item|Condition|omplat|omplete|Got|Used|Held)\w*)\(\s*(\d{4})\s*[,)]"
                          r"|(?:ItemType|ConditionType)\s+(\w+)\s*=\s*(\d{4})")
if os.path.isdir(SRC):
    for root, _, files in sorted(os.walk(SRC)):
        for f in sorted(files):
            if not f.endswith((".cpp", ".h")):
                continue
            path = os.path.join(root, f)
            code = open(path, encoding="utf-8").read()
            where = os.path.relpath(path, os.path.dirname(SRC))
            for m in SENTENCE_USE.finditer(code):
                n = next(g for g in m.groups() if g)
                if n not in sentence_ids:
                    fault("%s: sentence %s has no row" % (where, n))
            for m in PROGRESS_USE.finditer(code):
                n = m.group(2) or m.group(4)
                if 1000 < int(n) < 2000 and n not in item_ids:
                    fault("%s: item %s has no row" % (where, n))
                elif 2000 < int(n) < 3000 and n not in cond_ids:
                    fault("%s: condition %s has no row" % (where, n))

HINT_KEYS = ["id", "text", "conditionId", "conditionKey", "isOpen", "fileName"]
named_hints = [3029, 3036, 3037, 3038, 3039, 3040, 3049, 3138, 3144, 3145, 3147, 3148,
               3237, 3247, 3249, 3251, 3254, 3256, 3258, 3261, 3263, 3266, 3267, 3268, 3270,
               3274, 3276, 3285, 3286, 3287, 3290, 3291, 3292, 3294, 3297, 3302, 3308, 3316,
               3322, 3324, 3325]
shape = None
for lang in LANGUAGES:
    name = "Hint_%s.csv" % lang
    rows = load(name, HINT_KEYS)
    # The bonus stage's rows are in play order, not in id order.
    hint_ids = [r[0] for r in rows]
    if sorted(hint_ids, key=int) != [str(i) for i in range(3000, 3326)]:
        fault("%s: ids are not 3000..3325, each once" % name)
    hint_ids = set(hint_ids)
    flags(name, rows, [4])
    for h in named_hints:
        if str(h) not in hint_ids:
            fault("%s: hint %d missing" % (name, h))
    for r in rows:
        if len(r) < 4:
            continue
        if len(r[1].encode("utf-8")) <= 4:
            fault("%s: hint %s text would be read as a reference" % (name, r[0]))
        numbers, keys = r[2].split("|"), r[3].split("|")
        if len(keys) < len(numbers):
            fault("%s: hint %s has fewer keys than conditions" % (name, r[0]))
        for n, k in zip(numbers, keys):
            if not n.isdigit():
                fault("%s: hint %s condition %r is not a number" % (name, r[0], n))
            elif int(n) < 2000:
                if n not in item_ids or k not in ("isGet", "isUse"):
                    fault("%s: hint %s item %s/%s" % (name, r[0], n, k))
            elif int(n) < 3000:
                if n not in cond_ids:
                    fault("%s: hint %s condition %s has no row" % (name, r[0], n))
            elif n not in hint_ids:
                fault("%s: hint %s refers to missing hint %s" % (name, r[0], n))
    this_shape = [(r[0], r[2:4]) for r in rows]
    if shape is None:
        shape = this_shape
    elif this_shape != shape:
        fault("%s: ids or conditions differ from Hint_Japanese.csv" % name)

if faults:
    print("\n".join(faults))
    sys.exit(1)
print("all tables fine")
