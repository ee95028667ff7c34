#!/usr/bin/env python3
"""Deterministic: rebuilds the five hint tables Hint_<language>.csv from the
hint lists. Rows are in offering order (the game gives the first hint none of
whose conditions holds); the ids 3000 to 3325 come once each, in row order but
for the bonus stage's, whose rows carry the ids the full-bar rules name at
their steps; every language shares ids and conditions. A pair becomes a nudge, passed once it has been given, then a
plainer pointer; both are passed once their step is done or the chapter's
gate is passed. A pick-up hint ends with its item's "isGet" so that a full
item bar can swap it for a hint about a held item. Every line of every text
must fit the hint panel, which does not wrap; no table is written otherwise."""
from csvout import write_table
from hintforms import WIDTH, _units
import hints_story1
import hints_story2
import hints_evening

LANGUAGES = ["Japanese", "English", "Korean", "Simplified", "Traditional"]
KEYS = {"c": "isComplate", "g": "isGet", "u": "isUse", "h": "isOpen"}
RANGES = {"c": (2001, 2245), "g": (1001, 1210), "u": (1001, 1210), "h": (3000, 3325)}


def expand(entries):
    rows = []  # (id, conds, texts)
    next_id = None
    for entry in entries:
        kind = entry[0]
        if kind == "pin":
            if next_id is not None and next_id != entry[1]:
                raise SystemExit("hint %d expected where %d comes" % (entry[1], next_id))
            next_id = entry[1]
        elif kind == "row":
            rows.append((entry[1], list(entry[2]), entry[3]))
        elif kind == "one":
            rows.append((next_id, list(entry[1]), entry[2]))
            next_id += 1
        else:
            _, gate, done, nudge, answer = entry
            rows.append((next_id, [gate, done, "h%d" % next_id], nudge))
            rows.append((next_id + 1, [gate, done], answer))
            next_id += 2
    return rows


def cells(conds):
    ids, keys = [], []
    for c in conds:
        kind, number = c[0], int(c[1:])
        low, high = RANGES[kind]
        if not low <= number <= high:
            raise SystemExit("condition %s out of range" % c)
        ids.append(str(number))
        keys.append(KEYS[kind])
    return "|".join(ids), "|".join(keys)


def main():
    rows = expand(hints_story1.ENTRIES + hints_story2.ENTRIES + hints_evening.ENTRIES)
    ids = [r[0] for r in rows]
    if sorted(ids) != list(range(3000, 3326)):
        raise SystemExit("hint ids must be 3000 to 3325, each once, got %d rows" % len(ids))
    tables = {}  # every table checked before any is written
    for lang_index, lang in enumerate(LANGUAGES):
        table = tables[lang] = []
        for hint_id, conds, texts in rows:
            if len(texts) != len(LANGUAGES):
                raise SystemExit("hint %d lacks a language" % hint_id)
            text = texts[lang_index]
            if "," in text or len(text.encode("utf-8")) <= 4:
                raise SystemExit("hint %d (%s): bad text %r" % (hint_id, lang, text))
            # The hint view does not wrap: each line must fit its panel.
            for line in text.replace("#", ",").replace("%", "\n\n").split("\n"):
                if _units(line) > WIDTH:
                    raise SystemExit("hint %d (%s): line too wide for the panel: %r" % (hint_id, lang, line))
            cid, ckey = cells(conds)
            table.append([str(hint_id), text, cid, ckey, "0", ""])
    for lang, table in tables.items():
        write_table("Hint_%s.csv" % lang, ["id", "text", "conditionId", "conditionKey", "isOpen", "fileName"], table)


if __name__ == "__main__":
    main()
