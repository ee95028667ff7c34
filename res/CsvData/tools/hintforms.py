"""The three entry forms of the hint lists, expanded by make_hints.py, and the wrap of
their texts."""
import re


def P(gate, done, nudge, answer):
    return ("pair", gate, done, nudge, answer)


def O(conds, text):
    return ("one", conds, text)


def PIN(hint_id):
    return ("pin", hint_id)


# The hint view does not wrap: a line holds 25 wide characters (an ASCII one counts a half).
WIDTH = 25
NO_LINE_START = "、。，．・：；！？」）』〉》…%#,.:;!?)"


def _units(text):
    return sum(0.5 if ord(ch) < 0x7F or 0xFF61 <= ord(ch) <= 0xFF9F else 1.0 for ch in text)


def _wrap(text):
    """Breaks at spaces in English and Korean, else (Japanese, Chinese) between characters."""
    lines, line = [], ""
    if all(ord(ch) < 0x2E80 or 0xAC00 <= ord(ch) <= 0xD7A3 for ch in text):
        for word in text.split(" "):
            candidate = word if not line else line + " " + word
            if line and _units(candidate) > WIDTH:
                lines.append(line)
                line = word
            else:
                line = candidate
    else:
        # A run of ASCII letters and digits (a number) stays on one line.
        for ch in re.findall(r"[0-9A-Za-z]+|.", text, re.S):
            # One place kept free for a mark that may not start a line.
            if line and _units(line + ch) > WIDTH - 1 and ch not in NO_LINE_START:
                lines.append(line)
                line = ch
            else:
                line += ch
    lines.append(line)
    return "\n".join(lines)


def T(*texts):
    return tuple(_wrap(text) for text in texts)
