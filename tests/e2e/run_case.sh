#!/usr/bin/env bash
# Runs one end-to-end case against the built binary and compares stdout,
# stderr and the exit status byte for byte.
#
# usage: run_case.sh PROGRAM MKSTAT CASE_DIR VERSION
#
# PROGRAM is tarnwick, or tarnwick-dump for a case whose folder name begins
# with dump_ (tests/CMakeLists.txt chooses it by that prefix). VERSION is the
# built version (CMake's project version); it replaces each @VERSION@ in the
# expected output, so that no expectation spells it.
#
# A case folder holds:
#   args              the arguments, one per line (optional)
#   stdin             standard input (optional; /dev/null otherwise)
#   *.statdesc        statistics file descriptions, built into the file of the
#                     same name without .statdesc by tarnwick-mkstat
#   expected_stdout, expected_stderr   exact expected output (absent = empty)
#   expected_status   exit status (absent = 0)
#   stdout_target     a path standard output goes to instead (e.g. /dev/full)
#   limit_as          an address-space limit in KiB (ulimit -v) for the run
#   limit_file_size   a file-size limit in KiB (ulimit -f) for the run, with
#                     SIGXFSZ ignored: a write past it fails with EFBIG
#   limit_cpu         a CPU-time limit in seconds (ulimit -t): a guard that
#                     turns a run gone quadratic into a failure, not a timing;
#                     ten times as long under an emulator
#   setup             a bash script run first in the scratch folder, to make
#                     inputs (and their expected output) too large to keep;
#                     @VERSION@ in the output it makes is replaced too
#   stdin_pipe        standard input comes through a pipe, not from a file
#   stdin_trickle     standard input comes through a pipe a few bytes at a
#                     time (the number the file holds), with a pause after
#                     each piece, so records straddle the reads
#   fifo              "NAME SOURCE": NAME is made a named pipe that gets the
#                     bytes of SOURCE once the program has opened it, and
#                     that opening must be read-only
#   skip_on_windows   the case cannot run on Windows, for the reason the file
#                     gives: skipped (status 77) there
#   skip_under_sanitizer   the case is skipped (status 77) when the binary is
#                     built with AddressSanitizer (TARNWICK_SANITIZE=1 in the
#                     environment, set by CMake), e.g. for limit_as: its
#                     shadow memory needs far more address space than that
#   strict_html       every HTML page of the case (its standard output when
#                     that is a page, and the --format=html run's) must pass
#                     tests/e2e-support/strict_html.py: html5lib's strict
#                     parser, and no markup that came from a name. Checked
#                     when TARNWICK_STRICT_HTML=1 is in the environment: CMake
#                     registers that run of the case apart (CASE.strict_html,
#                     label real-parts), so the plain run needs no html5lib
#   fixtures          inputs shared with other cases, one per line: a folder
#                     or a file under tests/e2e-fixtures/. A folder's files
#                     are copied in first, then the case's own files on top.
#
# A case that ends in a report (status 0, the report title in expected_stdout)
# is run three times more, with --format=json, --format=csv and --format=html
# before its arguments; see check_other_formats below. Then it is recorded in
# a history and reprinted from it in each format; see check_reprints.
#
# A cross build runs both programs through an emulator, from the environment:
#   TARNWICK_EMULATOR  the command put before each program (Wine, qemu-user)
#   TARNWICK_TARGET    windows: standard output is text there, so each line
#                      feed of expected_stdout is expected as CR LF
# Cases that need what the target lacks are skipped (status 77), saying why.
#
# No input file may change during the run: every file of the case is hashed
# before and after it.
#
# With TARNWICK_REWRITE_EXPECTED=1 in the environment, the outputs are not
# compared but written into CASE_DIR's expected files (and expected_status),
# see tests/e2e-support/expected_files.sh; not those that the setup makes.
set -u
tarnwick=$1 mkstat=$2 case_dir=$3 version=$4
support_dir=$(cd "$(dirname "$0")/../e2e-support" && pwd)
case_dir=$(cd "$case_dir" && pwd)
skipped=77
# shellcheck source-path=SCRIPTDIR source=../e2e-support/expected_files.sh
source "$support_dir/expected_files.sh"
if rewriting_expected && [ -n "$(rewrite_unsupported)" ]; then
    echo "--- TARNWICK_REWRITE_EXPECTED: $(rewrite_unsupported)"
    exit 1
fi

if [ -f "$case_dir/skip_under_sanitizer" ] && [ "${TARNWICK_SANITIZE:-0}" = 1 ]; then
    echo "skipped: the binary is built with AddressSanitizer"
    exit $skipped
fi

target=${TARNWICK_TARGET:-native}
emulator=()
read -r -a emulator <<<"${TARNWICK_EMULATOR:-}"

# Why the case cannot run on this target; nothing when it can.
unsupported_reason() {
    local dir=$1
    if [ ${#emulator[@]} -gt 0 ] && [ -f "$dir/limit_as" ]; then
        echo "an address-space limit would bind the emulator, not the program"
    elif [ ${#emulator[@]} -gt 0 ] && [ -f "$dir/limit_file_size" ]; then
        echo "a file-size limit would bind the emulator, not the program"
    elif [ "$target" = windows ] && [ -f "$dir/fifo" ]; then
        echo "named pipes (mkfifo) are POSIX-only"
    elif [ "$target" = windows ] && grep -qs /dev/stdin "$dir"/*.cfg; then
        echo "the configuration names /dev/stdin, which is POSIX-only"
    elif [ "$target" = windows ] && grep -qs /proc/self "$dir/args"; then
        echo "/proc/self is Linux's"
    elif [ "$target" = windows ] && [ -f "$dir/skip_on_windows" ]; then
        cat "$dir/skip_on_windows"
    fi
}
reason=$(unsupported_reason "$case_dir")
if [ -n "$reason" ]; then
    echo "skipped on $target: $reason"
    exit $skipped
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# shellcheck source-path=SCRIPTDIR source=../e2e-support/fixtures.sh
source "$support_dir/fixtures.sh"
if [ -f "$case_dir/fixtures" ]; then
    copy_fixtures "$case_dir/fixtures" "$scratch" || exit 2
fi
cp -R "$case_dir"/. "$scratch"/
cd "$scratch" || exit 2

expected_before_setup=$(expected_hashes)
if [ -f setup ]; then
    bash setup || exit 2
fi
expected_after_setup=$(expected_hashes)
for expected in expected_stdout expected_stderr; do
    [ -f "$expected" ] && { LC_ALL=C sed -i "s/@VERSION@/$version/g" "$expected" || exit 2; }
done

while IFS= read -r -d '' desc; do
    "${emulator[@]}" "$mkstat" "$desc" "${desc%.statdesc}" || exit 2
done < <(find . -name '*.statdesc' -print0)

args=()
[ -f args ] && mapfile -t args < args
stdin=/dev/null
[ -f stdin ] && stdin=stdin
out_target=actual_stdout
[ -f stdout_target ] && out_target=$(cat stdout_target)
limit=unlimited
[ -f limit_as ] && limit=$(cat limit_as)
cpu_limit=unlimited
[ -f limit_cpu ] && cpu_limit=$(cat limit_cpu)
file_size_limit=unlimited
[ -f limit_file_size ] && file_size_limit=$(cat limit_file_size)
# An emulator takes several times the CPU of a native run; the limit guards
# against a run gone quadratic, which stays far beyond ten times it.
if [ "$cpu_limit" != unlimited ] && [ ${#emulator[@]} -gt 0 ]; then
    cpu_limit=$((cpu_limit * 10))
fi

input_hashes() {
    find . -type f ! -name 'actual_*' -print0 | sort -z | xargs -0 -r sha256sum
}
hashes_before=$(input_hashes)

run_tarnwick() {
    (trap '' XFSZ && ulimit -v "$limit" -t "$cpu_limit" -f "$file_size_limit" && LC_ALL=C exec "${emulator[@]}" "$tarnwick" "${args[@]}") >"$out_target" 2>actual_stderr
}
# Feeds the named pipe once the program (process $1) has it open, after
# checking that it opened it for reading only: access mode 0 in fdinfo.
feed_fifo() {
    local pid=$1 name source fd mode=""
    read -r name source <fifo
    exec 3>"$name"
    for _ in $(seq 200); do
        for fd in /proc/"$pid"/fd/*; do
            [ "$(readlink "$fd")" = "$PWD/$name" ] || continue
            mode=$(awk '/^flags:/ { print substr($2, length($2)) % 4 }' "/proc/$pid/fdinfo/${fd##*/}")
        done
        [ -n "$mode" ] && break
        sleep 0.05
    done
    if [ "$mode" != 0 ]; then
        echo "--- $name was not opened read-only (access mode ${mode:-unknown})"
        kill "$pid"
        exec 3>&-
        return 1
    fi
    cat "$source" >&3
    exec 3>&-
}

# Writes FILE in pieces of SIZE bytes with a pause after each.
trickle() {
    local file=$1 size=$2 length offset
    length=$(wc -c <"$file")
    for ((offset = 0; offset < length; offset += size)); do
        tail -c +$((offset + 1)) "$file" | head -c "$size"
        sleep 0.01
    done
}

fifo_failed=0
if [ -f fifo ]; then
    mkfifo "$(cut -d' ' -f1 fifo)" || exit 2
    (ulimit -v "$limit" -t "$cpu_limit" && LC_ALL=C exec "${emulator[@]}" "$tarnwick" "${args[@]}") <"$stdin" >"$out_target" 2>actual_stderr &
    pid=$!
    feed_fifo "$pid" || fifo_failed=1
    wait "$pid"
elif [ -f stdin_pipe ]; then
    cat "$stdin" | run_tarnwick
elif [ -f stdin_trickle ]; then
    trickle "$stdin" "$(cat stdin_trickle)" | run_tarnwick
else
    run_tarnwick <"$stdin"
fi
status=$?
[ -f actual_stdout ] || : >actual_stdout

failed=$fifo_failed
if [ "$(input_hashes)" != "$hashes_before" ]; then
    echo "--- the run changed its input files:"
    diff <(echo "$hashes_before") <(input_hashes)
    failed=1
fi

# The outputs become the case's expected files, and so compare equal below.
rewrite_case() {
    local output
    for output in stdout stderr; do
        if made_by_setup "expected_$output" "$expected_before_setup" "$expected_after_setup"; then
            echo "--- expected_$output is made by the setup: not rewritten"
        elif rewrite_expected "actual_$output" "$case_dir/expected_$output" "$version"; then
            cp "actual_$output" "expected_$output"
        else
            failed=1
        fi
    done
    if made_by_setup expected_status "$expected_before_setup" "$expected_after_setup"; then
        echo "--- expected_status is made by the setup: not rewritten"
    else
        rewrite_expected_status "$status" "$case_dir/expected_status" 0
        echo "$status" >expected_status
    fi
}
rewriting_expected && rewrite_case

compare() {
    local expected=$1 actual=$2
    [ -f "$expected" ] || : >"$expected"
    if ! cmp -s "$expected" "$actual"; then
        echo "--- $expected differs (expected | actual, control characters shown):"
        diff <(cat -A "$expected") <(cat -A "$actual")
        failed=1
    fi
}
[ -f expected_stdout ] || : >expected_stdout
if [ "$target" = windows ]; then
    sed -z 's/\n/\r\n/g' expected_stdout >expected_stdout_crlf
    compare expected_stdout_crlf actual_stdout
else
    compare expected_stdout actual_stdout
fi
compare expected_stderr actual_stderr
expected_status=0
[ -f expected_status ] && expected_status=$(tr -d '[:space:]' < expected_status)
if [ "$status" != "$expected_status" ]; then
    echo "--- exit status: expected $expected_status, got $status"
    failed=1
fi

# The JSON, CSV and HTML forms of the case's report must hold exactly its figures
# (tests/e2e-support/same_figures.py reads all three with real parsers) and leave
# the console as the text run did. Standard input that was a pipe is a pipe
# again, but a case whose output goes elsewhere (stdout_target) or whose input
# is a named pipe fed once (fifo) is not run again.
check_other_formats() {
    grep -qx ' \* Tarnwick v.* EchoMail Flow Report \*' expected_stdout || return 0
    [ "$expected_status" = 0 ] && [ ! -f stdout_target ] && [ ! -f fifo ] || return 0
    if ! command -v python3 >/dev/null; then
        echo "--- python3 is needed to read the JSON, CSV and HTML reports (scripts/bootstrap)"
        failed=1
        return
    fi
    local case_args=("${args[@]}") format args out_target format_status checker
    checker=$(dirname "$0")/../e2e-support/same_figures.py
    [[ $checker = /* ]] || checker=$OLDPWD/$checker # $0 as given, before the cd to the scratch folder
    mv actual_stderr actual_text_stderr
    for format in json csv html; do
        args=("--format=$format" "${case_args[@]}")
        out_target=actual_$format
        if [ -f stdin_pipe ] || [ -f stdin_trickle ]; then
            cat "$stdin" | run_tarnwick
        else
            run_tarnwick <"$stdin"
        fi
        format_status=$?
        mv actual_stderr "actual_${format}_stderr"
        compare actual_text_stderr "actual_${format}_stderr"
        if [ "$format_status" != 0 ]; then
            echo "--- exit status with --format=$format: $format_status"
            failed=1
        fi
    done
    # The text report keeps the names' bytes: the checker reads them in the
    # charset the other formats were given.
    local arg charset=()
    for arg in "${case_args[@]}"; do
        [ "$arg" = -- ] && break
        [[ $arg == --charset=* ]] && charset=("$arg")
    done
    if ! python3 "$checker" "${charset[@]}" actual_stdout actual_json actual_csv actual_html; then
        echo "--- the JSON, CSV or HTML report differs from the text report (above)"
        failed=1
    fi
}
check_other_formats

# The same report recorded in a history, then reprinted from it alone in
# each format: the recording leaves the report as it was, and each reprint
# is byte for byte the report that format gave (the runs above).
check_reprints() {
    [ -f actual_json ] || return 0
    # A case that names a history itself keeps to it.
    [[ " ${args[*]} " == *" --history"* ]] && return 0
    local case_args=("${args[@]}") history=$PWD/actual_history.db format out_target
    args=("--history=$history" --period=e2e "${case_args[@]}")
    out_target=actual_recorded
    if [ -f stdin_pipe ] || [ -f stdin_trickle ]; then
        cat "$stdin" | run_tarnwick
    else
        run_tarnwick <"$stdin"
    fi
    if [ $? != 0 ]; then
        echo "--- recording in a history failed:"
        cat actual_stderr
        failed=1
        return
    fi
    compare actual_stdout actual_recorded
    for format in text json csv html; do
        args=("--history=$history" --reprint=e2e "--format=$format")
        out_target=actual_reprint_$format
        run_tarnwick </dev/null
        if [ $? != 0 ]; then
            echo "--- reprinting with --format=$format failed:"
            cat actual_stderr
            failed=1
            continue
        fi
        if [ "$format" = text ]; then
            compare actual_stdout "actual_reprint_$format"
        else
            compare "actual_$format" "actual_reprint_$format"
        fi
    done
}
check_reprints

# A python3 that has html5lib: Debian's python3-html5lib belongs to the
# system's python3, which another python3 first on the PATH can shadow.
html5lib_python() {
    local python
    for python in python3 /usr/bin/python3; do
        "$python" -c 'import html5lib' 2>/dev/null && { echo "$python"; return 0; }
    done
    return 1
}

check_strict_html() {
    [ -f strict_html ] && [ "${TARNWICK_STRICT_HTML:-0}" = 1 ] || return 0
    local pages=() python
    head -n 1 actual_stdout | tr -d '\r' | grep -qx '<!doctype html>' && pages+=(actual_stdout)
    [ -f actual_html ] && pages+=(actual_html)
    if [ ${#pages[@]} -eq 0 ]; then
        echo "--- strict_html: the case wrote no HTML page"
        failed=1
    elif ! python=$(html5lib_python); then
        echo "--- python3-html5lib is needed to check the HTML page (scripts/bootstrap)"
        failed=1
    elif ! "$python" "$support_dir/strict_html.py" "${pages[@]}"; then
        failed=1
    fi
}
check_strict_html
exit $failed
