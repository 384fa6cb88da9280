"""Contact sheets of the pictures that are not figures: `contact_sheets.py ASSET_DIR OUT_DIR`.

Writes items.png (every gear and ingredient icon, and the potions), skills.png (every skill icon), interface.png
(currencies, tickets, tokens, rank frames and the other interface pictures, by folder) and maps.png (each map's
three variations, its four layers laid over one another as the battle draws them, with the map's name).
"""
import math
import sys
from pathlib import Path

from PIL import Image, ImageDraw

BACK = (42, 47, 90, 255)
LABEL = 22
MAP_SIZE = (480, 270)
LAYERS = ["sky", "far", "middle", "ground"]


def pictures(folder):
    return sorted(path for path in folder.glob("*.png"))


def grid(paths, path, cell=112, columns=16, label=True):
    """Each picture fitted into a square cell over a panel, with its name under it when `label` is set."""
    rows = max(1, math.ceil(len(paths) / columns))
    height = cell + (LABEL if label else 0)
    canvas = Image.new("RGBA", (columns * cell, rows * height), BACK)
    pen = ImageDraw.Draw(canvas)
    for index, source in enumerate(paths):
        left, top = index % columns * cell, index // columns * height
        picture = Image.open(source).convert("RGBA")
        picture.thumbnail((cell - 8, cell - 8))
        canvas.alpha_composite(picture, (left + (cell - picture.width) // 2, top + (cell - picture.height) // 2))
        if label:
            pen.text((left + 4, top + cell), source.stem[-18:], fill="white")
    canvas.save(path)
    return len(paths)


def map_view(folder, variation):
    """The left part of a variation as the battle first shows it: each layer scaled to the view's height."""
    view = Image.new("RGBA", MAP_SIZE, BACK)
    for layer in LAYERS:
        source = folder / f"{layer}_{variation:02}.png"
        if not source.exists():
            continue
        picture = Image.open(source).convert("RGBA")
        width = round(picture.width * MAP_SIZE[1] / picture.height)
        picture = picture.resize((width, MAP_SIZE[1]))
        view.alpha_composite(picture.crop((0, 0, MAP_SIZE[0], MAP_SIZE[1])))
    return view


def map_sheet(maps, path):
    places = sorted(folder for folder in maps.iterdir() if folder.is_dir())
    width, height = MAP_SIZE
    canvas = Image.new("RGBA", (3 * (width + 8) + 8, len(places) * (height + LABEL + 8) + 8), BACK)
    pen = ImageDraw.Draw(canvas)
    for row, place in enumerate(places):
        top = 8 + row * (height + LABEL + 8)
        for variation in (1, 2, 3):
            if not any(place.glob(f"*_{variation:02}.png")):
                continue  # the arenas and the ordeal have one variation only
            left = 8 + (variation - 1) * (width + 8)
            canvas.alpha_composite(map_view(place, variation), (left, top + LABEL))
            pen.text((left, top + 4), f"{place.name}_{variation:02}", fill="white")
    canvas.save(path)
    return len(places)


def main():
    assets, out = Path(sys.argv[1]), Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    grid(pictures(assets / "Items") + pictures(assets / "Potions"), out / "items.png")
    grid(pictures(assets / "Skills"), out / "skills.png")
    interface = [path for folder in sorted([assets / "ui", *(assets / "ui").iterdir()]) if folder.is_dir()
                 for path in pictures(folder)]
    grid(interface, out / "interface.png", cell=144, columns=14)
    map_sheet(assets / "maps", out / "maps.png")


if __name__ == "__main__":
    main()
