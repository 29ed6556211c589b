#!/usr/bin/env python3
"""Reads the text, JSON, CSV and HTML forms of one Tarnwick trend (--trend)
and fails unless all give the same figures, each read by its own parser:
the text's tables by the columns their rules mark, the JSON document by
Python's json module (every object's keys as the project's JSON has them,
figures as numbers, amounts as strings), the CSV table by its csv module
(every record filling its own fields only) and the page by html.parser.
It also fails unless the figures hold together: each change is the
figure less the period before's, none in the first period or where the
period before lacks the area or node; a bill's change is in the finer of
the two bills' decimals; areas come by name (ASCII case folded), nodes by
address; every table has a row per period; each chart's largest figure is
the largest of its table.

usage: same_trend.py [--charset=NAME] TEXT JSON CSV HTML
Area names are compared as the page shows them; the text's bytes are read
in the charset the run was given (--charset, Latin-1 by default), as
same_figures.py reads them. Exits 0 when all agree, 1 with the differences.
"""

import csv
import io
import json
import re
import sys
from decimal import Decimal

import html_report
import same_figures

TITLE = re.compile(r"^ \* Tarnwick v(\S+) EchoMail Flow Trend \*$")
OWN_TITLE = re.compile(r"^ \* (.+) \*$")
FEWER = re.compile(r"^   \(The history holds (\d+) periods?; (\d+) were asked for\.\)$")
AREA_FIELDS = ["bytes_in", "bytes_in_change", "bytes_out", "bytes_out_change", "msgs_in",
               "msgs_in_change", "msgs_out", "msgs_out_change"]
NODE_FIELDS = ["bytes_cost", "bytes_cost_change", "msgs_cost", "msgs_cost_change", "bill",
               "bill_change"]
PERIOD_FIELDS = ["bytes_in", "msgs_in", "bill"]

JSON_TOP = ["version", "periods_asked", "periods", "areas", "nodes"]
JSON_OBJECTS = [
    JSON_TOP, JSON_TOP[:1] + ["title"] + JSON_TOP[1:],
    ["label", "total_bytes_in", "total_msgs_in", "bill"],
    ["amount", "amount_minor", "decimals"],
    ["name", "periods"],
    ["bytes_in", "bytes_out", "msgs_in", "msgs_out", "change"],
    ["bytes_in", "bytes_out", "msgs_in", "msgs_out"],
    ["address", "periods"],
    ["bytes_cost_percent", "msgs_cost_percent", "bill", "change"],
    ["amount", "amount_minor"],
    ["bytes_cost_percent", "msgs_cost_percent", "bill"],
]
CSV_HEADER = ["record", "period", "area", "node", "bytes_in", "msgs_in", "bytes_out", "msgs_out",
              "bytes_cost_percent", "msgs_cost_percent", "amount", "bytes_in_change",
              "msgs_in_change", "bytes_out_change", "msgs_out_change",
              "bytes_cost_percent_change", "msgs_cost_percent_change", "amount_change"]
CSV_FILLED = {
    "title": {"period"},
    "period": {"period", "bytes_in", "msgs_in", "amount"},
    "area": {"period", "area", "bytes_in", "msgs_in", "bytes_out", "msgs_out",
             "bytes_in_change", "msgs_in_change", "bytes_out_change", "msgs_out_change"},
    "node": {"period", "node", "bytes_cost_percent", "msgs_cost_percent", "amount",
             "bytes_cost_percent_change", "msgs_cost_percent_change", "amount_change"},
}
# The fields that may be empty: no bill, no change.
CSV_MAY_BE_EMPTY = {
    "period": {"amount"},
    "area": {"bytes_in_change", "msgs_in_change", "bytes_out_change", "msgs_out_change"},
    "node": {"amount", "bytes_cost_percent_change", "msgs_cost_percent_change", "amount_change"},
}


class Unreadable(Exception):
    """A trend that does not have the shape of its form."""


class Trend:
    """The figures of one form, in one neutral shape: every figure a
    Decimal, or None where the form shows none."""

    def __init__(self):
        self.version = None
        self.title = None
        self.fewer = None  # (held, asked) when the form says fewer were held than asked
        self.periods = []  # [(label, {bytes_in, msgs_in, bill})]
        self.areas = []  # [(name, [None or {AREA_FIELDS}])]
        self.nodes = []  # [(address, [None or {NODE_FIELDS}])]

    def shape(self):
        return (self.version, self.title, self.periods, self.areas, self.nodes)


def figure(text):
    """A figure as a comparable Decimal: "+1 200" and "1200" alike; none for "-" or ""."""
    if text in ("-", "", None):
        return None
    return Decimal(text.replace("\u2009", "").removeprefix("+"))


def point(fields, values):
    figures = [figure(v) for v in values]
    return None if all(f is None for f in figures) else dict(zip(fields, figures))


def read_text(path, charset):
    lines = same_figures.read_lines(path, charset)
    trend = Trend()
    at = 0

    def take(what):
        nonlocal at
        if at >= len(lines):
            raise Unreadable(f"{path}: the end where {what} belongs")
        at += 1
        return lines[at - 1]

    def expect(line, wanted):
        if line != wanted:
            raise Unreadable(f"{path}:{at}: {line!r} where {wanted!r} belongs")

    def table(fields):
        """The rows under a heading and its rule, each cut by the rule's columns."""
        heading, rule = take("a heading"), take("a rule")
        spans = [m.span() for m in re.finditer(r"-+", rule)]
        if [heading[a:b].strip() for a, b in spans][0] != "Period" or len(spans) != len(fields) + 1:
            raise Unreadable(f"{path}:{at}: the heading {heading!r}")
        rows = []
        while at < len(lines) and lines[at] != "":
            row = take("a row")
            if len(row) > spans[-1][1] or any(row[b:b + 1] not in ("", " ") for _, b in spans):
                raise Unreadable(f"{path}:{at}: a row off the columns: {row!r}")
            if max(len(row), len(rule)) > 80:
                raise Unreadable(f"{path}:{at}: a line wider than 80 columns")
            cells = [row[a:b].strip() for a, b in spans]
            rows.append((row[spans[0][0]:spans[0][1]].rstrip(), cells[1:]))
        return rows

    expect(take("a blank line"), "")
    trend.version = TITLE.match(take("the title")).group(1)
    if lines[at] != "":
        trend.title = OWN_TITLE.match(take("the title")).group(1)
    expect(take("a blank line"), "")
    expect(take("PERIODS:"), "PERIODS:")
    expect(take("a blank line"), "")
    for label, cells in table(PERIOD_FIELDS[:2] + ["bill"] * (0 if "Bill" not in lines[at] else 1)):
        trend.periods.append((label, point(PERIOD_FIELDS, cells + [None] * (3 - len(cells)))))
    if lines[at + 1:at + 2] and FEWER.match(lines[at + 1]):
        at += 1
        trend.fewer = tuple(map(int, FEWER.match(take("the note")).groups()))
    while at < len(lines) - 1:
        expect(take("a blank line"), "")
        heading = take("an area or a node")
        expect(take("a blank line"), "")
        billed = "Bill" in lines[at]
        if heading.startswith("Area "):
            rows = table(AREA_FIELDS)
            trend.areas.append((heading[5:], [point(AREA_FIELDS, cells) for _, cells in rows]))
        elif heading.startswith("Node "):
            rows = table(NODE_FIELDS[:6 if billed else 4])
            trend.nodes.append((heading[5:], [point(NODE_FIELDS, cells + [None] * (6 - len(cells)))
                                              for _, cells in rows]))
        else:
            raise Unreadable(f"{path}:{at}: {heading!r}")
        if [label for label, _ in rows] != [label for label, _ in trend.periods]:
            raise Unreadable(f"{path}: {heading} has rows {[l for l, _ in rows]}")
    expect(lines[-1], "")
    return trend


def keyed(path):
    def check(pairs):
        names = [name for name, _ in pairs]
        if names not in JSON_OBJECTS:
            raise Unreadable(f"{path}: an object with keys {names}")
        return dict(pairs)
    return check


class Number(str):
    """A JSON number as written."""


def number(path, value, nullable=False):
    if value is None and nullable:
        return None
    if not isinstance(value, Number):
        raise Unreadable(f"{path}: {value!r} is not a number")
    return Decimal(value)


def amount(path, value, decimals=None):
    """An amount string, checked against its minor units."""
    if value is None:
        return None
    if type(value["amount"]) is not str:
        raise Unreadable(f"{path}: amount {value['amount']!r} is not a string")
    whole, _, rest = value["amount"].partition(".")
    if decimals is not None and len(rest) != decimals:
        raise Unreadable(f"{path}: amount {value['amount']} without {decimals} decimals")
    if int(whole + rest) != int(number(path, value["amount_minor"])):
        raise Unreadable(f"{path}: amount {value['amount']} is not {value['amount_minor']} units")
    return Decimal(value["amount"])


def read_json(path):
    with open(path, encoding="utf-8") as f:
        raw = f.read()
    document = json.loads(raw, parse_float=Number, parse_int=Number, object_pairs_hook=keyed(path))
    trend = Trend()
    trend.version, trend.title = document["version"], document.get("title")
    asked = int(number(path, document["periods_asked"]))
    decimals = []
    for period in document["periods"]:
        bill = period["bill"]
        decimals.append(None if bill is None else int(number(path, bill["decimals"])))
        trend.periods.append((period["label"], {
            "bytes_in": number(path, period["total_bytes_in"]),
            "msgs_in": number(path, period["total_msgs_in"]),
            "bill": amount(path, bill, decimals[-1])}))
    if len(trend.periods) < asked:
        trend.fewer = (len(trend.periods), asked)
    for area in document["areas"]:
        points = []
        for entry in area["periods"]:
            if entry is None:
                points.append(None)
                continue
            change = entry["change"] or {}
            points.append({**{k: number(path, entry[k.removesuffix("_change")]) for k in AREA_FIELDS
                              if not k.endswith("_change")},
                           **{k: number(path, change.get(k.removesuffix("_change")), True)
                              for k in AREA_FIELDS if k.endswith("_change")}})
        trend.areas.append((area["name"], points))
    for node in document["nodes"]:
        points = []
        for p, entry in enumerate(node["periods"]):
            if entry is None:
                points.append(None)
                continue
            change = entry["change"] or {}
            bill_change = change.get("bill")
            if bill_change is not None and type(bill_change) is not str:
                raise Unreadable(f"{path}: a bill's change {bill_change!r} is not a string")
            points.append({
                "bytes_cost": number(path, entry["bytes_cost_percent"]),
                "msgs_cost": number(path, entry["msgs_cost_percent"]),
                "bill": amount(path, entry["bill"], decimals[p]),
                "bytes_cost_change": number(path, change.get("bytes_cost_percent"), True),
                "msgs_cost_change": number(path, change.get("msgs_cost_percent"), True),
                "bill_change": None if bill_change is None else Decimal(bill_change)})
        trend.nodes.append((node["address"], points))
    for _, points in trend.areas + trend.nodes:
        if len(points) != len(trend.periods):
            raise Unreadable(f"{path}: {len(points)} entries for {len(trend.periods)} periods")
    return trend


def read_csv(path):
    trend = Trend()
    labels, areas, nodes = [], {}, {}
    for line, record in same_figures.csv_records(path, CSV_HEADER, CSV_FILLED, CSV_MAY_BE_EMPTY):
        kind = record["record"]
        if kind == "title":
            trend.title = same_figures.csv_name(record["period"])
            continue
        label = same_figures.csv_name(record["period"])
        if kind == "period":
            labels.append(label)
            trend.periods.append((label, {"bytes_in": figure(record["bytes_in"]),
                                          "msgs_in": figure(record["msgs_in"]),
                                          "bill": figure(record["amount"])}))
            continue
        if label not in labels:
            raise Unreadable(f"{path}:{line}: period {label!r} has no period row before")
        p = labels.index(label)
        if kind == "area":
            values = {k: figure(record[k]) for k in AREA_FIELDS}
            areas.setdefault(same_figures.csv_name(record["area"]), {})[p] = values
        else:
            values = {"bytes_cost": figure(record["bytes_cost_percent"]),
                      "msgs_cost": figure(record["msgs_cost_percent"]),
                      "bill": figure(record["amount"]),
                      "bytes_cost_change": figure(record["bytes_cost_percent_change"]),
                      "msgs_cost_change": figure(record["msgs_cost_percent_change"]),
                      "bill_change": figure(record["amount_change"])}
            nodes.setdefault(record["node"], {})[p] = values
    periods = range(len(labels))
    trend.areas = [(name, [by.get(p) for p in periods]) for name, by in areas.items()]
    trend.nodes = [(address, [by.get(p) for p in periods]) for address, by in nodes.items()]
    return trend


def read_html(path):
    with open(path, "rb") as f:
        raw = f.read()
    builder = html_report.TreeBuilder()
    builder.feed(raw.decode("utf-8"))
    builder.close()
    if builder.open != [builder.root]:
        raise Unreadable(f"{path}: <{builder.open[-1].tag}> is never closed")
    page = builder.root
    trend = Trend()
    generator = [m for m in page.all("meta") if m.attrs.get("name") == "generator"]
    trend.version = generator[0].attrs["content"].removeprefix("Tarnwick ")
    own = list(page.one("h1").all("span", "report-title"))
    trend.title = own[0].text() if own else None
    header = page.one("header")
    for label, cells in rows_of(header.one("table")):
        trend.periods.append((label, point(PERIOD_FIELDS, cells + [None] * (3 - len(cells)))))
    for note in header.all("p", "note"):
        found = re.match(r"^The history holds (\d+) periods?; (\d+) were asked for\.$", note.text())
        if found:
            trend.fewer = tuple(map(int, found.groups()))
    for section in page.all("section", "trend-node"):
        rows = rows_of(section.one("table"))
        points = [point(NODE_FIELDS, cells + [None] * (6 - len(cells))) for _, cells in rows]
        check_chart(path, section, points, ("bytes_cost", "msgs_cost"), "%")
        trend.nodes.append((section.one("h3").text(), points))
    for section in page.all("section", "area"):
        name = section.one("span", "name").text()
        if section.attrs.get("data-area") != name:
            raise Unreadable(f"{path}: area {name!r} with data-area "
                             f"{section.attrs.get('data-area')!r}")
        points = [point(AREA_FIELDS, cells) for _, cells in rows_of(section.one("table"))]
        check_chart(path, section, points, ("bytes_in", "bytes_out"), " bytes")
        trend.areas.append((name, points))
    return trend


def rows_of(table):
    rows = []
    for row in table.one("tbody").all("tr"):
        cells = [cell.text() for cell in row.all("td")]
        for cell in cells:
            html_report.ungrouped(cell)  # grouped by three with thin spaces
        rows.append((row.one("th").text(), cells))
    return rows


def check_chart(path, section, points, fields, unit):
    """One chart, with a title and a description, labelled over its top
    with the largest figure of its table."""
    svg = section.one("svg")
    if not svg.one("title").text() or not svg.one("desc").text():
        raise Unreadable(f"{path}: a chart without a title or a description")
    texts = [t.text() for t in svg.all("text")]
    largest = max([p[f] for p in points if p for f in fields], default=Decimal(0))
    labels = [t for t in texts if t.endswith(unit)]
    if len(labels) != 1 or figure(labels[0].removesuffix(unit)) != largest:
        raise Unreadable(f"{path}: a chart labelled {labels}, its table's largest is {largest}")


def change_problems(trend, form):
    """The changes that are not the figure less the period before's."""
    problems = []

    def check(what, points, pairs):
        for p, now in enumerate(points):
            if now is None:
                continue
            before = points[p - 1] if p > 0 else None
            for value, change in pairs:
                if now[value] is None:
                    want = None
                else:
                    had = before is not None and before[value] is not None
                    want = now[value] - before[value] if had else None
                if now[change] != want:
                    problems.append(f"{form}: {what} in {trend.periods[p][0]}: {change} is "
                                    f"{now[change]}, not {want}")

    for name, points in trend.areas:
        check(f"area {name}", points, [(k.removesuffix("_change"), k) for k in AREA_FIELDS
                                       if k.endswith("_change")])
    for address, points in trend.nodes:
        check(f"node {address}", points, [("bytes_cost", "bytes_cost_change"),
                                          ("msgs_cost", "msgs_cost_change"),
                                          ("bill", "bill_change")])
    return problems


def order_problems(trend, charset):
    """Areas by their bytes, ASCII case folded; nodes by address. The other
    forms, which must name them alike, are in the same order."""
    def fold(name):
        raw = name.encode(same_figures.CODECS[charset][0], "surrogateescape")
        return bytes(c - 32 if ord("a") <= c <= ord("z") else c for c in raw)

    def address(text):
        found = re.match(r"^(\d+):(\d+)/(\d+)(?:\.(\d+))?$", text)
        return tuple(int(part or 0) for part in found.groups())

    problems = []
    names = [fold(name) for name, _ in trend.areas]
    if names != sorted(names):
        problems.append("text: the areas are not by name")
    addresses = [address(a) for a, _ in trend.nodes]
    if addresses != sorted(addresses):
        problems.append(f"text: the nodes are not by address: {[a for a, _ in trend.nodes]}")
    return problems


def differences(text, other, form):
    """Where `other` differs from the text, figure by figure."""
    problems = []
    for part in ("version", "title"):
        if getattr(text, part) != getattr(other, part):
            problems.append(f"{form}: {part} {getattr(other, part)!r}, "
                            f"text {getattr(text, part)!r}")
    if form != "csv" and other.fewer != text.fewer:
        problems.append(f"{form}: fewer periods {other.fewer}, text {text.fewer}")
    labels = [label for label, _ in text.periods]
    if [label for label, _ in other.periods] != labels:
        problems.append(f"{form}: periods {[l for l, _ in other.periods]}, text {labels}")
        return problems
    for (label, mine), (_, theirs) in zip(text.periods, other.periods):
        if mine != theirs:
            problems.append(f"{form}: period {label}: {theirs}, text {mine}")
    for what, mine, theirs in (("area", text.areas, other.areas),
                               ("node", text.nodes, other.nodes)):
        names, their_names = [n for n, _ in mine], [n for n, _ in theirs]
        if their_names != names:
            first = next((i for i, (a, b) in enumerate(zip(names, their_names)) if a != b),
                         min(len(names), len(their_names)))
            problems.append(f"{form}: {len(their_names)} {what}s, text {len(names)}; the first "
                            f"that differs, number {first + 1}: {their_names[first:first + 1]}, "
                            f"text {names[first:first + 1]}")
            continue
        for (name, points), (_, their_points) in zip(mine, theirs):
            for label, point, their_point in zip(labels, points, their_points):
                if point != their_point:
                    problems.append(f"{form}: {what} {name} in {label}: {their_point}, "
                                    f"text {point}")
    return problems


def main(argv):
    charset = "latin1"
    if len(argv) > 1 and argv[1].startswith("--charset="):
        charset = argv.pop(1)[len("--charset="):]
    if len(argv) != 5 or charset not in same_figures.CODECS:
        print(__doc__.split("\n\n")[1], file=sys.stderr)
        return 2
    problems = []
    try:
        forms = {"text": read_text(argv[1], charset), "json": read_json(argv[2]),
                 "csv": read_csv(argv[3]), "html": read_html(argv[4])}
        for form, trend in forms.items():
            problems += change_problems(trend, form)
        text = forms["text"]
        problems += order_problems(text, charset)
        forms["csv"].version = text.version  # the table does not say
        problems += differences(text, forms["json"], "json")
        problems += differences(text, forms["csv"], "csv")
        # The page shows a character HTML forbids as U+FFFD.
        text.areas = [(html_report.shown_name(name), points) for name, points in text.areas]
        problems += differences(text, forms["html"], "html")
    except (Unreadable, same_figures.Unreadable, html_report.Unreadable, csv.Error,
            json.JSONDecodeError, KeyError, TypeError, ValueError, AttributeError,
            IndexError) as error:
        problems = [f"unreadable trend: {error}"]
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
