#!/usr/bin/env bash
# Runs one end-to-end case against the built binary and compares stdout,
# stderr and the exit status byte for byte.
#
# usage: run_case.sh TARNWICK MKSTAT CASE_DIR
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
set -u
tarnwick=$1 mkstat=$2 case_dir=$3

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -R "$case_dir"/. "$scratch"/
cd "$scratch" || exit 2

while IFS= read -r -d '' desc; do
    "$mkstat" "$desc" "${desc%.statdesc}" || exit 2
done < <(find . -name '*.statdesc' -print0)

args=()
[ -f args ] && mapfile -t args < args
stdin=/dev/null
[ -f stdin ] && stdin=stdin
out_target=actual_stdout
[ -f stdout_target ] && out_target=$(cat stdout_target)
limit=unlimited
[ -f limit_as ] && limit=$(cat limit_as)

(ulimit -v "$limit" && LC_ALL=C exec "$tarnwick" "${args[@]}") <"$stdin" >"$out_target" 2>actual_stderr
status=$?
[ -f actual_stdout ] || : >actual_stdout

failed=0
compare() {
    local expected=$1 actual=$2
    [ -f "$expected" ] || : >"$expected"
    if ! cmp -s "$expected" "$actual"; then
        echo "--- $expected differs (expected | actual, control characters shown):"
        diff <(cat -A "$expected") <(cat -A "$actual")
        failed=1
    fi
}
compare expected_stdout actual_stdout
compare expected_stderr actual_stderr
expected_status=0
[ -f expected_status ] && expected_status=$(tr -d '[:space:]' < expected_status)
if [ "$status" != "$expected_status" ]; then
    echo "--- exit status: expected $expected_status, got $status"
    failed=1
fi
exit $failed
