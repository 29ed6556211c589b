#!/usr/bin/env python3
"""Checks the changes a JSON report made with --history carries against the
JSON report of the period before: each area's four counts, and each NODE
TOTALS row's two shares, less the period before's, null for an area or a
node that period lacked (an area is the same area in both when the names
differ in ASCII case only); and that its HTML page, when given, shows the
same changes, "new" where the JSON says null.

usage: changes_since.py PREVIOUS_JSON JSON [HTML]
Both JSON reports are read by same_figures.py's checked reader, so their
keys are those the project's JSON has; the page by html_report.py's.
Exits 0 when all agree, 1 with the differences otherwise.
"""

import json
import sys
from decimal import Decimal

import html_report
import same_figures

COUNTS = ["bytes_in", "bytes_out", "msgs_in", "msgs_out"]
SHARES = ["bytes_cost_percent", "msgs_cost_percent"]


def document(path):
    """The report checked as same_figures checks it, then as it stands."""
    same_figures.read_json(path)
    with open(path, encoding="utf-8") as f:
        return json.load(f, parse_float=Decimal)


def fold(name):
    return "".join(c.upper() if "a" <= c <= "z" else c for c in name)


def expected_changes(previous, current):
    """{name: change or None} of the areas and {address: change or None} of
    the nodes, as they must be."""
    before = {fold(area["name"]): area for area in previous["areas"]}
    areas = {}
    for area in current["areas"]:
        old = before.get(fold(area["name"]))
        areas[area["name"]] = None if old is None else {k: area[k] - old[k] for k in COUNTS}
    before = {node["address"]: node for node in previous["node_totals"]}
    nodes = {}
    for node in current["node_totals"]:
        old = before.get(node["address"])
        nodes[node["address"]] = None if old is None else {
            k: Decimal(node[k]) - Decimal(old[k]) for k in SHARES}
    return areas, nodes


def page_changes(path):
    """The changes as the page shows them, in the JSON's shape."""
    page = html_report.read_html(path, same_figures.Report())
    with open(path, "rb") as f:
        builder = html_report.TreeBuilder()
        builder.feed(f.read().decode("utf-8"))
    root = builder.root
    areas = {}
    for section in root.all("section", "area"):
        rows = dict(html_report.body_rows(section.one("table", "area-figures")))
        figures = rows["In, change"] + rows["Out, change"]
        if figures == ["new"] * 4:
            areas[section.one("span", "name").text()] = None
        else:
            by = dict(zip(["bytes_in", "msgs_in", "bytes_out", "msgs_out"], figures))
            areas[section.one("span", "name").text()] = {k: int(by[k]) for k in COUNTS}
    nodes = {}
    for address, figures in html_report.body_rows(root.one("table", "node-totals")):
        change = figures[4:]
        nodes[address] = None if change == ["new", "new"] else {
            k: Decimal(v) for k, v in zip(SHARES, change)}
    notes = [p.text() for p in root.one("header").all("p", "note")]
    return areas, nodes, notes, page


def differences(where, what, shown, expected):
    """Each name whose change is not the one expected."""
    problems = [f"{where}: {what} {name}: change {shown.get(name)}, expected {change}"
                for name, change in expected.items() if shown.get(name, "missing") != change]
    problems += [f"{where}: {what} {name} that the report has not" for name in shown
                 if name not in expected]
    return problems


def main(argv):
    if len(argv) not in (3, 4):
        print(__doc__.split("\n\n")[1], file=sys.stderr)
        return 2
    problems = []
    try:
        previous, current = document(argv[1]), document(argv[2])
        areas, nodes = expected_changes(previous, current)
        shown_areas = {a["name"]: a["change"] for a in current["areas"]}
        shown_nodes = {n["address"]: n["change"] for n in current["node_totals"]}
        problems += differences(argv[2], "area", shown_areas, areas)
        problems += differences(argv[2], "node", shown_nodes, nodes)
        if len(argv) == 4:
            page_areas, page_nodes, notes, _ = page_changes(argv[3])
            problems += differences(argv[3], "area", page_areas,
                                    {html_report.shown_name(k): v for k, v in areas.items()})
            problems += differences(argv[3], "node", page_nodes, nodes)
            since = (f"Each change is since period {current['previous_period']}, "
                     "recorded before this one.")
            if since not in notes:
                problems.append(f"{argv[3]}: no note {since!r} in {notes}")
    except (same_figures.Unreadable, html_report.Unreadable, KeyError, TypeError,
            ValueError) as error:
        problems = [f"unreadable report: {error}"]
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
