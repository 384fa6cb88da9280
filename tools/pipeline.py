"""What the resource builders share: where things are, and redoing only what has changed."""
import hashlib
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from png_pack import PACKED_FROM_PIXELS

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"


def output_folder():
    """The resource folder named on the command line."""
    return Path(sys.argv[1])


def write(path, content):
    """Writes text or bytes, leaving a file that already holds them untouched."""
    data = content.encode() if isinstance(content, str) else content
    if not path.exists() or path.read_bytes() != data:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)


def make(path, recipe, build):
    """Calls build(path) unless path was last made from the same recipe (any text that decides its content)."""
    digest = hashlib.sha1(recipe.encode()).hexdigest()
    stamp = path.with_name(f".{path.name}.recipe")
    if path.exists() and stamp.exists() and stamp.read_text() == digest:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    build(path)
    stamp.write_text(digest)


def in_parallel(function, items):
    """Runs function over items on all cores; meant for work done by other programs."""
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        return list(pool.map(function, items))


# Names the way each PNG is written after rsvg-convert, so that files written another way are made again.
PACKING = f"png_pack 1, from {PACKED_FROM_PIXELS} pixels"


def rasterize(pictures, zoom=1):
    """Turns {png path: SVG text} into PNG files, each at the size that its SVG declares times `zoom`, and
    stored so that the larger ones read fast (see png_pack.py)."""
    options = [] if zoom == 1 else ["--zoom", str(zoom)]

    def build(png, svg):
        subprocess.run(["rsvg-convert", *options, "-o", png], input=svg.encode(), check=True)
        subprocess.run([sys.executable, "-B", str(ROOT / "tools" / "png_pack.py"), png], check=True)

    def convert(item):
        path, svg = item
        make(path, svg + "".join(options) + PACKING, lambda png: build(png, svg))

    in_parallel(convert, pictures.items())
