#!/usr/bin/env bash
# Trends as an operator meets them, on four recorded weeks of the example
# hub (trend_weeks/README.md): --trend in each format, whole outputs
# compared byte for byte with trend_expected/, read back by their parsers
# (same_trend.py) and, with TARNWICK_STRICT_HTML=1, the pages by html5lib's
# strict parser; the JSON and HTML reports of runs with --history, whose
# changes are since the period recorded before (changes_since.py), and
# their reprints and --replace; the text and CSV reports, which do not
# change; and the trend's faults.
#
# usage: trend_runs.sh TARNWICK MKSTAT EXAMPLES_DIR SUPPORT_DIR
# SUPPORT_DIR is tests/e2e-support. A cross build runs the programs through
# TARNWICK_EMULATOR; with TARNWICK_TARGET=windows the outputs come with CR LF
# line ends.
set -u
tarnwick=$1 mkstat=$2 examples=$3 support=$4
here=$(cd "$(dirname "$0")" && pwd)
expected=$here/trend_expected
emulator=()
read -r -a emulator <<<"${TARNWICK_EMULATOR:-}"
version=$(LC_ALL=C "${emulator[@]}" "$tarnwick" --version | head -n 1 | tr -d '\r')
version=${version#tarnwick }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 2
# shellcheck source-path=SCRIPTDIR source=trend_weeks/record.sh
source "$here/trend_weeks/record.sh"
record_weeks "$tarnwick" "$mkstat" "$examples" || {
    echo "--- recording the four weeks failed"
    exit 1
}

failed=0
fail() {
    echo "--- $*"
    failed=1
}
tarnwick() { LC_ALL=C "${emulator[@]}" "$tarnwick" "$@"; }
# An expected output as the target writes it: with its version, and with CR
# LF line ends on Windows.
as_written() {
    local file
    file=expected_$(basename "$1")
    sed "s/@VERSION@/$version/g" "$1" >"$file"
    [ "${TARNWICK_TARGET:-}" = windows ] && sed -i -z 's/\n/\r\n/g' "$file"
    echo "$file"
}
# A file the target wrote, with LF line ends, for the parsers.
as_lf() { tr -d '\r' <"$1" >"$1.lf" && echo "$1.lf"; }
same() {
    local name=$1 want=$2 got=$3
    if ! cmp -s "$want" "$got"; then
        fail "$name: $got differs from $want (expected | actual):"
        diff "$want" "$got" | head -n 40
    fi
}

# Runs tarnwick with ARGS; checks its status, that standard output is
# EXPECTED_STDOUT (- for empty) and standard error EXPECTED_STDERR.
check_run() {
    local name=$1 status=$2 expected_stdout=$3 expected_stderr=$4
    shift 4
    [ "$expected_stdout" = - ] && expected_stdout=/dev/null
    tarnwick "$@" >out 2>err
    local got=$?
    [ "$got" = "$status" ] || fail "$name: exit status $got, expected $status"
    same "$name" "$expected_stdout" out
    if [ "$(tr -d '\r' <err)" != "$expected_stderr" ]; then
        fail "$name: standard error differs (expected | actual):"
        diff <(printf '%s\n' "$expected_stderr") err
    fi
}

# The reports the recording runs wrote: changes since the period before.
same report_w50_json "$(as_written "$expected/report_w50.json")" w50.json
same report_w51_html "$(as_written "$expected/report_w51.html")" w51.html
check_run reprint_w50 0 w50.json "" --quiet --history=hub.db --reprint=2026-W50 --format=json
check_run reprint_w51 0 w51.html "" --quiet --history=hub.db --reprint=2026-W51 --format=html
# A period recorded anew compares with the one before it, not with itself.
cp hub.db replaced.db
check_run replaced_w50 0 w50.json "" --quiet --history=replaced.db --replace --period=2026-W50 \
    --bill=120.000 --bill-exclude=2:250/200 --format=json w50.cfg
# The figures are those of the text report, the changes their differences.
w50_options=(--bill=120.000 --bill-exclude=2:250/200 w50.cfg)
tarnwick --quiet "${w50_options[@]}" >w50.txt &&
    tarnwick --quiet --format=csv "${w50_options[@]}" >w50.csv &&
    tarnwick --quiet --history=hub.db --reprint=2026-W50 --format=html >w50.html ||
    fail "the other forms of 2026-W50"
python3 "$support/same_figures.py" "$(as_lf w50.txt)" "$(as_lf w50.json)" "$(as_lf w50.csv)" \
    "$(as_lf w50.html)" || fail "2026-W50 with its changes differs from its text report"
python3 "$support/changes_since.py" "$(as_lf w49.json)" "$(as_lf w50.json)" "$(as_lf w50.html)" ||
    fail "the changes of 2026-W50 are not those since 2026-W49"
tarnwick --quiet --history=hub.db --reprint=2026-W50 --format=html >w50_again.html
tarnwick --quiet --history=hub.db --reprint=2026-W51 --format=json >w51.json
python3 "$support/changes_since.py" "$(as_lf w50.json)" "$(as_lf w51.json)" "$(as_lf w51.html)" ||
    fail "the changes of 2026-W51 are not those since 2026-W50"

# The text report and the CSV table stay as they are with a history that
# holds the period before.
for format in text csv; do
    cp hub.db "more_$format.db"
    tarnwick --quiet --format=$format --bill=120.00 w51.cfg >"plain.$format"
    check_run "unchanged_$format" 0 "plain.$format" "" --quiet --history="more_$format.db" \
        --period=2026-W52 --format=$format --bill=120.00 w51.cfg
done

# A history that holds no period before: the reports are as without one.
for format in json html; do
    tarnwick --quiet --format=$format --bill=120.00 w51.cfg >"plain.$format"
    check_run "first_period_$format" 0 "plain.$format" "" --quiet --history="first_$format.db" \
        --format=$format --bill=120.00 w51.cfg
done

# The trend of the last three periods in each form, the first of them
# without changes; and of more periods than are recorded.
for format in text json csv html; do
    check_run "trend_3_$format" 0 "$(as_written "$expected/trend_3.$format")" "" --quiet \
        --history=hub.db --trend=3 --format=$format --title="2:250/100, weeks 49 to 51"
    cp out "trend_3.$format"
done
python3 "$support/same_trend.py" "$(as_lf trend_3.text)" "$(as_lf trend_3.json)" \
    "$(as_lf trend_3.csv)" "$(as_lf trend_3.html)" || fail "the forms of the trend differ"
for format in text json csv html; do
    tarnwick --quiet --history=hub.db --trend=9 --format=$format >"trend_9.$format"
done
same trend_9_text "$(as_written "$expected/trend_9.text")" trend_9.text
python3 "$support/same_trend.py" "$(as_lf trend_9.text)" "$(as_lf trend_9.json)" \
    "$(as_lf trend_9.csv)" "$(as_lf trend_9.html)" || fail "the forms of the longer trend differ"
# The console names what it read.
check_run trend_console 0 trend_9.text \
    "Trend of 4 periods of hub.db, 2026-W48 to 2026-W51" --history=hub.db --trend=9

# Faults: nothing on standard output, status 1, the reason.
usage="Try 'tarnwick --help' for more information."
check_run trend_without_history 1 - "tarnwick: --trend needs --history=FILE
$usage" --trend=3
check_run trend_zero 1 - "tarnwick: invalid --trend '0': a number of periods from 1 to 520
$usage" --history=hub.db --trend=0
check_run trend_too_many 1 - "tarnwick: invalid --trend '521': a number of periods from 1 to 520
$usage" --history=hub.db --trend=521
check_run trend_not_a_number 1 - "tarnwick: invalid --trend '3w': a number of periods from 1 to 520
$usage" --history=hub.db --trend=3w
check_run trend_with_configuration 1 - "tarnwick: --trend reads no configuration: 'tarnwick.cfg' is not read
$usage" --history=hub.db --trend=3 tarnwick.cfg
check_run trend_with_bill 1 - "tarnwick: --trend reports the recorded periods: it takes no --bill
$usage" --history=hub.db --trend=3 --bill=10
# No file: the system says why in its own words.
tarnwick --quiet --history=none.db --trend=3 >out 2>err
status=$?
[ "$status" = 1 ] && [ ! -s out ] && [ ! -e none.db ] &&
    grep -q "^tarnwick: cannot make the trend: 'none.db': unable to open database file" err ||
    fail "trend_missing_file: status $status, $(cat err)"
: >empty.db
check_run trend_empty_file 1 - "tarnwick: cannot make the trend: 'empty.db': it holds no history yet" \
    --quiet --history=empty.db --trend=3
if [ -w /dev/full ] && [ "${TARNWICK_TARGET:-}" != windows ]; then
    tarnwick --quiet --history=hub.db --trend=3 --format=html >/dev/full 2>err
    status=$?
    [ "$status" = 1 ] && [ "$(tr -d '\r' <err)" = " ! Error writing report to standard output!" ] ||
        fail "trend_output_full: status $status, $(cat err)"
fi
# A history made by a run that could not name its period holds none.
echo "statfile week/none.sta" >none.cfg
tarnwick --quiet --history=made.db none.cfg >/dev/null 2>&1
check_run trend_no_period 1 - \
    "tarnwick: cannot make the trend: 'made.db': no period is recorded there" \
    --quiet --history=made.db --trend=3

check_strict_html() {
    [ "${TARNWICK_STRICT_HTML:-0}" = 1 ] || return 0
    local python
    for python in python3 /usr/bin/python3; do
        "$python" -c 'import html5lib' 2>/dev/null && break
        python=
    done
    if [ -z "$python" ]; then
        fail "python3-html5lib is needed to check the pages (scripts/bootstrap)"
    elif ! "$python" "$support/strict_html.py" w51.html w50.html trend_3.html trend_9.html; then
        fail "a page is not strict HTML"
    fi
}
check_strict_html
exit $failed
