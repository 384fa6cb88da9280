"""Turns each assets/art/X/y.svg into the sprite X/y. Folders that start with "_" hold pieces for other tools.

The largest pictures (the backdrops) also get a copy at half their size, half/X/y, which the game reads in
their place on a window of half their size or less: it looks the same there, and reads four times faster."""
import re

from pipeline import ASSETS, output_folder, rasterize

# Pictures at least this large in both directions get a half-size copy.
HALVED_FROM = (2560, 1440)


def declared_size(svg):
    """The width and height of the SVG's root element, or None when they are not plain numbers."""
    root = re.search(r"<svg\b[^>]*>", svg)
    width = root and re.search(r'\swidth="([\d.]+)"', root.group(0))
    height = root and re.search(r'\sheight="([\d.]+)"', root.group(0))
    return (float(width.group(1)), float(height.group(1))) if width and height else None


def main():
    art = ASSETS / "art"
    out = output_folder()
    sources = [path.relative_to(art) for path in art.rglob("*.svg")
               if not any(name.startswith("_") for name in path.relative_to(art).parts)]
    pictures = {out / source.with_suffix(".png"): (art / source).read_text(encoding="utf-8") for source in sources}
    halves = {}
    for source in sources:
        svg = pictures[out / source.with_suffix(".png")]
        size = declared_size(svg)
        if size and size[0] >= HALVED_FROM[0] and size[1] >= HALVED_FROM[1]:
            halves[out / "half" / source.with_suffix(".png")] = svg
    rasterize(pictures)
    rasterize(halves, zoom=0.5)


if __name__ == "__main__":
    main()
