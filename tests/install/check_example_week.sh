#!/usr/bin/env bash
# usage: check_example_week.sh GENERATOR TARNWICK EXAMPLES_DIR
# The shipped statistics files must be what the generator makes today, and
# the shipped reports (text, JSON, CSV and HTML) what Tarnwick prints for them,
# and reprints from a history in which the week is recorded. A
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

# REPORT as the target writes it: with CR LF line ends on Windows.
expected_report() {
    local report=$1
    if [ "${TARNWICK_TARGET:-}" = windows ]; then
        sed -z 's/\n/\r\n/g' "$examples/$report" >"$scratch/crlf_$report"
        echo "$scratch/crlf_$report"
    else
        echo "$examples/$report"
    fi
}

# Runs tarnwick with ARGS in examples/, standard output to OUTPUT, and
# compares that with REPORT.
check_output() {
    local report=$1 output=$2 expected
    shift 2
    expected=$(expected_report "$report")
    (cd "$examples" && LC_ALL=C "${emulator[@]}" "$tarnwick" "$@") >"$output" 2>/dev/null
    if ! cmp -s "$output" "$expected"; then
        echo "--- examples/$report differs from the report Tarnwick prints with $*:"
        diff <(cat -A "$expected") <(cat -A "$output")
        failed=1
    fi
}

# Each report with the options that make it; report.txt is the plain run.
# The plain run is recorded in a history too, and each report reprinted
# from it alone must be the same.
history=$scratch/history.db
check_output report.txt "$scratch/report.txt" "--history=$history" --period=example tarnwick.cfg /f
for format in json csv html; do
    check_output "report.$format" "$scratch/report.$format" --format=$format tarnwick.cfg /f
done
for format in txt json csv html; do
    check_output "report.$format" "$scratch/reprint.$format" "--history=$history" --reprint=example \
        "--format=${format/txt/text}"
done

exit $failed
