#!/usr/bin/env python3
"""Deterministic: writes the dango puzzle's boards and data.

- ../../ObjectLayers/Game/DangoPuzzle.csb: the frame (buttons, panels, pages).
- ../../ObjectLayers/Game/DangoPuzzle_<n>.csb, n = 1 ... 50: the boards. Level 50's
  board also serves every level above 50, recoloured from the data table.
- DangoPuzzle_Data.csv: levels 51 ... 300, each a permutation of the 48 dumplings
  of board 50 (field i names the dumpling that gets colour i div 4 + 1).

Every deal is checked here with a search over the game's moves (a tap lifts the
top run of one kind, which goes only where it fits whole onto an empty bar or
a bar of that kind); the game's tests play a solution of every level again.
From level 3 on the last bar is the hint's spare: it waits off the right edge
and no solution here uses it."""
import json
import os
import random

from csvout import write_table

HERE = os.path.dirname(os.path.abspath(__file__))
GAME = os.path.join(os.path.dirname(os.path.dirname(HERE)), "ObjectLayers", "Game")
PICTURE = "ObjectLayers/Game/Images/sweets_dango%d.png"
FONT = "mgenplus-1c-regular.ttf"
LAST_BOARD = 50
LAST_LEVEL = 300
CAPACITY = 4
SPARE_X = 800

UPPER, LOWER, SINGLE = 875, 491, 600
# Bar positions in the board's space by bar count; the last bar of a layout that
# has a spare is the spare. All x differ, also after the hint has moved bars, since
# a put onto a bar at the x its dumplings hang from counts as a drop back.
LAYOUTS = {
    3: [(180, SINGLE), (320, SINGLE), (460, SINGLE)],
    4: [(125, SINGLE), (255, SINGLE), (385, SINGLE), (515, SINGLE)],
    6: [(x, SINGLE) for x in (80, 200, 320, 440, 560)] + [(SPARE_X, SINGLE)],
    8: [(x, UPPER) for x in (190, 320, 450)] + [(x, LOWER) for x in (125, 254, 383, 512)] + [(SPARE_X, UPPER)],
    10: [(x, UPPER) for x in (140, 260, 380, 500)] + [(x, LOWER) for x in (90, 205, 320, 435, 550)]
        + [(SPARE_X, UPPER)],
    12: [(x, UPPER) for x in (100, 210, 320, 430, 540)] + [(x, LOWER) for x in (70, 170, 270, 370, 470, 570)]
        + [(SPARE_X, UPPER)],
    15: [(x, UPPER) for x in (58, 143, 228, 313, 398, 483, 568)]
        + [(x, 490.98) for x in (65, 150, 235, 320, 405, 490, 575)] + [(SPARE_X, 490.98)],
}


def level_shape(level):
    """(bar count, colours, dumplings per colour, has spare)."""
    if level == 1:
        return 3, 2, 3, False
    if level == 2:
        return 4, 3, 3, False
    if level <= 5:
        return 6, 3, 4, True
    if level <= 15:
        return 8, 5, 4, True
    if level <= 30:
        return 10, 7, 4, True
    if level <= 42:
        return 12, 9, 4, True
    return 15, 12, 4, True


def min_moves(level):
    return 3 if level <= 2 else min(6 + level // 3, 30)


# --- the game's moves

def run_length(bar):
    n = 1
    while n < len(bar) and bar[-1 - n] == bar[-1]:
        n += 1
    return n


def is_clear(bars):
    return all(len(b) == 0 or (len(b) >= 3 and len(set(b)) == 1) for b in bars)


def moves(bars):
    for s, src in enumerate(bars):
        if not src:
            continue
        r = run_length(src)
        if r == len(src) and len(set(src)) == 1 and len(src) >= 3:
            continue  # a finished bar stays
        for d, dst in enumerate(bars):
            if d == s or len(dst) + r > CAPACITY:
                continue
            if dst and dst[-1] != src[-1]:
                continue
            if not dst and r == len(src):
                continue  # the whole bar onto an empty one changes nothing
            yield s, d, r


def apply(bars, move):
    s, d, r = move
    out = list(bars)
    out[d] = bars[d] + bars[s][-r:]
    out[s] = bars[s][:-r]
    return out


def key(bars):
    return tuple(sorted(bars))


def score(bars, move):
    s, d, r = move
    dst = bars[d]
    # Prefer moves that finish or grow a one-kind bar, and leave empty bars empty.
    value = 0
    if dst and len(set(dst)) == 1:
        value += 10 + len(dst)
    elif dst:
        value += 4
    if len(bars[s]) == r:
        value += 3
    return -value


def solve(start, limit=200000):
    """Depth-first search with a seen set; the moves of a solution or None."""
    seen = {key(start)}
    path = []
    stack = [(start, iter(sorted(moves(start), key=lambda m: score(start, m))))]
    while stack:
        bars, options = stack[-1]
        advanced = False
        for move in options:
            nxt = apply(bars, move)
            k = key(nxt)
            if k in seen:
                continue
            seen.add(k)
            if len(seen) > limit:
                return None
            path.append(move)
            if is_clear(nxt):
                return list(path)
            stack.append((nxt, iter(sorted(moves(nxt), key=lambda m: score(nxt, m)))))
            advanced = True
            break
        if not advanced:
            stack.pop()
            if path:
                path.pop()
    return None


def shortest(start, limit=60000):
    """Breadth-first length of the shortest solution, or None past the limit."""
    frontier = [start]
    seen = {key(start)}
    depth = 0
    while frontier:
        depth += 1
        nxt_frontier = []
        for bars in frontier:
            for move in moves(bars):
                nxt = apply(bars, move)
                k = key(nxt)
                if k in seen:
                    continue
                if is_clear(nxt):
                    return depth
                seen.add(k)
                nxt_frontier.append(nxt)
        if len(seen) > limit:
            return None
        frontier = nxt_frontier
    return None


# --- deals

def deal(rng, bar_count, colours, per_colour, spare):
    playable = bar_count - (1 if spare else 0)
    balls = [c for c in range(1, colours + 1) for _ in range(per_colour)]
    while True:
        rng.shuffle(balls)
        bars = [[] for _ in range(playable)]
        if per_colour == CAPACITY:
            for i, c in enumerate(balls):
                bars[i // CAPACITY].append(c)
        else:
            # Small boards: spread over all but one bar, no bar full.
            i = 0
            for c in balls:
                while len(bars[i % (playable - 1)]) >= CAPACITY - 1:
                    i += 1
                bars[i % (playable - 1)].append(c)
                i += 1
        bars = [tuple(b) for b in bars]
        if not is_clear(bars):
            return bars


def good_deal(rng, level, shape):
    bar_count, colours, per_colour, spare = shape
    while True:
        bars = deal(rng, bar_count, colours, per_colour, spare)
        if solve(bars) is None:
            continue
        if bar_count <= 12:
            best = shortest(bars)
            if best is not None and best < min_moves(level):
                continue
        return bars


# --- scene files

def image(name, x, y, w, h, **extra):
    node = {"type": "ImageView", "name": name, "position": [x, y], "size": [w, h]}
    node.update(extra)
    return node


def text(name, x, y, string, size, color=(255, 255, 255), w=None, h=None):
    node = {"type": "Text", "name": name, "position": [x, y],
            "text": {"string": string, "font": FONT, "size": size, "color": list(color)}}
    if w:
        node["size"] = [w, h]
    return node


def button(name, x, y, w, h, title="", size=28, **extra):
    node = {"type": "Button", "name": name, "position": [x, y], "size": [w, h],
            "title": {"text": title, "font": FONT, "size": size, "color": [255, 255, 255]}}
    node.update(extra)
    return node


def board_file(level, bars, shape):
    bar_count = shape[0]
    layout = LAYOUTS[bar_count]
    children = []
    for b, (x, y) in enumerate(layout, start=1):
        children.append(image(str(b), x, y, 70, 250, touchEnabled=True, z=1))
    k = 0
    for b, stack in enumerate(bars, start=1):
        x, y = layout[b - 1]
        for j, colour in enumerate(stack):
            k += 1
            children.append(image("dango_%d" % k, x, round(y + j * 60 - 90, 2), 66, 58, tag=b, z=2,
                                  file=PICTURE % colour))
    # Board 50 also serves the levels above it, which have no caption of their own.
    if 16 <= level < LAST_BOARD:
        children.append(text("label", 320, 330, "Stage %d" % level, 30, w=400, h=50))
    return {"type": "Layer", "name": "DangoPuzzle_%d" % level, "size": [640, 736], "children": children}


def page(name, opacity):
    return {"type": "Widget", "name": name, "position": [40, 250], "size": [560, 400], "opacity": opacity,
            "z": 11, "children": [text("label", 280, 200, "", 30, w=520, h=360)]}


def frame_file():
    # Layer space; the layer sits 200 above the screen's bottom, so the panels, placed at
    # y -200 and as tall as the screen, have the screen's own coordinates inside.
    pages = []
    for i in range(10):
        col, row = i % 2, i // 2
        pages.append(button(str(i + 1), 180 + 280 * col, 1000 - 130 * row, 240, 100,
                            "%d-%d" % (i * 100 + 1, i * 100 + 100),
                            children=[text("label", 215, 80, "★", 26, (255, 255, 0))]))
    rows = []
    for r in range(20):
        cells = [button(str(c + 1), 60 + 120 * c, 25, 110, 46, "", 24,
                        children=[text("label", 98, 36, "★", 18, (255, 255, 0))]) for c in range(5)]
        rows.append({"type": "Widget", "name": str(r + 1), "size": [600, 50], "children": cells})
    children = [
        {"type": "Widget", "name": "front", "anchor": [0.5, 0.5], "position": [320, 368], "size": [640, 736],
         "children": [image("left", 140, 368, 120, 300, file="ObjectLayers/Game/Images/dango_left.png"),
                      image("right", 500, 368, 120, 300, file="ObjectLayers/Game/Images/dango_right.png")]},
        image("base", 320, 248, 640, 736, z=1),
        image("next", 320, 60, 160, 70, touchEnabled=True, z=5),
        image("hint", 560, 586, 90, 90, touchEnabled=True, visible=False, z=5),
        image("restart", 80, 586, 90, 90, touchEnabled=True, z=5),
        image("back", 200, 586, 90, 90, color=[166, 166, 166], tag=0, z=5),
        button("select", 440, 586, 90, 90, visible=False, z=5),
        image("black", 320, 492.5, 640, 1385, color=[0, 0, 0], opacity=180, z=10),
        page("tutorial_1", 255),
        page("tutorial_2", 0),
        button("skip", 560, 536, 120, 50, visible=False, z=12),
        image("clear", 320, 500, 400, 160, opacity=0, z=13),
        {"type": "ImageView", "name": "alart", "anchor": [0, 0], "position": [0, -200], "size": [640, 1385], "visible": False,
         "touchEnabled": True, "z": 20, "children": [button("close", 200, 1240, 90, 90)] + pages},
        {"type": "ImageView", "name": "level", "anchor": [0, 0], "position": [0, -200], "size": [640, 1385], "visible": False,
         "touchEnabled": True, "z": 20,
         "children": [button("close", 200, 1240, 90, 90),
                      {"type": "ListView", "name": "ListView", "position": [20, 160], "size": [600, 1000],
                       "children": rows}]},
    ]
    return {"type": "Layer", "name": "DangoPuzzle", "size": [640, 736], "children": children}


def write_json(name, doc):
    path = os.path.join(GAME, name)
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")
    os.replace(tmp, path)


def main():
    rng = random.Random(20261228)
    write_json("DangoPuzzle.csb", frame_file())
    board50 = None
    for level in range(1, LAST_BOARD + 1):
        shape = level_shape(level)
        bars = good_deal(rng, level, shape)
        write_json("DangoPuzzle_%d.csb" % level, board_file(level, bars, shape))
        if level == LAST_BOARD:
            board50 = bars
    # Board 50's dumplings, in file order: dumpling k stands on bar k div 4.
    places = [b for b, stack in enumerate(board50) for _ in stack]
    rows = []
    for level in range(LAST_BOARD + 1, LAST_LEVEL + 1):
        while True:
            order = list(range(len(places)))
            rng.shuffle(order)
            colour_of = [0] * len(places)
            for i, k in enumerate(order):
                colour_of[k] = i // CAPACITY + 1
            bars = [[] for _ in board50]
            for k, b in enumerate(places):
                bars[b].append(colour_of[k])
            bars = [tuple(b) for b in bars]
            if not is_clear(bars) and solve(bars) is not None:
                break
        rows.append([str(level), "|".join(str(k) for k in order)])
    write_table("DangoPuzzle_Data.csv", ["id", "data"], rows)


if __name__ == "__main__":
    main()
