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
LC_ALL=C "${emulator[@]}" "$tarnwick" --quiet hub.cfg >report.txt || exit 2

failed=0
for charset in cp437 cp850 cp866 koi8-r; do
    if ! LC_ALL=C "${emulator[@]}" "$tarnwick" --quiet --format=csv "--charset=$charset" hub.cfg \
        >"$charset.csv"; then
        echo "--- tarnwick --format=csv --charset=$charset failed"
        failed=1
        continue
    fi
    # HOME keeps Gnumeric's settings out of the user's own.
    if ! HOME=$scratch ssconvert "$charset.csv" "$charset.xlsx" >ssconvert.log 2>&1 ||
        ! HOME=$scratch ssconvert "$charset.xlsx" "$charset.back.csv" >>ssconvert.log 2>&1; then
        echo "--- ssconvert refused the table of --charset=$charset:"
        cat ssconvert.log
        failed=1
        continue
    fi
    python3 - "$charset" report.txt "$charset.csv" "$charset.back.csv" <<'PYTHON' || failed=1
import csv
import sys

CODECS = {"cp437": "cp437", "cp850": "cp850", "cp866": "cp866", "koi8-r": "koi8_r"}
charset, text_report, table, workbook_table = sys.argv[1:]


def area_names(path):
    with open(path, encoding="utf-8", errors="strict", newline="") as f:
        return [record[1] for record in csv.reader(f, strict=True) if record[0] == "area"]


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
    print(f"--- --charset={charset}: {problem}")
sys.exit(1 if problems else 0)
PYTHON
done
exit $failed
