#!/usr/bin/env python3
"""Parses Tarnwick's HTML report (or trend) with html5lib's strict parser, which fails
on any parse error, and checks that no name from the statistics files made
markup of its own: the page holds only the elements and attributes the
report writes, no script and no event handler, and every area name is one
text node (span.name) and the same text in its section's data-area.

usage: strict_html.py PAGE...
Exits 0 when every page passes, 1 with the problems otherwise.
"""

import sys

import html5lib

XHTML = "{http://www.w3.org/1999/xhtml}"
SVG = "{http://www.w3.org/2000/svg}"
# What the report writes, and nothing else.
ELEMENTS = {XHTML + tag for tag in (
    "html head meta title style body main header h1 h2 h3 p div section ul li span nav a "
    "table thead tbody tfoot tr th td figure figcaption svg").split()} | \
    {SVG + tag for tag in "svg title desc g rect text polyline circle".split()}
ATTRIBUTES = set(("lang charset name content http-equiv class id aria-labelledby aria-label "
                  "href scope data-area role viewBox x y width height points cx cy r").split())


def problems_of(path):
    with open(path, "rb") as f:
        raw = f.read()
    try:
        document = html5lib.HTMLParser(strict=True).parse(raw)
    except html5lib.html5parser.ParseError as error:
        return [f"{path}: not strict HTML: {error}"]
    problems = []
    for element in document.iter():
        if element.tag not in ELEMENTS:
            problems.append(f"{path}: an element <{element.tag}>")
        for attribute in element.attrib:
            if attribute not in ATTRIBUTES:
                problems.append(f"{path}: an attribute {attribute} on <{element.tag}>")
    for section in document.iter(XHTML + "section"):
        if "area" not in section.get("class", "").split():
            continue
        names = [s for s in section.iter(XHTML + "span") if s.get("class") == "name"]
        if len(names) != 1 or len(names[0]) != 0:
            problems.append(f"{path}: an area name that is not one text node")
        elif (names[0].text or "") != section.get("data-area"):
            problems.append(f"{path}: area {names[0].text!r} with data-area "
                            f"{section.get('data-area')!r}")
    return problems


def main(paths):
    if not paths:
        print(__doc__.split("\n\n")[1], file=sys.stderr)
        return 2
    problems = [problem for path in paths for problem in problems_of(path)]
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
