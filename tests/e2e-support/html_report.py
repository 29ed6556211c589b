"""Reads Tarnwick's HTML report (--format=html) with Python's html.parser
into the neutral shape of same_figures.py: the figures of its tables, the
names as the page shows them, and the figures its two charts label, which
must be those of its tables.

Counts and amounts of four digits and more before the point are grouped by
three with thin spaces (U+2009), which are taken out to compare them; one
not grouped so is a fault (percentages are not grouped). The area tables'
node rows put the cost columns first: their cells are read by the column
headings.

A name too wide for its label in the area chart is cut short with an
ellipsis, the whole name in the group's SVG <title>.

Names go into the page as characters: each byte 0x80-0xFF read in the
run's charset (--charset, Latin-1 by default), a character that HTML forbids (a control that is not
white space) as U+FFFD. shown_name() makes that of a name read from the text
report, so the two can be compared.
"""

import re
from decimal import Decimal
from html.parser import HTMLParser

FORBIDDEN = re.compile("[\x00-\x08\x0b\x0e-\x1f\x7f-\x9f]")
GENERATOR = re.compile(r"^Tarnwick (\S+)$")
REST_LABEL = re.compile(r"^The other (\d+) areas?$")
THIN_SPACE = "\u2009"
# A change since the period before has a sign before it.
GROUPED = re.compile(r"^[+-]?\d{1,3}(?:\u2009\d{3})*(?:\.\d+)?(?: bytes)?$")
# A node row's figures in the text report's order, by the page's headings.
NODE_COLUMNS = ["Bytes out", "Msgs out", "% Bytes", "% Msgs", "% TBCst", "% TMCst"]


class Unreadable(Exception):
    """A page that does not have the report's shape."""


def shown_name(name):
    return FORBIDDEN.sub("\ufffd", name)


class Element:
    def __init__(self, tag, attrs):
        self.tag = tag
        self.attrs = dict(attrs)
        self.children = []

    def classes(self):
        return (self.attrs.get("class") or "").split()

    def text(self):
        return "".join(c if isinstance(c, str) else c.text() for c in self.children)

    def all(self, tag=None, css_class=None):
        """The elements under this one, in document order."""
        for child in self.children:
            if isinstance(child, Element):
                if (tag is None or child.tag == tag) and \
                        (css_class is None or css_class in child.classes()):
                    yield child
                yield from child.all(tag, css_class)

    def one(self, tag=None, css_class=None):
        found = list(self.all(tag, css_class))
        if len(found) != 1:
            raise Unreadable(f"{len(found)} <{tag} class={css_class}> under <{self.tag}>")
        return found[0]


class TreeBuilder(HTMLParser):
    VOID = {"meta", "link", "br", "img", "input", "hr", "rect"}

    def __init__(self):
        super().__init__()
        self.root = Element("#document", [])
        self.open = [self.root]

    def handle_starttag(self, tag, attrs):
        element = Element(tag, attrs)
        self.open[-1].children.append(element)
        if tag not in self.VOID:
            self.open.append(element)

    def handle_startendtag(self, tag, attrs):
        self.open[-1].children.append(Element(tag, attrs))

    def handle_endtag(self, tag):
        if tag in self.VOID:
            return
        if self.open[-1].tag != tag:
            raise Unreadable(f"</{tag}> closes <{self.open[-1].tag}>")
        self.open.pop()

    def handle_data(self, data):
        self.open[-1].children.append(data)


def ungrouped(text):
    """A figure as the other forms write it: its thin spaces taken out, after
    checking that they group its whole part by three."""
    if text.endswith("%"):
        return text
    if any(c.isdigit() for c in text) and not GROUPED.match(text):
        raise Unreadable(f"the figure {text!r} is not grouped by three with thin spaces")
    return text.replace(THIN_SPACE, "")


def cells(row):
    """A table row's heading and figure cells; a figure cell is class num."""
    heading = row.one("th").text()
    figures = []
    for cell in row.all("td"):
        if "num" not in cell.classes():
            raise Unreadable(f"a figure cell without class num in the row of {heading!r}")
        figures.append(ungrouped(cell.text()).removesuffix("%"))
    return heading, figures


def body_rows(table):
    return [cells(row) for row in table.one("tbody").all("tr")]


def share(text):
    return None if text == "--.--" else text


def read_area(section):
    name = section.one("span", "name").text()
    if section.attrs.get("data-area") != name:
        raise Unreadable(f"area {name!r} has data-area {section.attrs.get('data-area')!r}")
    rows = dict(body_rows(section.one("table", "area-figures")))
    area = {"name": name, "passthru": any(section.all("span", "passthru")),
            "bytes_in": rows["In"][0], "msgs_in": rows["In"][1],
            "bytes_out": rows["Out"][0], "msgs_out": rows["Out"][1],
            "bytes_in_percent": share(rows["% of total in"][0]),
            "msgs_in_percent": share(rows["% of total in"][1]), "nodes": []}
    tables = list(section.all("table", "nodes"))
    if tables:
        headings = [th.text() for th in tables[0].one("thead").all("th")][1:]
        order = [headings.index(column) for column in NODE_COLUMNS]
        area["nodes"] = [(address, *(figures[i] for i in order))
                         for address, figures in body_rows(tables[0])]
    return area


def read_bill(section):
    bill = {"payers": [], "amount": None, "excluded": [], "by": None}
    tables = list(section.all("table", "bill"))
    if tables:
        bill["payers"] = [(address, *figures) for address, figures in body_rows(tables[0])]
        bill["amount"] = ungrouped(tables[0].one("tfoot").one("td", "num").text())
    by = section.one("span", "by").text()
    bill["by"] = {"%Bytes": "bytes", "% Msgs": "msgs"}.get(by)
    bill["excluded"] = [span.text() for span in section.all("span", "excluded")]
    return bill


def chart_texts(svg):
    """Each bar group's texts, in order, figures ungrouped. A label cut short
    with an ellipsis gives the whole name of the group's <title>."""
    groups = []
    for group in svg.all("g"):
        if "legend" in group.classes():
            continue
        texts = [text.text() for text in group.all("text")]
        texts[1:] = map(ungrouped, texts[1:])  # the first is the label
        titles = list(group.all("title"))
        if titles:
            whole = titles[0].text()
            if not texts[0].endswith("\u2026") or not whole.startswith(texts[0][:-1]):
                raise Unreadable(f"the label {texts[0]!r} is no cut of its title {whole!r}")
            texts[0] = whole
        groups.append(texts)
    return groups


def check_bill_chart(svg, bill):
    """With a bill, the chart of who pays shows it: one group per payer,
    largest amount first, labelled with its address, amount and share."""
    charted = [(t[0], t[2].removesuffix("%"), t[1]) for t in chart_texts(svg)]
    table = [tuple(payer) for payer in bill["payers"]]
    if sorted(charted) != sorted(table):
        raise Unreadable(f"the bill chart labels {charted}, the bill says {table}")
    amounts = [Decimal(amount) for _, _, amount in charted]
    if amounts != sorted(amounts, reverse=True):
        raise Unreadable(f"the bill chart is not largest first: {amounts}")


def check_node_chart(page, report):
    """One group per node, largest bytes share first, labelled with the
    NODE TOTALS shares; with a bill, the bill."""
    svgs = [svg for svg in page.all("svg") if svg.attrs.get("aria-labelledby", "").startswith("node-chart")]
    if report.bill is not None:
        if report.bill["payers"]:
            check_bill_chart(svgs[0], report.bill)
        return
    if not report.node_totals:
        return
    charted = [(t[0], t[1].removesuffix("%"), t[2].removesuffix("%")) for t in chart_texts(svgs[0])]
    table = [tuple(row) for row in report.node_totals]
    if sorted(charted) != sorted(table):
        raise Unreadable(f"the node chart labels {charted}, NODE TOTALS says {table}")
    shares = [float(bytes_share) for _, bytes_share, _ in charted]
    if shares != sorted(shares, reverse=True):
        raise Unreadable(f"the node chart is not largest first: {shares}")


def check_area_chart(page, report, largest=20):
    """The largest areas by inbound bytes, labelled with their shares, then
    the rest in one bar."""
    if not report.areas:
        return
    svg = [svg for svg in page.all("svg") if svg.attrs.get("aria-labelledby", "").startswith("area-chart")][0]
    ranked = sorted(report.areas, key=lambda area: -int(area["bytes_in"]))  # stable: report order
    groups = chart_texts(svg)
    expected = [[area["name"], label(area["bytes_in"], area["bytes_in_percent"])]
                for area in ranked[:largest]]
    rest = ranked[largest:]
    if rest:
        rest_bytes = sum(int(area["bytes_in"]) for area in rest)
        total = int(report.totals[0])
        rest_share = None if total == 0 else f"{rest_bytes * 100 // total}.{rest_bytes * 10000 // total % 100:02d}"
        expected.append([f"The other {len(rest)} area{'s' if len(rest) != 1 else ''}",
                         label(str(rest_bytes), rest_share)])
    if groups != expected:
        raise Unreadable(f"the area chart labels {groups}, the tables say {expected}")


def label(bytes_in, percent):
    return f"{percent}%" if percent is not None else f"{bytes_in} bytes"


def read_title(page):
    """--title, which heads the page's <title> and its <h1>; None without one."""
    own = list(page.one("h1").all("span", "report-title"))
    title = own[0].text() if own else None
    document_title = page.one("head").one("title").text()
    if title is not None and not document_title.startswith(title + ": "):
        raise Unreadable(f"the page's <title> {document_title!r} does not begin with {title!r}")
    return title


def read_html(path, report):
    """Fills `report` (a same_figures Report) from the page at `path`."""
    with open(path, "rb") as f:
        raw = f.read()
    if raw.split(b"\n", 1)[0].rstrip(b"\r") != b"<!doctype html>":
        raise Unreadable(f"{path}: no <!doctype html> at the start")
    builder = TreeBuilder()
    builder.feed(raw.decode("utf-8"))
    builder.close()
    if builder.open != [builder.root]:
        raise Unreadable(f"{path}: <{builder.open[-1].tag}> is never closed")
    page = builder.root
    generator = [m for m in page.all("meta") if m.attrs.get("name") == "generator"]
    report.version = GENERATOR.match(generator[0].attrs["content"]).group(1)
    report.title = read_title(page)
    totals = dict(body_rows(page.one("table", "totals")))
    report.totals = (totals["Bytes in"][0], totals["Messages in"][0])
    report.areas = [read_area(section) for section in page.all("section", "area")]
    rows = body_rows(page.one("table", "node-totals"))
    report.node_totals = [(address, figures[0], figures[1]) for address, figures in rows]
    report.node_sent = {address: (figures[2], figures[3]) for address, figures in rows}
    bills = list(page.all("section", "bill"))
    report.bill = read_bill(bills[0]) if bills else None
    report.shown_name = shown_name
    check_node_chart(page, report)
    check_area_chart(page, report)
    return report
