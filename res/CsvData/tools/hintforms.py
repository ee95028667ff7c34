"""The three entry forms of the hint lists, expanded by make_hints.py."""


def P(gate, done, nudge, answer):
    return ("pair", gate, done, nudge, answer)


def O(conds, text):
    return ("one", conds, text)


def PIN(hint_id):
    return ("pin", hint_id)
