"""Turns each assets/art/X/y.svg into the sprite X/y. Folders that start with "_" hold pieces for other tools."""
from pipeline import ASSETS, output_folder, rasterize


def main():
    art = ASSETS / "art"
    sources = [path.relative_to(art) for path in art.rglob("*.svg")]
    rasterize({
        output_folder() / source.with_suffix(".png"): (art / source).read_text(encoding="utf-8")
        for source in sources
        if not any(name.startswith("_") for name in source.parts)
    })


if __name__ == "__main__":
    main()
