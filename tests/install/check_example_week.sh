#!/usr/bin/env bash
# usage: check_example_week.sh GENERATOR TARNWICK EXAMPLES_DIR [BROWSER_CHECKS]
# The shipped statistics files must be what the generator makes today, and
# the shipped reports (text, JSON and CSV) what Tarnwick prints for them. A
# cross build runs both programs through TARNWICK_EMULATOR; with
# TARNWICK_TARGET=windows the reports come with CR LF line ends.
# BROWSER_CHECKS, the folder of check_page.py, adds the HTML page's checks in
# Chromium, whose screenshots must match the shipped report-1280.png and
# report-375.png.
set -u
generator=$1 tarnwick=$2 examples=$3 browser_checks=${4:-}
emulator=()
read -r -a emulator <<<"${TARNWICK_EMULATOR:-}"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"${emulator[@]}" "$generator" "$scratch" || exit 1

failed=0
for made in "$scratch"/*; do
    name=$(basename "$made")
    if ! cmp -s "$made" "$examples/week/$name"; then
        echo "--- examples/week/$name differs from the generator's; rerun it (see examples/README.md)"
        failed=1
    fi
done

# Each report with the options that make it; report.txt is the plain run.
check_report() {
    local report=$1 expected=$examples/$1
    shift
    if [ "${TARNWICK_TARGET:-}" = windows ]; then
        sed -z 's/\n/\r\n/g' "$examples/$report" >"$scratch/crlf_$report"
        expected=$scratch/crlf_$report
    fi
    (cd "$examples" && LC_ALL=C "${emulator[@]}" "$tarnwick" "$@" tarnwick.cfg /f) \
        >"$scratch/$report" 2>/dev/null
    if ! cmp -s "$scratch/$report" "$expected"; then
        echo "--- examples/$report differs from the report Tarnwick prints:"
        diff <(cat -A "$expected") <(cat -A "$scratch/$report")
        failed=1
    fi
}
check_report report.txt
check_report report.json --format=json
check_report report.csv --format=csv

# Screenshots are not the same to the byte from one Chromium or font to the
# next: same_screenshot.py allows for glyph edges, not for a changed page.
check_screenshots() {
    local page=$scratch/screenshots/report.html width
    mkdir -p "$scratch/screenshots"
    (cd "$examples" && LC_ALL=C "$tarnwick" --format=html tarnwick.cfg /f) >"$page" 2>/dev/null
    /usr/bin/python3 "$browser_checks/check_page.py" "$page" \
        --screenshot-dir "$scratch/screenshots" --name report || failed=1
    for width in 1280 375; do
        if ! /usr/bin/python3 "$browser_checks/same_screenshot.py" "$examples/report-$width.png" \
            "$scratch/screenshots/report-$width.png"; then
            echo "--- examples/report-$width.png is not today's page; retake it (see examples/README.md)"
            failed=1
        fi
    done
}
[ -n "$browser_checks" ] && check_screenshots
exit $failed
