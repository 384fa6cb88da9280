"""Rewrites a PNG so that it reads fast: rows unfiltered and the pixels deflated at the quickest level.

rsvg-convert writes its pictures as small as it can, with a predicting filter on every row. Undoing the
filters and the tight deflate is what the game's first frame of a screen waits for, about five times as
long as reading the same pixels stored plainly; the plain file is about half as large again. The pixels
stay the same to the bit, and so do the colour type and every other chunk.

    python3 png_pack.py PICTURE.png..."""
import struct
import sys
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"
# Bytes a pixel for the 8-bit colour types rsvg-convert writes: grey, RGB, grey with alpha, RGBA.
PIXEL_BYTES = {0: 1, 2: 3, 4: 2, 6: 4}
# Pictures with fewer pixels read fast enough as they are.
PACKED_FROM_PIXELS = 128 * 128


def chunks(data):
    """The (type, body) of each chunk of a PNG file, in order."""
    at = len(SIGNATURE)
    while at + 8 <= len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        yield data[at + 4:at + 8], data[at + 8:at + 8 + length]
        at += 12 + length


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def paeth(left, up, corner):
    guess = left + up - corner
    to_left, to_up, to_corner = abs(guess - left), abs(guess - up), abs(guess - corner)
    if to_left <= to_up and to_left <= to_corner:
        return left
    return up if to_up <= to_corner else corner


def unfiltered(raw, stride, height, step):
    """The rows of `raw` (each led by its filter byte) as plain pixels, without the filter bytes."""
    out = bytearray(stride * height)
    prior = bytes(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind = raw[start]
        line = bytearray(raw[start + 1:start + 1 + stride])
        if kind == 1:
            for i in range(step, stride):
                line[i] = (line[i] + line[i - step]) & 0xFF
        elif kind == 2:
            line = bytearray((a + b) & 0xFF for a, b in zip(line, prior))
        elif kind == 3:
            for i in range(stride):
                line[i] = (line[i] + (((line[i - step] if i >= step else 0) + prior[i]) >> 1)) & 0xFF
        elif kind == 4:
            for i in range(step):
                line[i] = (line[i] + prior[i]) & 0xFF
            for i in range(step, stride):
                line[i] = (line[i] + paeth(line[i - step], prior[i], prior[i - step])) & 0xFF
        elif kind != 0:
            raise ValueError(f"unknown row filter {kind}")
        out[y * stride:(y + 1) * stride] = line
        prior = line
    return out


def packed(data, from_pixels=PACKED_FROM_PIXELS):
    """The PNG file `data` rewritten to read fast, or None when it is left as it is: fewer pixels than
    `from_pixels`, interlaced, not 8 bits a channel, or with a palette."""
    if not data.startswith(SIGNATURE):
        return None
    parts = list(chunks(data))
    header = next((body for kind, body in parts if kind == b"IHDR"), None)
    if header is None:
        return None
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", header)
    if depth != 8 or colour not in PIXEL_BYTES or interlace or width * height < from_pixels:
        return None
    step = PIXEL_BYTES[colour]
    stride = width * step
    raw = zlib.decompress(b"".join(body for kind, body in parts if kind == b"IDAT"))
    pixels = unfiltered(raw, stride, height, step)
    rows = bytearray()
    for y in range(height):
        rows += b"\x00" + pixels[y * stride:(y + 1) * stride]
    out = bytearray(SIGNATURE)
    wrote_pixels = False
    for kind, body in parts:
        if kind == b"IDAT":
            if not wrote_pixels:
                out += chunk(b"IDAT", zlib.compress(bytes(rows), 1))
                wrote_pixels = True
        else:
            out += chunk(kind, body)
    return bytes(out)


def pack(path):
    """Rewrites the PNG file at `path` in place when it gains by it."""
    with open(path, "rb") as file:
        data = file.read()
    result = packed(data)
    if result is not None:
        with open(path, "wb") as file:
            file.write(result)


if __name__ == "__main__":
    for name in sys.argv[1:]:
        pack(name)
