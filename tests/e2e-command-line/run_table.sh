#!/usr/bin/env bash
# Runs every row of a table of command lines as an end-to-end case, through
# tests/e2e/run_case.sh, so that each row is compared byte for byte as a case
# folder would be (its report again in JSON, CSV and HTML, the emulator of a
# cross build, the skips of a target) at the cost of one ctest test.
#
# usage: run_table.sh PROGRAM MKSTAT TABLE_DIR VERSION
#
# TABLE_DIR holds:
#   table        one row per line (# starts a comment line): the row's name,
#                the expected exit status, the expected standard output and
#                standard error (names of files in expected/, or - for
#                empty), the fixtures (names under tests/e2e-fixtures/,
#                comma-separated, or - for none), then the arguments,
#                separated by blanks, quoted as xargs reads them: an
#                argument in single quotes may hold blanks
#   expected/    the expected outputs, one file for every row that expects it
#   inputs/ROW/  the row's own files, copied into its case folder: inputs,
#                or any other file of run_case.sh's case folder, such as
#                stdout_target or skip_on_windows
#
# The status is 0 when no row failed and some row ran, 77 when every row was
# skipped, 1 when a row failed; each row's result is written, a failed row's
# with run_case.sh's account of it.
#
# With TARNWICK_REWRITE_EXPECTED=1 in the environment (see
# tests/e2e-support/expected_files.sh), each row's outputs are written into
# the files of expected/ it names, and its status into the table. A row
# whose output is no longer empty, or that needs other bytes in a file that
# another row names too, fails, saying so: the table is to be edited.
set -u
tarnwick=$1 mkstat=$2 table_dir=$3 version=$4
run_case=$(cd "$(dirname "$0")/../e2e" && pwd)/run_case.sh
# shellcheck source-path=SCRIPTDIR source=../e2e-support/expected_files.sh
source "$(dirname "$0")/../e2e-support/expected_files.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Writes the case folder $scratch/ROW for one row of the table.
make_case() {
    local row=$1 status=$2 stdout=$3 stderr=$4 fixtures=$5 dir=$scratch/$1
    shift 5
    mkdir "$dir" || return 1
    [ -d "$table_dir/inputs/$row" ] && { cp -R "$table_dir/inputs/$row"/. "$dir"/ || return 1; }
    printf '%s\n' "$status" >"$dir/expected_status"
    [ $# -gt 0 ] && printf '%s\n' "$@" >"$dir/args"
    [ "$fixtures" = - ] || tr ',' '\n' <<<"$fixtures" >"$dir/fixtures"
    local expected
    for expected in "stdout:$stdout" "stderr:$stderr"; do
        [ "${expected#*:}" = - ] && continue
        if [ ! -f "$table_dir/expected/${expected#*:}" ]; then
            echo "--- no expected/${expected#*:} in $table_dir"
            return 1
        fi
        cp "$table_dir/expected/${expected#*:}" "$dir/expected_${expected%%:*}" || return 1
    done
}

# The expected/ files rewritten so far, with the row that wrote each.
declare -A rewritten_by=()

# Puts what run_case.sh rewrote in the case folder of row $1, on line $2 of
# the table, back where the table has it. Writes what went wrong, if anything.
rewrite_row() {
    local row=$1 line=$2 status=$3 stdout=$4 stderr=$5 dir=$scratch/$1 expected name
    for expected in "stdout:$stdout" "stderr:$stderr"; do
        name=${expected#*:}
        if [ "$name" = - ]; then
            [ -s "$dir/expected_${expected%%:*}" ] || continue
            echo "--- its ${expected%%:*} is no longer empty: name a file of expected/ for it in the table"
            continue
        fi
        if [ -n "${rewritten_by[$name]:-}" ]; then
            cmp -s "$dir/expected_${expected%%:*}" "$table_dir/expected/$name" && continue
            echo "--- expected/$name would differ from row ${rewritten_by[$name]}'s: give it a file of its own"
            continue
        fi
        cp "$dir/expected_${expected%%:*}" "$table_dir/expected/$name"
        rewritten_by[$name]=$row
    done
    local new_status
    new_status=$(tr -d '[:space:]' <"$dir/expected_status")
    [ "$new_status" = "$status" ] ||
        sed -i "${line}s/^\([^[:space:]]*[[:space:]]*\)[^[:space:]]*/\1$new_status/" "$table_dir/table"
}

ran=0 failed=0 line=0
while read -r row status stdout stderr fixtures arguments; do
    line=$((line + 1))
    [[ -z $row || $row == \#* ]] && continue
    if ! listed=$(xargs -r printf '%s\n' <<<"$arguments" 2>&1); then
        echo "FAIL $row: its arguments: $listed"
        failed=1
        continue
    fi
    args=()
    [ -z "$listed" ] || mapfile -t args <<<"$listed"
    if ! output=$(make_case "$row" "$status" "$stdout" "$stderr" "$fixtures" "${args[@]}"); then
        echo "FAIL $row: $output"
        failed=1
        continue
    fi
    output=$(bash "$run_case" "$tarnwick" "$mkstat" "$scratch/$row" "$version" 2>&1)
    case_status=$?
    if [ $case_status = 0 ] && rewriting_expected; then
        # Not in a subshell: it keeps rewritten_by.
        rewrite_row "$row" "$line" "$status" "$stdout" "$stderr" >"$scratch/rewrite_problems"
        problem=$(<"$scratch/rewrite_problems")
        [ -z "$problem" ] || { output+=${output:+$'\n'}$problem && case_status=1; }
    fi
    case $case_status in
        0)
            echo "ok   $row"
            ran=1
            ;;
        77) echo "skip $row: $output" ;;
        *)
            echo "FAIL $row"
            printf '%s\n' "$output"
            failed=1
            ;;
    esac
done <"$table_dir/table"

[ $failed -eq 0 ] || exit 1
[ $ran -eq 1 ] || exit 77
