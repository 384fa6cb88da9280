"""Contact sheets of the figures, for looking at them side by side: `figure_sheets.py ASSET_DIR OUT_DIR`.

Reads the built skins and portraits and the rigs, poses each figure as the game's rig runtime does, and writes
heroes.png, monsters.png (portraits over standing figures) and clips.png (every clip of one hero and one giant,
frame by frame).
"""
import bisect
import json
import math
import sys
from pathlib import Path

from PIL import Image, ImageDraw

from build_figures import FIGURES, RIGS, local, read_table, then

EASES = {"linear": lambda t: t, "in": lambda t: t ** 3, "out": lambda t: 1 - (1 - t) ** 3,
         "inout": lambda t: t * t * (3 - 2 * t), "step": lambda t: 0}
CELL = 300
GROUND = 40


def sample(keys, time, size, none):
    if not keys:
        return none
    times = [key[0] for key in keys]
    index = bisect.bisect_right(times, time)
    if index == 0:
        return keys[0][1:1 + size]
    if index == len(keys):
        return keys[-1][1:1 + size]
    before, after = keys[index - 1], keys[index]
    ease = before[1 + size] if len(before) > 1 + size else "linear"
    span = after[0] - before[0]
    share = EASES[ease](min(1, max(0, (time - before[0]) / span))) if span > 0 else 1
    return [a + (b - a) * share for a, b in zip(before[1:1 + size], after[1:1 + size])]


def pose(rig, clip, time):
    """(bone transforms, [(attachment, matrix, flash)]) at a time of a clip, or of the setup pose."""
    tracks = (clip or {}).get("bones", {})
    world = {}
    for bone in rig["bones"]:
        track = tracks.get(bone["name"], {})
        turn = sample(track.get("rotate"), time, 1, [0])[0]
        dx, dy = sample(track.get("translate"), time, 2, [0, 0])
        sx, sy = sample(track.get("scale"), time, 2, [1, 1])
        radians = math.radians(bone.get("rotation", 0) + turn)
        c, s = math.cos(radians), math.sin(radians)
        placed = (c * sx, s * sx, -s * sy, c * sy, bone.get("x", 0) + dx, bone.get("y", 0) + dy)
        world[bone["name"]] = then(world[bone["parent"]], placed) if "parent" in bone else placed
    quads = []
    for slot in rig["slots"]:
        track = (clip or {}).get("slots", {}).get(slot["name"], {})
        shown = slot.get("attachment")
        keyed = [key for key in track.get("attachment", []) if key[0] <= time]
        if keyed and keyed[-1][1]:
            shown = keyed[-1][1]
        color = track.get("color", [])
        flash = sample([[key[0], key[2] if len(key) > 2 else 0] + key[3:] for key in color], time, 1, [0])[0]
        attachment = rig["attachments"][shown]
        w, h = attachment["region"][2:]
        matrix = then(then(world[slot["bone"]], local(attachment["x"], attachment["y"], attachment.get("rotation", 0))),
                      (1, 0, 0, -1, -w / 2, h / 2))
        quads.append((attachment["region"], matrix, flash))
    return world, quads


def draw_figure(canvas, atlas, rig, clip, time, origin, scale):
    """Draws the pose with its feet at `origin` (pixels), figure units times `scale`."""
    _, quads = pose(rig, clip, time)
    for (x, y, w, h), matrix, flash in quads:
        piece = atlas.crop((x, y, x + w, y + h))
        if piece.getbbox() is None:
            continue
        if flash > 0:
            white = Image.new("RGBA", piece.size, (255, 255, 255, 255))
            white.putalpha(piece.getchannel("A"))
            piece = Image.blend(piece, white, flash)
        # Screen = origin + scale * (x, -y) of figure space; PIL wants the map from screen to piece pixels.
        a, b, c, d, e, f = then((scale, 0, 0, -scale, origin[0], origin[1]), matrix)
        determinant = a * d - b * c
        inverse = (d / determinant, -c / determinant, (c * f - d * e) / determinant,
                   -b / determinant, a / determinant, (b * e - a * f) / determinant)
        layer = piece.transform(canvas.size, Image.AFFINE, inverse, Image.BICUBIC)
        canvas.alpha_composite(layer)


def figure_sheet(rows, rigs, assets, path):
    columns = 8
    canvas = Image.new("RGBA", (columns * CELL, math.ceil(len(rows) / columns) * (CELL + 110)), (42, 47, 90, 255))
    pen = ImageDraw.Draw(canvas)
    for index, row in enumerate(rows):
        left, top = index % columns * CELL, index // columns * (CELL + 110)
        atlas = Image.open(assets / "Skins" / f"{row['id']}.png").convert("RGBA")
        face = Image.open(assets / "Faces" / f"face_{row['id']}.png").convert("RGBA").resize((96, 96))
        canvas.alpha_composite(face, (left + 8, top + 8))
        rig = rigs[row["rig"]]
        scale = 0.9 if row["rig"] == "humanoid" else 0.6
        draw_figure(canvas, atlas, rig, rig["clips"]["wait"], 0.5, (left + CELL // 2 + 20, top + CELL + 90), scale)
        pen.text((left + 112, top + 10), row["id"], fill="white")
    canvas.save(path)


def clip_sheet(rows, rigs, assets, path):
    frames = 8
    lines = [(row, name) for row in rows for name in rigs[row["rig"]]["clips"]]
    canvas = Image.new("RGBA", (frames * 220 + 120, len(lines) * 240), (42, 47, 90, 255))
    pen = ImageDraw.Draw(canvas)
    for line, (row, name) in enumerate(lines):
        rig = rigs[row["rig"]]
        clip = rig["clips"][name]
        length = clip["length"]
        atlas = Image.open(assets / "Skins" / f"{row['id']}.png").convert("RGBA")
        scale = 0.7 if row["rig"] == "humanoid" else 0.42
        pen.text((8, line * 240 + 8), f"{row['id']}\n{name}", fill="white")
        for frame in range(frames):
            draw_figure(canvas, atlas, rig, clip, length * frame / (frames - 1),
                        (150 + frame * 220, line * 240 + 220), scale)
    canvas.save(path)


def main():
    assets, out = Path(sys.argv[1]), Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    rigs = {path.stem: json.loads(path.read_text(encoding="utf-8")) for path in RIGS.glob("*.json")}
    rows = read_table("figures.tsv")
    heroes = [row for row in rows if row["id"].startswith("character_0")]
    figure_sheet(heroes, rigs, assets, out / "heroes.png")
    figure_sheet([row for row in rows if row not in heroes], rigs, assets, out / "monsters.png")
    clip_sheet([heroes[1], next(row for row in rows if row["rig"] == "giant")], rigs, assets, out / "clips.png")


if __name__ == "__main__":
    main()
