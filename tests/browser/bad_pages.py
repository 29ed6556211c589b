#!/usr/bin/env python3
"""Writes one of the bad report pages that check_page.py must reject.

usage: bad_pages.py NAME > NAME.html
       bad_pages.py --names

Each bad page is pages/good.html with one fault put in, so that a change to
the good page carries into every bad one. A fault is a list of edits, each
a piece of the good page (text, or a pattern), what takes its place and
how often the piece occurs (once, unless said); a piece that is no longer
there as often fails loudly, instead of leaving the page good by accident.
"""

import pathlib
import re
import sys

GOOD = pathlib.Path(__file__).resolve().parent / "pages" / "good.html"
HEADING = "<h1>EchoMail Flow Report</h1>\n"
EXTERNAL_IMAGE = '<img src="https://example.invalid/logo.png" alt="">\n'

# The NODE TOTALS table with its two cost columns moved from second and third
# to last, where a narrow screen has to scroll to see them.
COST_HEAD = re.compile(
    r'(<th scope="col" class="cost">.*?</th><th scope="col" class="cost">.*?</th>)(.*?)(</tr>)')
COST_CELLS = re.compile(
    r'(<td class="num cost">[^<]*</td><td class="num cost">[^<]*</td>)(.*?)(</tr>)')

FAULTS = {
    "blank": [(re.compile(r"<body>\n.*</body>", re.S), "<body>\n</body>")],
    "chart_without_title": [('<title id="nodes-title">NODE TOTALS shares</title>\n', "")],
    "console_error": [
        (HEADING, HEADING + '<script>console.error("chart data missing");</script>\n')
    ],
    "cost_off_screen": [(COST_HEAD, r"\2\1\3"), (COST_CELLS, r"\2\1\3", 3)],
    "external_image": [(HEADING, HEADING + EXTERNAL_IMAGE)],
    "figures_left_aligned": [
        (".num { text-align: right; font-variant-numeric: tabular-nums; }\n", "")
    ],
    "header_without_scope": [('<th scope="row">2:250/102</th>', "<th>2:250/102</th>")],
    "label_outside": [
        ('<text x="376" y="107">18.62%</text>', '<text x="560" y="107">18.62% of the bytes</text>')
    ],
    "markup_in_name": [
        ("<h1>EchoMail Flow Report</h1>", "<h1>Area <script>alert(1)</script></h1>")
    ],
    "no_csp": [
        (re.compile(r'<meta http-equiv="Content-Security-Policy"[^>]*>\n'), ""),
        (HEADING, HEADING + EXTERNAL_IMAGE),
    ],
    "no_dark_mode": [
        (":root { color-scheme: light dark; ", ":root { "),
        (re.compile(r"@media \(prefers-color-scheme: dark\)[^\n]*\n"), ""),
    ],
    "print_cut_off": [(" th, td { white-space: normal; } }", " }")],
    "script_exception": [(HEADING, HEADING + "<script>sortTables();</script>\n")],
    "too_wide": [('<div class="table-wrap">\n', ""), ("</table>\n</div>\n", "</table>\n")],
}


def apply(page, piece, replacement, times=1):
    """The page with each of the `times` occurrences of piece replaced."""
    if isinstance(piece, str):
        count = page.count(piece)
        page = page.replace(piece, replacement)
    else:
        page, count = piece.subn(replacement, page)
    if count != times:
        shown = piece if isinstance(piece, str) else piece.pattern
        raise SystemExit(f"bad_pages.py: {shown!r} is in good.html {count} times, not {times}")
    return page


def bad_page(name):
    page = GOOD.read_text(encoding="utf-8")
    for edit in FAULTS[name]:
        page = apply(page, *edit)
    return page


def main(args):
    if args == ["--names"]:
        print("\n".join(FAULTS))
        return 0
    if len(args) != 1 or args[0] not in FAULTS:
        print("usage: bad_pages.py NAME | --names; NAME one of: " + " ".join(FAULTS),
              file=sys.stderr)
        return 2
    sys.stdout.write(bad_page(args[0]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
