#!/usr/bin/env python3
"""Deterministic: rebuilds Sentence.csv from sentences.py."""
from csvout import write_table
from sentences import S

LANGUAGES = ["Japanese", "English", "Korean", "Simplified", "Traditional"]


def main():
    ids = sorted(S)
    assert ids == list(range(1, ids[-1] + 1)), "sentence ids must run from 1 without gaps"
    for i in ids:
        assert len(S[i]) == len(LANGUAGES), i
        for text in S[i]:
            assert "," not in text and "#" not in text, (i, text)
    write_table("Sentence.csv", ["id"] + LANGUAGES, [[str(i)] + list(S[i]) for i in ids])


if __name__ == "__main__":
    main()
