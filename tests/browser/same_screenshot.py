#!/usr/bin/python3
"""Compares a kept screenshot with one taken today: same size, and nearly
every pixel the same. A screenshot is not reproducible to the byte (a new
Chromium or font renders glyph edges a little differently), but a changed
page moves whole blocks of pixels.

usage: same_screenshot.py KEPT FRESH
Exits 0 when they match, 1 saying how they differ.
"""

import sys

from PIL import Image, ImageChops

# A pixel differs when a channel moves by more than an anti-aliased edge does.
CHANNEL_TOLERANCE = 64
# The share of pixels that may differ: glyph edges, not a moved block.
PIXEL_SHARE = 0.005


def differing_share(kept, fresh):
    red, green, blue = ImageChops.difference(kept, fresh).split()
    largest = ImageChops.lighter(ImageChops.lighter(red, green), blue)
    moved = largest.point(lambda value: 255 if value > CHANNEL_TOLERANCE else 0)
    return moved.histogram()[255] / (kept.width * kept.height)


def main():
    if len(sys.argv) != 3:
        print("usage: same_screenshot.py KEPT FRESH", file=sys.stderr)
        return 2
    kept_name, fresh_name = sys.argv[1:]
    kept = Image.open(kept_name).convert("RGB")
    fresh = Image.open(fresh_name).convert("RGB")
    if kept.size != fresh.size:
        print(f"{kept_name} is {kept.size[0]}x{kept.size[1]}, today's {fresh.size[0]}x{fresh.size[1]}")
        return 1
    share = differing_share(kept, fresh)
    if share > PIXEL_SHARE:
        print(f"{kept_name}: {share:.1%} of its pixels differ from today's screenshot")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
