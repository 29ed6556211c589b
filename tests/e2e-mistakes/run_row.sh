#!/usr/bin/env bash
# Runs one row of the table of operator mistakes three ways and compares
# every output byte for byte: the default run (its report and console as
# they have always been), --strict (the same bytes, its own status) and
# --check (no report, the findings on standard error, its own status).
#
# usage: run_row.sh PROGRAM MKSTAT ROW_DIR VERSION
#
# A row folder holds:
#   args                    the arguments after the options, one per line
#                           (optional: no arguments, the default configuration)
#   *.statdesc              statistics file descriptions, built by tarnwick-mkstat
#   fixtures                inputs shared with other rows or cases, one per
#                           line: a folder or a file under tests/e2e-fixtures/,
#                           copied in first, the row's own files on top
#   setup                   a bash script run first in the scratch folder
#   expected_stdout, expected_stderr, expected_status
#                           the default run (absent = empty, empty, 0);
#                           @VERSION@ stands for the version
#   expected_strict_status  the status of the same run with --strict
#   expected_strict_stderr  its console: the default run's, and each error
#                           that made the status 2 in --check's form, each
#                           at the start of a line (absent = expected_stderr)
#   expected_check          what --check writes on standard error
#   expected_check_status   the status of --check (absent = 1)
#
# A row whose --strict status is 2 runs a fourth time, posting its report
# with --packet and recording it with --history: nothing may be posted or
# recorded.
#   skip_as_root            the row cannot work for root (e.g. a file
#                           without read permission): skipped (status 77),
#                           and likewise on Windows, which has no such mode
#   skip_on_windows         the row cannot happen on Windows, for the reason
#                           the file gives: skipped (status 77) there
#
# A cross build runs the program through TARNWICK_EMULATOR; with
# TARNWICK_TARGET=windows the report's line feeds are expected as CR LF, as
# run_case.sh does.
#
# With TARNWICK_REWRITE_EXPECTED=1 in the environment, each run's outputs
# and statuses are not compared but written into the row's expected files
# (see tests/e2e-support/expected_files.sh); not those that the setup makes.
set -u
tarnwick=$1 mkstat=$2 row_dir=$3 version=$4
row_dir=$(cd "$row_dir" && pwd)
skipped=77
# shellcheck source-path=SCRIPTDIR source=../e2e-support/expected_files.sh
source "$(dirname "$0")/../e2e-support/expected_files.sh"
if rewriting_expected && [ -n "$(rewrite_unsupported)" ]; then
    echo "--- TARNWICK_REWRITE_EXPECTED: $(rewrite_unsupported)"
    exit 1
fi

if [ -f "$row_dir/skip_as_root" ] && [ "$(id -u)" = 0 ]; then
    echo "skipped: root can read every file"
    exit $skipped
fi
target=${TARNWICK_TARGET:-native}
if [ -f "$row_dir/skip_as_root" ] && [ "$target" = windows ]; then
    echo "skipped on windows: no file there lacks read permission this way"
    exit $skipped
fi
if [ -f "$row_dir/skip_on_windows" ] && [ "$target" = windows ]; then
    echo "skipped on windows: $(cat "$row_dir/skip_on_windows")"
    exit $skipped
fi
emulator=()
read -r -a emulator <<<"${TARNWICK_EMULATOR:-}"

scratch=$(mktemp -d)
trap 'chmod -R u+rwx "$scratch"; rm -rf "$scratch"' EXIT
# shellcheck source-path=SCRIPTDIR source=../e2e-support/fixtures.sh
source "$(dirname "$0")/../e2e-support/fixtures.sh"
if [ -f "$row_dir/fixtures" ]; then
    copy_fixtures "$row_dir/fixtures" "$scratch" || exit 2
fi
cp -R "$row_dir"/. "$scratch"/
cd "$scratch" || exit 2
[ -f expected_strict_stderr ] || cp expected_stderr expected_strict_stderr 2>/dev/null || : >expected_strict_stderr
for expected in expected_stdout expected_stderr expected_strict_stderr; do
    [ -f "$expected" ] && { LC_ALL=C sed -i "s/@VERSION@/$version/g" "$expected" || exit 2; }
    [ -f "$expected" ] || : >"$expected"
done
if [ "$target" = windows ]; then
    sed -z 's/\n/\r\n/g' expected_stdout >expected_stdout_crlf && mv expected_stdout_crlf expected_stdout
fi
while IFS= read -r -d '' desc; do
    "${emulator[@]}" "$mkstat" "$desc" "${desc%.statdesc}" || exit 2
done < <(find . -name '*.statdesc' -print0)
expected_before_setup=$(expected_hashes)
if [ -f setup ]; then
    bash setup || exit 2
fi
expected_after_setup=$(expected_hashes)
args=()
[ -f args ] && mapfile -t args <args

failed=0
compare() {
    local what=$1 expected=$2 actual=$3
    if ! cmp -s "$expected" "$actual"; then
        echo "--- $what differs (expected | actual, control characters shown):"
        diff <(cat -A "$expected") <(cat -A "$actual")
        failed=1
    fi
}
expect_status() {
    local what=$1 expected=$2 actual=$3
    if [ "$actual" != "$expected" ]; then
        echo "--- $what: exit status $actual, expected $expected"
        failed=1
    fi
}
status_in() { if [ -f "$1" ]; then tr -d '[:space:]' <"$1"; else echo "$2"; fi; }

# take ACTUAL EXPECTED [VERSION | DEFAULT_STATUS]: when the expected files
# are rewritten, ACTUAL becomes the row's EXPECTED file and this run's, so
# that it compares equal; a status file's DEFAULT is what an absent one
# stands for.
take() {
    local actual=$1 expected=$2
    rewriting_expected || return 0
    if made_by_setup "$expected" "$expected_before_setup" "$expected_after_setup"; then
        echo "--- $expected is made by the setup: not rewritten"
    elif [[ $actual == *.status ]]; then
        rewrite_expected_status "$(cat "$actual")" "$row_dir/$expected" "$3"
        cp "$actual" "$expected"
    elif rewrite_expected "$actual" "$row_dir/$expected" "${3:-}"; then
        cp "$actual" "$expected"
    else
        failed=1
    fi
}

# Runs the program with OPTIONS (may be none) before the row's arguments;
# its status goes to NAME.status.
run() {
    local name=$1
    shift
    LC_ALL=C "${emulator[@]}" "$tarnwick" "$@" "${args[@]}" </dev/null >"$name.out" 2>"$name.err"
    echo $? >"$name.status"
}

run default
take default.status expected_status 0
take default.out expected_stdout "$version"
take default.err expected_stderr "$version"
expect_status "the default run" "$(status_in expected_status 0)" "$(cat default.status)"
compare "the default run's report" expected_stdout default.out
compare "the default run's console" expected_stderr default.err

run strict --strict
take strict.status expected_strict_status 0
# An absent expected_strict_stderr stands for the default run's console.
if [ -f "$row_dir/expected_strict_stderr" ] || ! cmp -s strict.err default.err; then
    take strict.err expected_strict_stderr "$version"
elif rewriting_expected; then
    cp strict.err expected_strict_stderr
fi
expect_status "--strict" "$(status_in expected_strict_status 0)" "$(cat strict.status)"
compare "the report with --strict" expected_stdout strict.out
compare "the console with --strict" expected_strict_stderr strict.err

# A script reads the GNU lines of --strict as grep does: each begins a line,
# with the file's name, not after the CR of a console line ended LF CR.
gnu_lines=$(grep -c ': error: .*\[[a-z-]*\]$' strict.err)
found_at_start=$(grep -c '^[^[:space:][:cntrl:]][^:]*\(:[0-9][0-9]*\)\?: error: ' strict.err)
if [ "$gnu_lines" != "$found_at_start" ]; then
    echo "--- --strict: $gnu_lines lines in the GNU form, $found_at_start of them at a line's start"
    failed=1
fi

run check --check
take check.status expected_check_status 1
take check.err expected_check
expect_status "--check" "$(status_in expected_check_status 1)" "$(cat check.status)"
compare "standard output with --check" /dev/null check.out
compare "the findings of --check" expected_check check.err

# A report that --strict doubts is never posted nor recorded: the same run
# writing a packet and a history ends with status 2 and a line for each
# saying why in place of the closing line, leaves nothing in the packet
# folder and makes no history.
if [ "$(status_in expected_strict_status 0)" = 2 ]; then
    mkdir inbound
    end_line=$'\r\n + Tarnwick v'"$version"$', End.\r\n'
    {
        head -c $(($(wc -c <expected_strict_stderr) - ${#end_line})) expected_strict_stderr
        printf "tarnwick: nothing recorded in 'week.db': --strict found the report in doubt\n"
        printf 'tarnwick: no packet written: --strict found the report in doubt\n'
    } >expected_posted_stderr
    run posted --strict --packet=inbound --post=HUB.STATS --from=2:250/100 --history=week.db
    expect_status "--strict with a packet" 2 "$(cat posted.status)"
    compare "standard output with a packet" /dev/null posted.out
    compare "the console with a packet" expected_posted_stderr posted.err
    if [ -n "$(ls -A inbound)" ]; then
        echo "--- the packet folder holds: $(ls -A inbound)"
        failed=1
    fi
    if [ -e week.db ]; then
        echo "--- a history was made: $(ls week.db*)"
        failed=1
    fi
fi
exit $failed
