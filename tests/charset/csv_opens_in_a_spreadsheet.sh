#!/usr/bin/env bash
# The CSV table of a hub whose area names hold bytes 0x80-0xFF opens in a
# spreadsheet under each 8-bit --charset: Gnumeric's ssconvert turns it into
# a workbook and the workbook back into CSV, and the names come through as
# the characters the charset gives their bytes. Python's csv module reads the
# table as strict UTF-8, and the expected characters come from Python's own
# codec of the names' bytes in the text report, not from Tarnwick's tables.
#
# Under latin1 (the default) and utf-8 the bytes 0x80-0x9F become C1 control
# characters, which Gnumeric refuses as it refuses every control character,
# so this fixture is not run under them.
#
# The trend's CSV table (--trend) of two recorded periods of the hub opens
# as well, its area names those of the text trend.
#
# usage: csv_opens_in_a_spreadsheet.sh TARNWICK MKSTAT FIXTURE_DIR
set -u
tarnwick=$1 mkstat=$2 fixture=$3
skipped=77
if ! command -v ssconvert >/dev/null; then
    echo "skipped: no ssconvert (Debian's gnumeric; scripts/test installs it)"
    exit $skipped
fi
if ! command -v python3 >/dev/null; then
    echo "skipped: no python3 to read the tables (scripts/bootstrap)"
    exit $skipped
fi
emulator=()
read -r -a emulator <<<"${TARNWICK_EMULATOR:-}"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -R "$fixture"/. "$scratch"/ && cd "$scratch" || exit 2
"${emulator[@]}" "$mkstat" hub.dat.statdesc hub.dat || exit 2
tarnwick() { LC_ALL=C "${emulator[@]}" "$tarnwick" --quiet "$@"; }
tarnwick hub.cfg >report.txt || exit 2
for period in 1 2; do
    tarnwick --history=hub.db --period=$period hub.cfg >/dev/null || exit 2
done
tarnwick --history=hub.db --trend=2 >trend.txt || exit 2

failed=0
# opens FORM CHARSET TEXT ARGUMENTS...: the CSV table of TEXT's figures, run
# with ARGUMENTS and --charset=CHARSET, through a workbook and back.
opens() {
    local form=$1 charset=$2 text=$3
    shift 3
    if ! tarnwick --format=csv "--charset=$charset" "$@" >"$form.$charset.csv"; then
        echo "--- tarnwick --format=csv --charset=$charset $* failed"
        return 1
    fi
    # HOME keeps Gnumeric's settings out of the user's own.
    if ! HOME=$scratch ssconvert "$form.$charset.csv" "$form.$charset.xlsx" >ssconvert.log 2>&1 ||
        ! HOME=$scratch ssconvert "$form.$charset.xlsx" "$form.$charset.back.csv" \
            >>ssconvert.log 2>&1; then
        echo "--- ssconvert refused the $form table of --charset=$charset:"
        cat ssconvert.log
        return 1
    fi
    python3 - "$form" "$charset" "$text" "$form.$charset.csv" "$form.$charset.back.csv" <<'PYTHON'
import csv
import sys

CODECS = {"cp437": "cp437", "cp850": "cp850", "cp866": "cp866", "koi8-r": "koi8_r"}
form, charset, text_report, table, workbook_table = sys.argv[1:]
# The report's area column is its second, the trend's its third after the period's.
column = 1 if form == "report" else 2


def area_names(path):
    with open(path, encoding="utf-8", errors="strict", newline="") as f:
        names = [record[column] for record in csv.reader(f, strict=True) if record[0] == "area"]
    # The trend has a row per area and period, an area's rows together.
    return [name for i, name in enumerate(names) if i == 0 or names[i - 1] != name]


with open(text_report, "rb") as f:
    lines = f.read().replace(b"\r\n", b"\n").split(b"\n")  # CR LF on Windows
expected = [line[len(b"Area "):].decode(CODECS[charset]) for line in lines
            if line.startswith(b"Area ")]
problems = []
if not any(ord(c) > 0x7F for name in expected for c in name):
    problems.append("the fixture holds no name with bytes 0x80-0xFF")
for path in (table, workbook_table):
    names = area_names(path)
    if names != expected:
        problems.append(f"{path}: area names {names}, expected {expected}")
for problem in problems:
    print(f"--- {form}, --charset={charset}: {problem}")
sys.exit(1 if problems else 0)
PYTHON
}
for charset in cp437 cp850 cp866 koi8-r; do
    opens report "$charset" report.txt hub.cfg || failed=1
    opens trend "$charset" trend.txt --history=hub.db --trend=2 || failed=1
done
exit $failed
