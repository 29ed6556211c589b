#!/usr/bin/env python3
"""Writes a large hub for the page checks: DIR/hub.cfg naming DIR/hub.sta, a
statistics file of AREAS areas (2,000 unless given) built by tarnwick-mkstat
from a description made here with a fixed seed, so the hub is the same on
every run.

usage: make_hub.py MKSTAT DIR [AREAS]

What makes a page hard to lay out is in it: area names of the full 30
bytes, names with bytes 0x80-0xFF, names that are markup, node addresses of
the greatest width, areas of every size from one message to millions of
bytes, and forty nodes for the NODE TOTALS chart.
"""

import pathlib
import subprocess
import sys

NAME_BYTES = 30

# Each escaped as tarnwick-mkstat's \xNN where a blank or a byte over 0x7F
# would not survive as a word of the description.
SPECIAL_NAMES = [
    "<script>alert(1)</script>",
    '" onmouseover="x',
    "R50.SYSOP.\x8e\xa0\xe1\xe2",  # CP866 Cyrillic
    "K\xd6NIG.\xe9CHO.\xff",  # Latin-1 letters, and the last byte
    "X" * NAME_BYTES,
    "AREA&amp;'QUOTES'",
]

WIDE_ADDRESSES = ["32767:32767/32767.32767", "65535:65535/65535", "1:1/1"]


class Lcg:
    """A fixed-seed generator whose arithmetic is exact everywhere."""

    def __init__(self, seed):
        self.state = seed

    def below(self, limit):
        self.state = (self.state * 69069 + 1) % 2**32
        return (self.state >> 8) % limit


def escaped(name):
    return "".join(c if 0x21 <= ord(c) <= 0x7E and c != "\\" else f"\\x{ord(c):02x}" for c in name)


def nodes(random):
    ordinary = [f"2:{5000 + random.below(40)}/{random.below(900)}" for _ in range(37)]
    return sorted(set(ordinary)) + WIDE_ADDRESSES


def area_name(number, random):
    if number < len(SPECIAL_NAMES):
        return SPECIAL_NAMES[number]
    stem = ["TECH", "FIDO", "NET", "SYSOP", "CHAT", "SWAP", "GAMES", "LOCAL"][random.below(8)]
    name = f"{stem}.{number:05d}"
    # One area in ten has a long name, up to the field's 30 bytes.
    if random.below(10) == 0:
        name += "." + "LONGNAME"[: random.below(8) + 1] * 3
    return name[:NAME_BYTES]


def description(areas, random):
    hub_nodes = nodes(random)
    lines = ["# made by make_hub.py"]
    for number in range(areas):
        # Sizes spread over six decades: a few areas carry most of the traffic.
        msgs_in = 1 + random.below(10 ** (1 + random.below(4)))
        bytes_in = msgs_in * (200 + random.below(3000))
        lines.append(f"area {escaped(area_name(number, random))} {msgs_in} {bytes_in}")
        # The first nodes take most areas, so the NODE TOTALS shares differ.
        picks = {hub_nodes[random.below(1 + random.below(len(hub_nodes)))] for _ in range(1 + random.below(12))}
        for node in sorted(picks):
            share = 1 + random.below(4)
            lines.append(f"node {node} {msgs_in * share} {bytes_in * share}")
    return "\n".join(lines) + "\n"


def main():
    if len(sys.argv) not in (3, 4):
        print("usage: make_hub.py MKSTAT DIR [AREAS]", file=sys.stderr)
        return 2
    mkstat, folder = sys.argv[1], pathlib.Path(sys.argv[2])
    areas = int(sys.argv[3]) if len(sys.argv) == 4 else 2000
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "hub.sta.statdesc").write_text(description(areas, Lcg(2026)), encoding="ascii")
    (folder / "hub.cfg").write_text("statfile hub.sta\n", encoding="ascii")
    return subprocess.run([mkstat, folder / "hub.sta.statdesc", folder / "hub.sta"]).returncode


if __name__ == "__main__":
    sys.exit(main())
