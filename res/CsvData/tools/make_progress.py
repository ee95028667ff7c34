#!/usr/bin/env python3
"""Deterministic: rebuilds Item.csv, Condition.csv and DangoPuzzle.csv, the
fresh-game progress tables. Every flag starts as "0"; a missing row would read
as set, so every id the game asks about has a row."""
from csvout import write_table

ITEM_FIRST, ITEM_LAST = 1001, 1210
CONDITION_FIRST, CONDITION_LAST = 2001, 2245
DANGO_LEVELS = 300


def main():
    write_table("Item.csv", ["id", "isGet", "isUse"],
                [[str(i), "0", "0"] for i in range(ITEM_FIRST, ITEM_LAST + 1)])
    write_table("Condition.csv", ["id", "isComplate"],
                [[str(i), "0"] for i in range(CONDITION_FIRST, CONDITION_LAST + 1)])
    write_table("DangoPuzzle.csv", ["id", "clear", "hint"],
                [[str(i), "0", "0"] for i in range(1, DANGO_LEVELS + 1)])


if __name__ == "__main__":
    main()
