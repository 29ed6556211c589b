#!/usr/bin/env python3
"""Reads the text, JSON, CSV and HTML reports of one Tarnwick run and fails
unless all of them give the same figures, each read by its own parser: the
text report line by line, the JSON document by Python's json module, the CSV
table by its csv module and the HTML page by its html.parser (html_report.py).

usage: same_figures.py [--charset=NAME] TEXT_REPORT JSON_REPORT CSV_REPORT [HTML_REPORT]

The report's own title (--title) must be the same in each form, read as
UTF-8 in all of them. A bill (--bill) is compared too, and must add up: the payers' amounts to
the bill's amount exactly, in each form. NODE TOTALS' bytes_out and
msgs_out, which the text report does not print, must be the same in the JSON
and CSV forms and, where every area that sent anything has a node table, the
sums of the node rows.

Every figure is compared as a decimal (05.32 in the text report is 5.32 in
the others). Area names are bytes in the text report: they are read in the
charset the run was given (--charset, Latin-1 by default) by Python's own
codec, and must be the characters of the JSON report's names and of the CSV
report, which is read as UTF-8; the apostrophe the CSV report puts before a
name that a spreadsheet would run as a formula is taken off. The HTML page
shows names as characters, html_report.shown_name says how. A CR
before a line end is ignored, so reports written as text on a system with
CR LF line ends read the same.
Exits 0 when the three agree, 1 with a list of the differences otherwise.
"""

import codecs
import csv
import io
import json
import re
import sys
from decimal import Decimal

import html_report

NO_NODE_TABLE = "   (No outbound traffic for specified nodes.)"
TITLE = re.compile(r"^ \* Tarnwick v(\S+) EchoMail Flow Report \*$")
OWN_TITLE = re.compile(r"^ \* (.+) \*$")
SHARE_LINE = re.compile(
    r"^(  BYTES IN |   MSGS IN ): +(\d+) \((--\.--|\d+\.\d\d)% of total (bytes|msgs) in\)$")
OUT_LINE = re.compile(r"^(  BYTES OUT|   MSGS OUT): +(\d+)$")
PERCENT = r"(\d+\.\d\d)%"
NODE_ROW = re.compile(rf"^   (\S+) +(\d+) +(\d+) +{PERCENT} +{PERCENT} +{PERCENT} +{PERCENT}$")
NODE_TOTAL_ROW = re.compile(rf"^   (\S+) +{PERCENT} +{PERCENT}$")
BILL_HEADING = ["", "BILL:", ""]
# The Amount column is as wide as the widest amount, at least 10.
BILL_TABLE_HEADING = re.compile(r"^   Node              % Bill( *)Amount$")
BILL_RULE = re.compile(r"^   ---------------- ------- (-{10,})$")
BILL_ROW = re.compile(r"^   (\S+) +(\d+\.\d\d)% +(\d+(?:\.\d+)?)$")
BILL_TOTAL = re.compile(r"^   TOTAL +(\d+(?:\.\d+)?)$")
NO_PAYER = "   (No node to bill.)"
BILL_SPLIT = re.compile(r"^   Split by (%Bytes|% Msgs); excluded: (none|\S+(?: \S+)*)$")

JSON_KEYS = ["version", "stat_files", "total_bytes_in", "total_msgs_in", "areas", "node_totals"]
JSON_BILLED_KEYS = JSON_KEYS + ["bill"]
JSON_TITLED_KEYS = JSON_KEYS[:1] + ["title"] + JSON_KEYS[1:]
JSON_TITLED_BILLED_KEYS = JSON_TITLED_KEYS + ["bill"]
JSON_STAT_FILE_KEYS = ["name", "opened", "read_whole"]
JSON_STAT_FILE_CUT_KEYS = JSON_STAT_FILE_KEYS + ["stopped_at"]
JSON_STAT_FILE_DAMAGED_KEYS = JSON_STAT_FILE_CUT_KEYS + ["problem"]
JSON_AREA_KEYS = ["name", "passthru", "bytes_in", "bytes_out", "msgs_in", "msgs_out",
                  "bytes_in_percent", "msgs_in_percent", "nodes"]
JSON_NODE_KEYS = ["address", "bytes_out", "msgs_out", "bytes_percent", "msgs_percent",
                  "bytes_cost_percent", "msgs_cost_percent"]
JSON_NODE_TOTAL_KEYS = ["address", "bytes_out", "msgs_out", "bytes_cost_percent",
                        "msgs_cost_percent"]
JSON_BILL_KEYS = ["amount", "amount_minor", "decimals", "by", "excluded", "payers"]
JSON_PAYER_KEYS = ["address", "percent", "amount", "amount_minor"]
# With --history, where the history holds the period before: its label
# before the areas, and each area's and NODE TOTALS row's change since it.
JSON_REPORTS = [JSON_KEYS, JSON_BILLED_KEYS, JSON_TITLED_KEYS, JSON_TITLED_BILLED_KEYS]
JSON_COMPARED_REPORTS = [keys[:keys.index("areas")] + ["previous_period"] +
                         keys[keys.index("areas"):] for keys in JSON_REPORTS]
JSON_COMPARED_AREA_KEYS = JSON_AREA_KEYS[:-1] + ["change"] + JSON_AREA_KEYS[-1:]
JSON_COMPARED_NODE_TOTAL_KEYS = JSON_NODE_TOTAL_KEYS + ["change"]
JSON_AREA_CHANGE_KEYS = ["bytes_in", "bytes_out", "msgs_in", "msgs_out"]
JSON_SHARE_CHANGE_KEYS = ["bytes_cost_percent", "msgs_cost_percent"]
JSON_OBJECTS = JSON_REPORTS + JSON_COMPARED_REPORTS + [
    JSON_STAT_FILE_KEYS, JSON_STAT_FILE_CUT_KEYS, JSON_STAT_FILE_DAMAGED_KEYS,
    JSON_AREA_KEYS, JSON_COMPARED_AREA_KEYS, JSON_NODE_KEYS, JSON_NODE_TOTAL_KEYS,
    JSON_COMPARED_NODE_TOTAL_KEYS, JSON_AREA_CHANGE_KEYS, JSON_SHARE_CHANGE_KEYS,
    JSON_BILL_KEYS, JSON_PAYER_KEYS]
CSV_HEADER = ["record", "area", "passthru", "node", "bytes_in", "msgs_in", "bytes_out",
              "msgs_out", "bytes_percent", "msgs_percent", "bytes_cost_percent",
              "msgs_cost_percent", "amount"]
# The fields each CSV record fills; the others must be empty.
CSV_FILLED = {
    "title": {"area"},
    "total": {"bytes_in", "msgs_in"},
    "area": {"area", "passthru", "bytes_in", "msgs_in", "bytes_out", "msgs_out",
             "bytes_percent", "msgs_percent"},
    "node": {"area", "node", "bytes_out", "msgs_out", "bytes_percent", "msgs_percent",
             "bytes_cost_percent", "msgs_cost_percent"},
    "node_total": {"node", "bytes_out", "msgs_out", "bytes_cost_percent", "msgs_cost_percent"},
    "bill": {"node", "bytes_percent", "msgs_percent", "amount"},
    "bill_excluded": {"node"},
    "bill_total": {"amount"},
}
# The figures that may be empty, and are exactly where the text shows --.--;
# a bill row fills the percent of the weight that split the bill.
CSV_MAY_BE_EMPTY = {"area": {"bytes_percent", "msgs_percent"},
                    "bill": {"bytes_percent", "msgs_percent"}}


class Unreadable(Exception):
    """A report that does not have the shape of its format."""


def number(text):
    """A figure as a comparable decimal string: 05.32 and 5.32 are both 5.32."""
    return None if text is None else str(Decimal(text))


class Report:
    """The figures of one report, in one neutral shape."""

    def __init__(self):
        self.version = None
        self.title = None  # --title, when given
        self.totals = None  # (bytes_in, msgs_in), when the form states them
        self.areas = []  # dicts: name, passthru, counters, shares, nodes
        self.node_totals = []  # (address, bytes_cost, msgs_cost)
        self.node_sent = None  # {address: (bytes_out, msgs_out)}, when the form states them
        self.bill = None  # dict: amount, by, excluded, payers [(address, percent, amount)]
        self.shown_name = None  # how the form shows a name read from the text report


def latin1_byte(error):
    """Reads a byte that is not part of well-formed UTF-8 as Latin-1, as --charset=utf-8 does."""
    return error.object[error.start:error.start + 1].decode("latin-1"), error.start + 1


codecs.register_error("latin1_byte", latin1_byte)
CODECS = {"latin1": ("latin-1", "strict"), "cp437": ("cp437", "strict"),
          "cp850": ("cp850", "strict"), "cp866": ("cp866", "strict"),
          "koi8-r": ("koi8_r", "strict"), "utf-8": ("utf-8", "latin1_byte")}


def read_lines(path, charset="latin1"):
    with open(path, "rb") as f:
        text = f.read().decode(*CODECS[charset])
    return [line[:-1] if line.endswith("\r") else line for line in text.split("\n")]


def read_text(path, charset):
    lines = read_lines(path, charset)
    report = Report()
    at = 0

    def expect(condition, what):
        if not condition:
            found = lines[at] if at < len(lines) else "the end"
            raise Unreadable(f"{path}:{at + 1}: {what}: {found!r}")

    def take(pattern, what):
        nonlocal at
        expect(at < len(lines), what)
        found = pattern.match(lines[at])
        expect(found, what)
        at += 1
        return found

    expect(lines[0] == "", "a blank line before the title")
    at = 1
    report.version = take(TITLE, "the title").group(1)
    if lines[at:at + 1] != [""]:
        # Bytes of the command line, which the other forms read as UTF-8.
        title = take(OWN_TITLE, "the report's own title").group(1)
        report.title = title.encode(CODECS[charset][0], "surrogateescape").decode(
            "utf-8", "latin1_byte") if charset != "utf-8" else title
    # Each section begins with a blank line and its Area line.
    while lines[at:at + 1] == [""] and lines[at + 1:at + 2] and lines[at + 1].startswith("Area "):
        at += 1
        area = {"text_name": lines[at][len("Area "):], "nodes": []}
        at += 1
        bytes_in = take(SHARE_LINE, "BYTES IN")
        bytes_out = take(OUT_LINE, "BYTES OUT")
        msgs_in = take(SHARE_LINE, "MSGS IN")
        msgs_out = take(OUT_LINE, "MSGS OUT")
        area["bytes_in"], area["bytes_in_percent"] = bytes_in.group(2), bytes_in.group(3)
        area["msgs_in"], area["msgs_in_percent"] = msgs_in.group(2), msgs_in.group(3)
        area["bytes_out"], area["msgs_out"] = bytes_out.group(2), msgs_out.group(2)
        for key in ("bytes_in_percent", "msgs_in_percent"):
            area[key] = None if area[key] == "--.--" else area[key]
        expect(lines[at] == "", "a blank line after MSGS OUT")
        at += 1
        if lines[at] == NO_NODE_TABLE:
            at += 1
        else:
            expect(lines[at].startswith("   Node            Byte Out"), "the node table heading")
            at += 2
            while at < len(lines) and NODE_ROW.match(lines[at]):
                row = NODE_ROW.match(lines[at])
                area["nodes"].append(row.groups())
                at += 1
        report.areas.append(area)
    expect(lines[at:at + 5] == ["", "NODE TOTALS:", "", "   Node             %Bytes % Msgs",
                                "   ---------------- ------ ------"], "the NODE TOTALS heading")
    at += 5
    while at < len(lines) and lines[at] != "":
        report.node_totals.append(take(NODE_TOTAL_ROW, "a NODE TOTALS row").groups())
    if lines[at:at + 3] == BILL_HEADING:
        at += 3
        bill = {"payers": [], "amount": None}
        if lines[at] == NO_PAYER:
            at += 1
        else:
            spaces = take(BILL_TABLE_HEADING, "the BILL heading").group(1)
            rule = lines[at]
            width = len(take(BILL_RULE, "the rule under the BILL heading").group(1))
            expect(len(spaces) + len("Amount") == width + 1, "the Amount heading over its column")
            while BILL_ROW.match(lines[at]):
                expect(len(lines[at]) == len(rule), "a BILL row as wide as the table")
                bill["payers"].append(take(BILL_ROW, "a BILL row").groups())
            expect(lines[at] == rule, "the line above the BILL total")
            at += 1
            expect(len(lines[at]) == len(rule), "the BILL total as wide as the table")
            bill["amount"] = take(BILL_TOTAL, "the BILL total").group(1)
        expect(lines[at] == "", "a blank line before the split")
        at += 1
        split = take(BILL_SPLIT, "how the bill was split")
        bill["by"] = "bytes" if split.group(1) == "%Bytes" else "msgs"
        bill["excluded"] = [] if split.group(2) == "none" else split.group(2).split(" ")
        report.bill = bill
    expect(at == len(lines) - 1 and lines[at] == "", "the end after NODE TOTALS")
    return report


def keyed(keys, where):
    """An object_pairs_hook check: the keys of each object, in their order."""
    def check(pairs):
        names = [name for name, _ in pairs]
        for expected in keys:
            if names == expected:
                return dict(pairs)
        raise Unreadable(f"{where}: an object with keys {names}")
    return check


def reject_constant(name):
    raise Unreadable(f"not JSON: {name}")


class JsonNumber(str):
    """A JSON number as written, so a figure written as a string is told apart."""


def check_numbers(path, values, nullable=()):
    for key, value in values.items():
        if not isinstance(value, JsonNumber) and not (key in nullable and value is None):
            raise Unreadable(f"{path}: {key} is {value!r}, not a number")


def read_json(path):
    with open(path, "rb") as f:
        raw = f.read()
    try:
        document = json.loads(raw.decode("utf-8"), parse_float=JsonNumber, parse_int=JsonNumber,
                              parse_constant=reject_constant,
                              object_pairs_hook=keyed(JSON_OBJECTS, path))
    except (UnicodeDecodeError, json.JSONDecodeError) as error:
        raise Unreadable(f"{path}: {error}") from error
    if not (raw.endswith(b"}\n") or raw.endswith(b"}\r\n")):
        raise Unreadable(f"{path}: does not end in one line end after the JSON")
    report = Report()
    report.version = document["version"]
    report.title = document.get("title")
    report.totals = (document["total_bytes_in"], document["total_msgs_in"])
    check_numbers(path, {k: document[k] for k in ("total_bytes_in", "total_msgs_in")})
    for area in document["areas"]:
        if not isinstance(area["passthru"], bool) or not isinstance(area["name"], str):
            raise Unreadable(f"{path}: area {area['name']!r}, passthru {area['passthru']!r}")
        check_numbers(path, {k: area[k] for k in JSON_AREA_KEYS[2:8]},
                      nullable=("bytes_in_percent", "msgs_in_percent"))
        for node in area["nodes"]:
            check_numbers(path, {k: node[k] for k in JSON_NODE_KEYS[1:]})
        report.areas.append(dict(area, nodes=[
            (n["address"], n["bytes_out"], n["msgs_out"], n["bytes_percent"], n["msgs_percent"],
             n["bytes_cost_percent"], n["msgs_cost_percent"]) for n in area["nodes"]]))
    report.node_totals = [(t["address"], t["bytes_cost_percent"], t["msgs_cost_percent"])
                          for t in document["node_totals"]]
    for total in document["node_totals"]:
        check_numbers(path, {k: total[k] for k in JSON_NODE_TOTAL_KEYS[1:]})
    report.node_sent = {t["address"]: (t["bytes_out"], t["msgs_out"])
                        for t in document["node_totals"]}
    if "bill" in document:
        report.bill = read_json_bill(path, document["bill"])
    for file in document["stat_files"]:
        if not isinstance(file["opened"], bool) or not isinstance(file["name"], str):
            raise Unreadable(f"{path}: stat file {file!r}")
        # "stopped_at" (a byte offset) stands exactly where the file was not read whole.
        if not isinstance(file["read_whole"], bool) or \
                ("stopped_at" in file) == file["read_whole"] or \
                (file["read_whole"] and not file["opened"]):
            raise Unreadable(f"{path}: stat file {file!r}")
        if "stopped_at" in file:
            check_numbers(path, {"stopped_at": file["stopped_at"]})
        # "problem" says what stopped the reading of a file that was opened.
        if ("problem" in file) != (file["opened"] and not file["read_whole"]) or \
                not isinstance(file.get("problem", ""), str):
            raise Unreadable(f"{path}: stat file {file!r}")
    return report


def csv_name(cell):
    """An area name as the CSV report writes it, without the apostrophe that
    keeps a spreadsheet from running it as a formula."""
    if cell[:1] == "'" and cell[1:2] in ("=", "+", "-", "@", "\t", "\r"):
        return cell[1:]
    return cell


def amount_units(path, amount, decimals):
    """The integer units of an amount written with `decimals` decimals."""
    whole, _, rest = amount.partition(".")
    if len(rest) != int(decimals) or (rest == "") != ("." not in amount):
        raise Unreadable(f"{path}: amount {amount} is not written with {decimals} decimals")
    return int(whole + rest)


def check_strings(path, values):
    """Amounts are strings, which keep their decimals through a JSON reader."""
    for key, value in values.items():
        if type(value) is not str:  # a JsonNumber is a str too
            raise Unreadable(f"{path}: {key} is {value!r}, not a string")


def read_json_bill(path, bill):
    check_numbers(path, {k: bill[k] for k in ("amount_minor", "decimals")})
    check_strings(path, {"amount": bill["amount"]})
    if bill["by"] not in ("bytes", "msgs"):
        raise Unreadable(f"{path}: bill by {bill['by']!r}")
    if amount_units(path, bill["amount"], bill["decimals"]) != int(bill["amount_minor"]):
        raise Unreadable(f"{path}: bill amount {bill['amount']} is not {bill['amount_minor']} units")
    for payer in bill["payers"]:
        check_numbers(path, {k: payer[k] for k in ("percent", "amount_minor")})
        check_strings(path, {"amount": payer["amount"]})
        if amount_units(path, payer["amount"], bill["decimals"]) != int(payer["amount_minor"]):
            raise Unreadable(f"{path}: payer amount {payer['amount']} is not "
                             f"{payer['amount_minor']} units")
    return {"amount": bill["amount"], "by": bill["by"], "excluded": bill["excluded"],
            "payers": [(p["address"], p["percent"], p["amount"]) for p in bill["payers"]]}


def csv_records(path, header, filled_fields, may_be_empty):
    """The rows of a CSV table after its header, each as (line, {field:
    value}), checked: the header, the number of fields, the record type
    (the first field) and that each record fills its own fields only, those
    of `may_be_empty` where it has a figure."""
    with open(path, "rb") as f:
        raw = f.read()
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as error:
        raise Unreadable(f"{path}: {error}") from error
    records = list(csv.reader(io.StringIO(text, newline=""), strict=True))
    if not records or records[0] != header:
        raise Unreadable(f"{path}: the header row is {records[:1]}")
    for line, values in enumerate(records[1:], start=2):
        if len(values) != len(header):
            raise Unreadable(f"{path}:{line}: {len(values)} fields")
        record = dict(zip(header, values))
        kind = record["record"]
        if kind not in filled_fields:
            raise Unreadable(f"{path}:{line}: record type {kind!r}")
        for field, value in record.items():
            if field == "record":
                continue
            filled = field in filled_fields[kind]
            optional = field in may_be_empty.get(kind, set())
            if filled != (value != "") and not (optional and value == ""):
                raise Unreadable(f"{path}:{line}: field {field} of a {kind} record is {value!r}")
        yield line, record


def read_csv(path):
    report = Report()
    report.node_sent = {}
    area = None
    for line, record in csv_records(path, CSV_HEADER, CSV_FILLED, CSV_MAY_BE_EMPTY):
        kind = record["record"]
        value = {k: (v if v != "" else None) for k, v in record.items()}
        if kind == "title":
            if line != 2:
                raise Unreadable(f"{path}:{line}: a title row that does not follow the header")
            report.title = csv_name(value["area"])
        elif kind == "total":
            if report.totals is not None or report.areas or report.node_totals:
                raise Unreadable(f"{path}:{line}: a total row that is not the first")
            report.totals = (value["bytes_in"], value["msgs_in"])
        elif kind == "area":
            if report.totals is None or report.node_totals:
                raise Unreadable(f"{path}:{line}: an area row out of place")
            if value["passthru"] not in ("0", "1"):
                raise Unreadable(f"{path}:{line}: passthru {value['passthru']!r}")
            area = {"name": csv_name(value["area"]), "passthru": value["passthru"] == "1",
                    "nodes": []}
            for key in ("bytes_in", "msgs_in", "bytes_out", "msgs_out"):
                area[key] = value[key]
            area["bytes_in_percent"] = value["bytes_percent"]
            area["msgs_in_percent"] = value["msgs_percent"]
            report.areas.append(area)
        elif kind == "node":
            if area is None or csv_name(value["area"]) != area["name"] or report.node_totals:
                raise Unreadable(f"{path}:{line}: a node row that does not follow its area's rows")
            area["nodes"].append(tuple(value[k] for k in (
                "node", "bytes_out", "msgs_out", "bytes_percent", "msgs_percent",
                "bytes_cost_percent", "msgs_cost_percent")))
        elif kind == "node_total":
            if report.bill is not None:
                raise Unreadable(f"{path}:{line}: a node_total row after the bill")
            report.node_totals.append(
                (value["node"], value["bytes_cost_percent"], value["msgs_cost_percent"]))
            report.node_sent[value["node"]] = (value["bytes_out"], value["msgs_out"])
        else:
            read_csv_bill_record(path, line, kind, value, report)
    if report.bill is not None and "done" not in report.bill:
        raise Unreadable(f"{path}: a bill without its bill_total row")
    if report.totals is None:
        raise Unreadable(f"{path}: no total row")
    return report


def read_csv_bill_record(path, line, kind, value, report):
    """bill rows, then bill_excluded rows, then the bill_total row ending the table."""
    bill = report.bill = report.bill or {"payers": [], "excluded": [], "by": None}
    if "done" in bill:
        raise Unreadable(f"{path}:{line}: a {kind} row after the bill_total row")
    if kind == "bill":
        if bill["excluded"]:
            raise Unreadable(f"{path}:{line}: a bill row after the bill_excluded rows")
        by = "bytes" if value["bytes_percent"] is not None else "msgs"
        if (value["bytes_percent"] is None) == (value["msgs_percent"] is None) or \
                bill["by"] not in (None, by):
            raise Unreadable(f"{path}:{line}: a bill row needs the percent of its one weight")
        bill["by"] = by
        bill["payers"].append((value["node"], value[by + "_percent"], value["amount"]))
    elif kind == "bill_excluded":
        bill["excluded"].append(value["node"])
    else:
        bill["amount"] = value["amount"]
        bill["done"] = True


def counted_totals(text):
    """The inbound totals the text report implies: the sums over the areas
    that sent something out."""
    sent = [a for a in text.areas if int(a["bytes_out"]) != 0 or int(a["msgs_out"]) != 0]
    return (str(sum(int(a["bytes_in"]) for a in sent)), str(sum(int(a["msgs_in"]) for a in sent)))


def figures(values):
    return tuple(map(number, values))


def row(values):
    """A node row or NODE TOTALS row: the address, then figures."""
    return (values[0],) + figures(values[1:])


def compare(text, other, form):
    """The differences between the text report and the report in `form`."""
    problems = []

    def same(what, expected, actual):
        if expected != actual:
            problems.append(f"{form}: {what}: text {expected!r}, {form} {actual!r}")

    if other.version is not None:  # the CSV table does not say
        same("version", text.version, other.version)
    same("title", text.title, other.title)
    same("inbound totals", figures(counted_totals(text)), figures(other.totals))
    same("number of areas", len(text.areas), len(other.areas))
    shown = other.shown_name or (lambda name: name)
    for t, o in zip(text.areas, other.areas):
        where = f"area {t['text_name']!r}"
        text_name = shown(t["text_name"])
        marked = o["passthru"] and text_name == o["name"] + "->"
        if not (text_name == o["name"] or marked):
            problems.append(f"{form}: {where}: named {o['name']!r} (passthru {o['passthru']})")
        for key in JSON_AREA_KEYS[2:8]:
            same(f"{where} {key}", number(t[key]), number(o[key]))
        same(f"{where} number of node rows", len(t["nodes"]), len(o["nodes"]))
        for tn, on in zip(t["nodes"], o["nodes"]):
            same(f"{where} node row", row(tn), row(on))
    same("number of NODE TOTALS rows", len(text.node_totals), len(other.node_totals))
    for tt, ot in zip(text.node_totals, other.node_totals):
        same("NODE TOTALS row", row(tt), row(ot))
    pivot = sent_by_node(text)
    if pivot is not None:
        for address, sent in other.node_sent.items():
            same(f"what {address} sent", pivot.get(address, ("0", "0")), figures(sent))
    problems += compare_bills(text.bill, other.bill, form)
    return problems


def sent_by_node(text):
    """What each node sent, summed over the node rows; None when an area that
    sent something has no node table, whose nodes' traffic the text does not show."""
    sums = {}
    for area in text.areas:
        if not area["nodes"] and (int(area["bytes_out"]) != 0 or int(area["msgs_out"]) != 0):
            return None
        for node in area["nodes"]:
            bytes_out, msgs_out = sums.get(node[0], (0, 0))
            sums[node[0]] = (bytes_out + int(node[1]), msgs_out + int(node[2]))
    return {address: figures(map(str, sent)) for address, sent in sums.items()}


def compare_bills(text, other, form):
    """The differences between two forms of the bill, and a bill that does not add up."""
    if (text is None) != (other is None):
        return [f"{form}: a bill in only one of the text and {form} reports"]
    if text is None:
        return []
    problems = []

    def same(what, expected, actual):
        if expected != actual:
            problems.append(f"{form}: bill {what}: text {expected!r}, {form} {actual!r}")

    if text["amount"] is not None:  # without payers the text states no total
        same("amount", text["amount"], other["amount"])
    if other["by"] is not None:  # without payers the CSV does not say
        same("weight", text["by"], other["by"])
    same("excluded nodes", text["excluded"], other["excluded"])
    same("payers", [row(p) for p in text["payers"]], [row(p) for p in other["payers"]])
    for bill, name in ((text, "text"), (other, form)):
        if bill["payers"]:
            added = sum(Decimal(p[2]) for p in bill["payers"])
            if added != Decimal(bill["amount"]):
                problems.append(f"{name}: the bill's amounts add up to {added}, "
                                f"not {bill['amount']}")
    return problems


def main(argv):
    charset = "latin1"
    if len(argv) > 1 and argv[1].startswith("--charset="):
        charset = argv.pop(1)[len("--charset="):]
    if len(argv) not in (4, 5) or charset not in CODECS:
        print(__doc__.split("\n\n")[1], file=sys.stderr)
        return 2
    try:
        text = read_text(argv[1], charset)
        problems = compare(text, read_json(argv[2]), "json")
        problems += compare(text, read_csv(argv[3]), "csv")
        if len(argv) == 5:
            problems += compare(text, html_report.read_html(argv[4], Report()), "html")
    except (Unreadable, html_report.Unreadable, csv.Error, KeyError, TypeError, IndexError,
            AttributeError, UnicodeDecodeError) as error:
        problems = [f"unreadable report: {error}"]
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
