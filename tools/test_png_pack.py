"""The fast-reading PNG rewrite keeps every pixel and every other chunk, whichever filters the rows had."""
import random
import struct
import unittest
import zlib

import png_pack


def filtered(rows, step, kinds):
    """The rows as a PNG encoder stores them, each with the filter of `kinds` in turn."""
    out = bytearray()
    prior = bytes(len(rows[0]))
    for y, line in enumerate(rows):
        kind = kinds[y % len(kinds)]
        out.append(kind)
        for i, value in enumerate(line):
            left = line[i - step] if i >= step else 0
            corner = prior[i - step] if i >= step else 0
            guess = {0: 0, 1: left, 2: prior[i], 3: (left + prior[i]) >> 1,
                     4: png_pack.paeth(left, prior[i], corner)}[kind]
            out.append((value - guess) & 0xFF)
        prior = line
    return bytes(out)


def picture(width, height, colour, rows, kinds, extra=b""):
    header = struct.pack(">IIBBBBB", width, height, 8, colour, 0, 0, 0)
    data = zlib.compress(filtered(rows, png_pack.PIXEL_BYTES[colour], kinds), 9)
    # The pixels split over two chunks, as encoders do with large pictures.
    return (png_pack.SIGNATURE + png_pack.chunk(b"IHDR", header) + extra +
            png_pack.chunk(b"IDAT", data[:len(data) // 2]) + png_pack.chunk(b"IDAT", data[len(data) // 2:]) +
            png_pack.chunk(b"IEND", b""))


class PngPackTest(unittest.TestCase):
    def test_rows_of_every_filter_come_out_plain_and_unchanged(self):
        chance = random.Random(7)
        for colour, step in ((6, 4), (2, 3), (0, 1), (4, 2)):
            with self.subTest(colour=colour):
                width, height = 9, 10
                rows = [bytes(chance.randrange(256) for _ in range(width * step)) for _ in range(height)]
                background = png_pack.chunk(b"bKGD", b"\x00\xff\x00\xff\x00\xff")
                out = png_pack.packed(picture(width, height, colour, rows, [0, 1, 2, 3, 4]), from_pixels=1)
                parts = list(png_pack.chunks(out))
                self.assertEqual([kind for kind, _ in parts], [b"IHDR", b"IDAT", b"IEND"])
                raw = zlib.decompress(parts[1][1])
                self.assertEqual(raw, b"".join(b"\x00" + line for line in rows))
                kept = png_pack.packed(picture(width, height, colour, rows, [4], background), from_pixels=1)
                self.assertEqual([kind for kind, _ in png_pack.chunks(kept)], [b"IHDR", b"bKGD", b"IDAT", b"IEND"])
                self.assertIn((b"bKGD", b"\x00\xff\x00\xff\x00\xff"), list(png_pack.chunks(kept)))

    def test_small_or_unusual_pictures_are_left_alone(self):
        rows = [bytes(12)] * 3
        self.assertIsNone(png_pack.packed(picture(3, 3, 6, rows, [0])))
        self.assertIsNone(png_pack.packed(b"not a picture", from_pixels=1))
        palette = bytearray(picture(3, 3, 6, rows, [0]))
        palette[8 + 8 + 9] = 3  # the colour type in the header: a palette
        self.assertIsNone(png_pack.packed(bytes(palette), from_pixels=1))


if __name__ == "__main__":
    unittest.main()
