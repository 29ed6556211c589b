#!/usr/bin/env bash
# usage: check_example_week.sh GENERATOR TARNWICK EXAMPLES_DIR
# The shipped statistics files must be what the generator makes today, and
# the shipped reports (text, JSON, CSV and HTML) what Tarnwick prints for them. A
# cross build runs both programs through TARNWICK_EMULATOR; with
# TARNWICK_TARGET=windows the reports come with CR LF line ends. The page's
# checks in Chromium are check_example_page.sh's.
set -u
generator=$1 tarnwick=$2 examples=$3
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
check_report report.html --format=html

exit $failed
