#!/usr/bin/python3
"""Loads an HTML report page in headless Chromium and checks what a reader
would meet: at 1280x800, 500x800 and 375x800, at 1280x800 in dark mode, and
printed on A4 paper (794x1123 px),

- the page loads with no console error, no uncaught exception, no dialog
  (alert() run by a name that became markup), no log entry of level error
  (Content-Security-Policy violations land there) and no network request
  but the page itself (data: URLs aside);
- the document is UTF-8 HTML5 with a language, a title, a viewport meta and a
  Content-Security-Policy meta that lets nothing be fetched;
- the page never scrolls sideways, and on paper no .table-wrap box (where a
  wide table scrolls on screen) would have to scroll: its table fits;
- figures (.num cells) are right-aligned in tabular numerals, and every th
  has a scope;
- on a screen 500 px wide or wider, the cost columns (.cost cells, the ones
  a downlink reads) and each row's heading lie in view, inside their
  .table-wrap box as it first shows and inside the window: the columns
  that scroll are the others;
- every chart, svg[role="img"], has a viewBox, a title and a description
  (and the labels aria-labelledby names), and each of its text labels lies
  inside the chart's box;
- a screenshot is not blank, and dark mode changes the page's main colour.

usage: check_page.py PAGE [--screenshot-dir DIR --name NAME]
  --screenshot-dir  keeps the light screenshots as DIR/NAME-1280.png and
                    DIR/NAME-375.png
Exits 0 when every check passes, 1 listing each failure, 2 when the browser
could not be run.
"""

import argparse
import io
import pathlib
import signal
import sys

from PIL import Image

from devtools import BrowserError, Chromium

# Width, height, colour scheme and media: a desktop, a small tablet or a
# phone held sideways, a phone, the desktop in dark mode, and an A4 sheet at
# 96 px per inch.
VIEWS = [
    (1280, 800, "light", "screen"),
    (500, 800, "light", "screen"),
    (375, 800, "light", "screen"),
    (1280, 800, "dark", "screen"),
    (794, 1123, "light", "print"),
]

# Sub-pixel rounding of glyph boxes is not a label out of its chart.
TOLERANCE_PX = 0.5

# From this width up the cost columns must be in view without scrolling.
COST_COLUMNS_FROM_PX = 500

# Sources a policy may allow: none of them fetches anything.
SAFE_SOURCES = ("'none'", "'unsafe-inline'", "data:", "'sha256-", "'sha384-", "'sha512-")

PROBE = r"""
(async () => {
  // Two frames, so that layout and the first paint are done.
  for (let i = 0; i < 2; i++) await new Promise(r => requestAnimationFrame(r));
  const tolerance = %TOLERANCE%;
  const root = document.documentElement;
  const csp = document.querySelector('meta[http-equiv="Content-Security-Policy" i]');
  const viewport = document.querySelector('meta[name="viewport"]');
  const outside = (inner, outer) =>
      inner.left < outer.left - tolerance || inner.right > outer.right + tolerance ||
      inner.top < outer.top - tolerance || inner.bottom > outer.bottom + tolerance;
  const box = r => [r.left, r.top, r.right, r.bottom].map(v => Math.round(v * 10) / 10);
  const text = e => (e ? e.textContent.trim() : '');
  const charts = [...document.querySelectorAll('svg[role="img"]')].map(svg => {
    const chart = svg.getBoundingClientRect();
    const labelledBy = (svg.getAttribute('aria-labelledby') || '').split(/\s+/).filter(Boolean);
    return {
      box: box(chart),
      viewBox: svg.hasAttribute('viewBox'),
      title: text(svg.querySelector(':scope > title')),
      desc: text(svg.querySelector(':scope > desc')),
      labelledBy: labelledBy.map(id => text(document.getElementById(id))),
      labelsOutside: [...svg.querySelectorAll('text')]
          .map(label => ({text: text(label).slice(0, 40), r: label.getBoundingClientRect()}))
          .filter(l => (l.r.width > 0 || l.r.height > 0) && outside(l.r, chart))
          .map(l => ({text: l.text, box: box(l.r)})),
    };
  });
  const numberStyled = cell => {
    const style = getComputedStyle(cell);
    return ['right', 'end'].includes(style.textAlign) && style.fontVariantNumeric.includes('tabular-nums');
  };
  const scoped = th => ['col', 'row', 'colgroup', 'rowgroup'].includes(th.getAttribute('scope'));
  // The cells a downlink reads: a row's heading and its cost figures, each
  // inside the box its table scrolls in and inside the window.
  const hiddenCosts = [...document.querySelectorAll('.table-wrap')].flatMap(wrap => {
    const view = wrap.getBoundingClientRect();
    const right = Math.min(view.right, root.clientWidth);
    return [...wrap.querySelectorAll('.cost, tbody th')]
        .filter(cell => {
          const r = cell.getBoundingClientRect();
          return r.left < view.left - tolerance || r.right > right + tolerance;
        })
        .map(cell => text(cell).slice(0, 40));
  });
  // A box that scrolls on screen cuts its content off on paper.
  const clipping = [...document.querySelectorAll('.table-wrap')]
      .filter(wrap => wrap.scrollWidth > wrap.clientWidth + 1);
  return {
    figuresNotAligned: [...document.querySelectorAll('.num')].filter(c => !numberStyled(c)).length,
    headersWithoutScope: [...document.querySelectorAll('th')].filter(th => !scoped(th)).length,
    wrapsScrolling: clipping.length,
    hiddenCosts: hiddenCosts,
    doctype: document.doctype ? document.doctype.name : '',
    lang: root.lang,
    charset: document.characterSet,
    title: document.title.trim(),
    viewport: viewport ? viewport.content : '',
    csp: csp ? csp.content : null,
    scrollWidth: root.scrollWidth,
    clientWidth: root.clientWidth,
    charts: charts,
  };
})()
""".replace("%TOLERANCE%", str(TOLERANCE_PX))


def load_failures(events, page_url):
    """What went wrong while the page loaded, from the browser's events."""
    failures = []
    for event in events:
        method, params = event["method"], event.get("params", {})
        if method == "Runtime.consoleAPICalled" and params.get("type") in ("error", "assert"):
            args = " ".join(str(a.get("value", a.get("description", ""))) for a in params["args"])
            failures.append(f"console error: {args}")
        elif method == "Runtime.exceptionThrown":
            details = params["exceptionDetails"]
            description = details.get("exception", {}).get("description", details.get("text"))
            failures.append(f"uncaught exception: {description.splitlines()[0]}")
        elif method == "Log.entryAdded" and params["entry"]["level"] == "error":
            failures.append(f"console error ({params['entry']['source']}): {params['entry']['text']}")
        elif method == "Page.javascriptDialogOpening":
            failures.append(f"script ran: {params['type']}() said {params['message']!r}")
        elif method == "Network.requestWillBeSent":
            url = params["request"]["url"]
            if url != page_url and not url.startswith("data:"):
                failures.append(f"network request: {url}")
    return failures


def policy_failures(policy):
    if policy is None:
        return ["content security policy: no Content-Security-Policy meta"]
    directives = {}
    for directive in filter(None, (d.strip() for d in policy.split(";"))):
        name, *sources = directive.split()
        directives[name.lower()] = sources
    failures = []
    if directives.get("default-src") != ["'none'"]:
        failures.append(f"content security policy: default-src is not 'none': {policy}")
    for name, sources in directives.items():
        for source in sources:
            if not source.lower().startswith(SAFE_SOURCES):
                failures.append(f"content security policy: {name} allows {source}")
    return failures


def document_failures(probe):
    failures = []
    if probe["doctype"] != "html":
        failures.append("document: no <!doctype html>")
    if not probe["lang"]:
        failures.append("document: <html> has no lang")
    if probe["charset"] != "UTF-8":
        failures.append(f"document: encoding is {probe['charset']}, not UTF-8")
    if not probe["title"]:
        failures.append("document: no <title>")
    if "width=device-width" not in probe["viewport"].replace(" ", ""):
        failures.append("document: no viewport meta with width=device-width")
    return failures + policy_failures(probe["csp"])


def table_failures(probe, width, media):
    failures = []
    if media == "screen" and width >= COST_COLUMNS_FROM_PX and probe["hiddenCosts"]:
        failures.append(
            f"cost columns out of view: {len(probe['hiddenCosts'])} cells, such as"
            f" {probe['hiddenCosts'][0]!r}"
        )
    if probe["figuresNotAligned"]:
        failures.append(f"figures: {probe['figuresNotAligned']} .num cells not right-aligned in tabular numerals")
    if probe["headersWithoutScope"]:
        failures.append(f"tables: {probe['headersWithoutScope']} th without scope")
    if media == "print" and probe["wrapsScrolling"]:
        failures.append(f"print cuts tables off: {probe['wrapsScrolling']} .table-wrap boxes scroll")
    return failures


def layout_failures(probe):
    failures = []
    if probe["scrollWidth"] > probe["clientWidth"]:
        failures.append(
            f"horizontal scroll: the page is {probe['scrollWidth']} px wide"
            f" in a {probe['clientWidth']} px window"
        )
    for number, chart in enumerate(probe["charts"], 1):
        name = f"chart {number} ({chart['title'] or 'untitled'})"
        if not chart["viewBox"]:
            failures.append(f"{name}: no viewBox")
        if not chart["title"]:
            failures.append(f"{name}: no <title>")
        if not chart["desc"]:
            failures.append(f"{name}: no <desc>")
        if not chart["labelledBy"] or not all(chart["labelledBy"]):
            failures.append(f"{name}: aria-labelledby names no element with text")
        for label in chart["labelsOutside"]:
            failures.append(
                f"label outside its chart: {name}: {label['text']!r} at {label['box']},"
                f" chart at {chart['box']}"
            )
    return failures


def dominant_colour(png):
    """The commonest colour of a screenshot and its share of the pixels, and
    how many colours it has."""
    image = Image.open(io.BytesIO(png)).convert("RGB")
    colours = image.getcolors(maxcolors=image.width * image.height)
    count, colour = max(colours)
    return colour, count / (image.width * image.height), len(colours)


def screenshot_failures(png):
    colour, share, distinct = dominant_colour(png)
    if distinct < 8 or share > 0.98:
        return [f"blank screenshot: {distinct} colours, {share:.1%} of it {colour}"]
    return []


def check_view(browser, page_url, width, height, scheme, media):
    """Loads the page at one size, colour scheme and media; returns its
    failures and its screenshot."""
    browser.call(
        "Emulation.setDeviceMetricsOverride",
        {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False},
    )
    browser.call(
        "Emulation.setEmulatedMedia",
        {"media": media, "features": [{"name": "prefers-color-scheme", "value": scheme}]},
    )
    browser.events.clear()
    browser.call("Page.navigate", {"url": page_url})
    browser.wait_for_event("Page.loadEventFired")
    probe = browser.evaluate(PROBE)
    png = browser.screenshot()
    failures = (
        load_failures(browser.events, page_url)
        + document_failures(probe)
        + layout_failures(probe)
        + table_failures(probe, width, media)
        + screenshot_failures(png)
    )
    return failures, png


def check_page(page, screenshot_dir, name):
    page_url = page.resolve().as_uri()
    failures = []
    screenshots = {}
    with Chromium() as browser:
        for domain in ("Page", "Runtime", "Log", "Network"):
            browser.call(f"{domain}.enable")
        for width, height, scheme, media in VIEWS:
            view = f"{width}x{height} {scheme}" if media == "screen" else f"{width}x{height} {media}"
            view_failures, png = check_view(browser, page_url, width, height, scheme, media)
            failures += [f"{view}: {failure}" for failure in view_failures]
            screenshots[(width, scheme)] = png
    light, _, _ = dominant_colour(screenshots[(1280, "light")])
    dark, _, _ = dominant_colour(screenshots[(1280, "dark")])
    if light == dark:
        failures.append(f"no dark mode: the page's main colour is {light} in both")
    if screenshot_dir:
        screenshot_dir.mkdir(parents=True, exist_ok=True)
        for width in (1280, 375):
            (screenshot_dir / f"{name}-{width}.png").write_bytes(screenshots[(width, "light")])
    return failures


def main():
    parser = argparse.ArgumentParser(description="Checks an HTML report page in Chromium.")
    parser.add_argument("page", type=pathlib.Path)
    parser.add_argument("--screenshot-dir", type=pathlib.Path)
    parser.add_argument("--name", default="report")
    args = parser.parse_args()
    # Terminated (a test's time limit), the browser is still shut down and
    # its profile removed on the way out.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(2))
    try:
        failures = check_page(args.page, args.screenshot_dir, args.name)
    except BrowserError as error:
        print(f"{args.page}: browser: {error}", file=sys.stderr)
        return 2
    for failure in failures:
        print(f"{args.page}: {failure}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
