#!/usr/bin/env python3
"""Writes the scene files of the tower of Hanoi, the hexagon tiling and the turning tiles, and the
two pictures whose sizes the games read. Deterministic: the same files on every run.

    python3 res/ObjectLayers/Game/tools/make_games.py
"""
import json
import os
import random
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
GAME = os.path.dirname(HERE)
IMAGES = os.path.join(GAME, "Images")
FONT = "mgenplus-1c-regular.ttf"
WHITE = [255, 255, 255]


def write(name, doc):
    with open(os.path.join(GAME, name), "w", encoding="utf-8") as out:
        json.dump(doc, out, indent=1, ensure_ascii=False)
        out.write("\n")


def png(name, width, height, rgb):
    row = b"\x00" + bytes(rgb) * width
    raw = zlib.compress(row * height, 9)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    data += chunk(b"IDAT", raw) + chunk(b"IEND", b"")
    with open(os.path.join(IMAGES, name), "wb") as out:
        out.write(data)


def text(name, pos, string="", size=26, color=WHITE, **extra):
    node = {"type": "Text", "name": name, "position": pos,
            "text": {"string": string, "font": FONT, "size": size, "color": color}}
    node.update(extra)
    return node


def button(name, pos, size, title="", z=None, visible=True, children=None, title_size=28):
    node = {"type": "Button", "name": name, "position": [round(pos[0], 2), round(pos[1], 2)], "size": size,
            "title": {"text": title, "font": FONT, "size": title_size, "color": WHITE}}
    if z is not None:
        node["z"] = z
    if not visible:
        node["visible"] = False
    if children:
        node["children"] = children
    return node


def image(name, pos, size, **extra):
    node = {"type": "ImageView", "name": name, "position": [round(pos[0], 2), round(pos[1], 2)], "size": size}
    node.update(extra)
    return node


def tutorial_pages(count):
    pages = []
    for i in range(1, count + 1):
        label = {"type": "Text", "name": "label", "position": [280, 200], "size": [520, 360],
                 "text": {"string": "", "font": FONT, "size": 30, "color": WHITE}}
        pages.append({"type": "Widget", "name": "tutorial_%d" % i, "position": [40, 200], "size": [560, 400],
                      "opacity": 0, "z": 11, "children": [label]})
    return pages


def frame_common(pages):
    """The nodes every mini-game frame shares; the header buttons are placed by the game."""
    return [
        button("hint", [560, 586], [90, 90], z=5),
        button("restart", [80, 586], [90, 90], z=5),
        image("black", [320, 368], [640, 736], color=[0, 0, 0], opacity=0, visible=False, touchEnabled=True, z=10),
    ] + tutorial_pages(pages) + [
        button("skip", [560, 536], [120, 50], z=12, visible=False),
        {"type": "ImageView", "name": "clear", "position": [320, 400], "opacity": 0, "z": 13},
    ]


def layer(name, children):
    return {"type": "Layer", "name": name, "size": [640, 736], "children": children}


# --- tower of Hanoi ------------------------------------------------------------------------------

DISC_HEIGHT = 34
LANDING = 550
HANOI_LEVELS = {  # level: (pegs, discs)
    1: (3, 5),
    2: (4, 6),
    3: (3, 6),
    4: (5, 8),
}


def peg_xs(pegs):
    spacing = 600 / pegs
    return [20 + spacing * (i + 0.5) for i in range(pegs)], spacing


def hanoi_board(name, pegs, discs, on_peg):
    xs, spacing = peg_xs(pegs)
    step = (spacing - 40 - 50) / max(1, discs - 1)
    children = []
    for m in range(1, pegs + 1):
        children.append(image("touch%d" % m, [xs[m - 1], 760], [spacing - 10, 500], touchEnabled=True,
                              color=[120, 90, 60], opacity=120))
    heights = {}
    # Bottom up on each peg: the widest disc first.
    for n in range(discs, 0, -1):
        peg = on_peg.get(n, 1)
        level = heights.get(peg, 0)
        heights[peg] = level + 1
        width = round(50 + step * (n - 1))
        children.append(image(str(n), [xs[peg - 1], LANDING + DISC_HEIGHT * level], [width, DISC_HEIGHT],
                              color=[230, 170 - 10 * n, 60 + 15 * n], z=1))
    write(name, layer(name[:-4], children))


def hanoi():
    level_buttons = [button("close", [200, 50], [240, 60], children=[text("label", [120, 30])])]
    for n in range(1, 5):
        level_buttons.append(button(str(n), [200, 410 - 80 * (n - 1)], [300, 64], children=[
            image("label", [280, 32], [30, 30], color=[255, 255, 0], visible=False)]))
    children = [{"type": "Widget", "name": "front", "size": [640, 736]}]
    children += frame_common(2)
    children += [
        image("base", [9.6, -250], [640, 1100], anchor=[0, 0], z=1),
        {"type": "Widget", "name": "level", "position": [120, 150], "size": [400, 460], "visible": False,
         "z": 20, "children": level_buttons},
        button("select", [320, 586], [200, 70], z=5, visible=False),
        button("gameSkip", [560, 586], [140, 70], z=5, visible=False),
    ]
    write("TowerOfHanoi.csb", layer("TowerOfHanoi", children))
    for level, (pegs, discs) in HANOI_LEVELS.items():
        hanoi_board("TowerOfHanoi%d.csb" % level, pegs, discs, {})
    pegs, discs = HANOI_LEVELS[1]
    hanoi_board("TowerOfHanoi1_Hint.csb", pegs, discs, {5: 3})


# --- hexagon tiling ------------------------------------------------------------------------------

HEX_W = 64.0
HEX_H = HEX_W * 3 ** 0.5 / 2
HEX_X0 = -160.0
HEX_TOP = 840.0
COLS = 11


def cell_index(row, col):
    return row * COLS + col  # 0-based; the cell's name is index + 1


def cell_pos(index):
    row, col = divmod(index, COLS)
    return (HEX_X0 + col * HEX_W + row * HEX_W / 2, HEX_TOP - (row - 1) * HEX_H)


def board_cells():
    """A hexagon of side 5 in rows 1..9; row 9 holds cell 102."""
    cells = []
    for row in range(1, 10):
        r = row - 5
        for q in range(max(-4, -4 - r), min(4, 4 - r) + 1):
            cells.append(cell_index(row, q + 5))
    return cells


def neighbours(index):
    row, col = divmod(index, COLS)
    for dr, dc in ((0, 1), (0, -1), (1, 0), (-1, 0), (1, -1), (-1, 1)):
        r, c = row + dr, col + dc
        if 0 <= r < 10 and 0 <= c < COLS:
            yield cell_index(r, c)


def shift_is_true(piece, board):
    """Every placement the game's index rule accepts on the board keeps the piece's shape."""
    anchor = min(piece)
    ar, ac = divmod(anchor, COLS)
    offsets = [divmod(c, COLS) for c in piece]
    for a in board:
        r0, c0 = divmod(a, COLS)
        targets = [a + c - anchor for c in piece]
        if not all(t in board for t in targets):
            continue
        for (r, c), t in zip(offsets, targets):
            if divmod(t, COLS) != (r0 + r - ar, c0 + c - ac):
                return False
    return True


def partition(board, sizes, rng):
    for _ in range(20000):
        free = set(board)
        pieces = []
        ok = True
        for size in sizes:
            # Grow from the free cell with the fewest free neighbours, so that no pocket is left.
            start = min(sorted(free), key=lambda c: (sum(1 for n in neighbours(c) if n in free), rng.random()))
            piece = [start]
            free.discard(start)
            while len(piece) < size:
                frontier = sorted({n for c in piece for n in neighbours(c) if n in free})
                if not frontier:
                    ok = False
                    break
                pick = min(frontier, key=lambda c: (sum(1 for n in neighbours(c) if n in free), rng.random()))
                piece.append(pick)
                free.discard(pick)
            if not ok:
                break
            if not shift_is_true(piece, set(board)):
                ok = False
                break
            pieces.append(sorted(piece))
        if ok and not free:
            return pieces
    raise SystemExit("no partition found")


def hexagon():
    cells = []
    for index in range(110):
        x, y = cell_pos(index)
        cells.append(image(str(index + 1), [x, y], [60, 56], opacity=0, visible=False))
    children = [{"type": "Widget", "name": "front", "size": [640, 736]}]
    children += frame_common(1)
    children += [
        image("base", [0, -200], [640, 1385], anchor=[0, 0], z=1, children=cells),
        image("complate", [320, 450], [520, 460], opacity=0, z=2),
        button("next", [320, 60], [200, 70], z=5, visible=False),
    ]
    write("HaxagonPuzzle.csb", layer("HaxagonPuzzle", children))

    board = board_cells()
    assert cell_index(9, 2) in board  # cell 102
    for level, seed in ((10, 10), (11, 11), (12, 12)):
        rng = random.Random(seed)
        pieces = partition(board, [5] * 11 + [6], rng)
        rng.shuffle(pieces)
        items = []
        for k, piece in enumerate(pieces, start=1):
            anchor = piece[0]
            ax, ay = cell_pos(anchor)
            hexes = []
            for c in piece:
                x, y = cell_pos(c)
                hexes.append(image(str(c + 1), [x - ax, y - ay - 100], [56, 56], color=[90 + 12 * k, 200, 255 - 12 * k]))
            row, slot = divmod(k - 1, 6)
            items.append(image("item%d" % k, [60 + 104 * slot, -230 - 100 * row], [60, 60], touchEnabled=True,
                               children=[
                                   image("image", [30, 30], [60, 60], color=[166, 166, 166]),
                                   image("puzzle", [30, 30], [0, 0], scale=0.2, children=hexes),
                                   image("image_0", [30, 30], [10, 10], opacity=0),
                               ]))
        write("HaxagonPuzzle%d.csb" % level, {"type": "Node", "name": "HaxagonPuzzle%d" % level, "children": [
            {"type": "Node", "name": "list", "children": items}]})


# --- turning coloured tiles ----------------------------------------------------------------------

SIDE_COLOURS = [[255, 255, 0], [165, 42, 42], [144, 238, 144], [30, 144, 255]]
EFFECTOR_LEVELS = {  # level: (columns, rows, holes as (column, row))
    1: (2, 2, []),
    2: (3, 2, []),
    3: (3, 3, []),
    4: (3, 3, [(1, 1)]),
    5: (4, 3, []),
    6: (4, 3, [(0, 0), (3, 2)]),
    7: (4, 4, []),
    8: (4, 4, [(0, 0), (3, 0), (0, 3), (3, 3)]),
    9: (5, 4, []),
    10: (4, 5, [(1, 2), (2, 2)]),
    11: (5, 5, [(0, 0), (4, 0), (0, 4), (4, 4)]),
    12: (5, 6, []),
}
SPACING = 110
# Side positions clockwise from the top: the neighbour's offset and the side's place on the circle.
DIRECTIONS = [(0, -1), (1, 0), (0, 1), (-1, 0)]
SIDE_PLACES = [([42, 76], [28, 12]), ([76, 42], [12, 28]), ([42, 8], [28, 12]), ([8, 42], [12, 28])]


def effector_board(level, cols, rows, holes, rng):
    spots = [(c, r) for r in range(rows) for c in range(cols) if (c, r) not in holes]
    number = {spot: i + 1 for i, spot in enumerate(spots)}
    left = 320 - SPACING * (cols - 1) / 2
    top = 380 + SPACING * (rows - 1) / 2

    def place(spot):
        return [left + SPACING * spot[0], top - SPACING * spot[1]]

    sides = {spot: [rng.choice(SIDE_COLOURS) for _ in range(4)] for spot in spots}
    lists = {spot: [0, 0, 0, 0] for spot in spots}
    cables = []
    for spot in spots:
        for i, (dx, dy) in enumerate(DIRECTIONS):
            other = (spot[0] + dx, spot[1] + dy)
            if other not in number:
                continue
            lists[spot][i] = number[other]
            if i in (1, 2):  # each pair once, from its left or upper end
                colour = rng.choice(SIDE_COLOURS)
                sides[spot][i] = colour
                sides[other][(i + 2) % 4] = colour
                a, b = place(spot), place(other)
                size = [SPACING - 80, 10] if i == 1 else [10, SPACING - 80]
                cables.append(image("%d|%d" % (number[spot], number[other]), [(a[0] + b[0]) / 2, (a[1] + b[1]) / 2],
                                    size, color=WHITE))
    children = list(cables)
    for spot in spots:
        n = number[spot]
        circle_sides = [image(str(i + 1), SIDE_PLACES[i][0], SIDE_PLACES[i][1], color=sides[spot][i]) for i in range(4)]
        children.append(image(str(n), place(spot), [84, 84], tag=n, touchEnabled=True, children=[
            image("circle", [42, 42], [84, 84], children=circle_sides),
            text("label", [42, 42], ",".join(str(x) for x in lists[spot]), size=14),
        ]))
    name = "EffectorGame%d" % level
    write(name + ".csb", {"type": "Node", "name": name, "children": children})


def effector():
    retry = button("retry", [320, 120], [220, 80], visible=False, children=[text("label", [110, 40])])
    alart = {"type": "Widget", "name": "alart", "position": [120, 200], "size": [400, 340], "visible": False,
             "z": 20, "children": [
                 button("close", [200, 50], [240, 60]),
                 text("label", [200, 50]),
                 button("1", [200, 250], [300, 64]),
                 button("2", [200, 160], [300, 64]),
             ]}
    children = [{"type": "Widget", "name": "front", "size": [640, 736], "children": [
        image("left", [20, 368], [40, 736], opacity=0),
        image("right", [620, 368], [40, 736], opacity=0),
    ]}]
    children += frame_common(3)
    children += [
        {"type": "Widget", "name": "base", "size": [640, 736], "z": 1},
        button("next", [320, 40], [220, 70], z=100, visible=False),
        button("select", [320, 586], [200, 70], z=5, visible=False),
        retry,
        alart,
        {"type": "Widget", "name": "level", "position": [120, 150], "size": [400, 460], "visible": False, "z": 20},
    ]
    write("EffectorGame.csb", layer("EffectorGame", children))
    for level, (cols, rows, holes) in EFFECTOR_LEVELS.items():
        effector_board(level, cols, rows, holes, random.Random(100 + level))


def main():
    os.makedirs(IMAGES, exist_ok=True)
    hanoi()
    hexagon()
    effector()
    png("TowerOfHanoi_parts.png", 160, 34, [230, 160, 80])
    png("powerGauge.png", 50, 460, [40, 200, 60])


if __name__ == "__main__":
    main()
