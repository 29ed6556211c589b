#!/usr/bin/env bash
# usage: alloc_walk.sh SHIM MKSTAT CASE_DIR OOM_MESSAGE PROGRAM [ARGUMENT...]
# Runs PROGRAM in a scratch copy of CASE_DIR once to learn its output and how
# many heap allocations it makes, then once more for every one of them with
# exactly that allocation failing (through the LD_PRELOAD library SHIM). Each
# run must end either whole (status 0, the same output and console as the
# plain run) or with the out-of-memory exit (status 1, the console ending in
# OOM_MESSAGE, a printf format, and standard output a beginning of the whole
# output); never a crash, and never status 0 with something missing.
set -u
shim=$1 mkstat=$2 case_dir=$3 oom_format=$4
shift 4

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -R "$case_dir"/. "$scratch"/
cd "$scratch" || exit 2
for desc in *.statdesc; do "$mkstat" "$desc" "${desc%.statdesc}" || exit 2; done

run() {  # run FAILING_ALLOCATION (0: none)
    local failing=$1
    shift
    env LC_ALL=C LD_PRELOAD="$shim" TARNWICK_FAIL_ALLOCATION="$failing" \
        TARNWICK_COUNT_ALLOCATIONS="$scratch/count" "$@" >out 2>err
}

run 0 "$@"
[ $? -eq 0 ] || { echo "the plain run failed"; cat err; exit 1; }
mv out whole_out
mv err whole_err
total=$(cat count)
[ "$total" -gt 0 ] || { echo "the shim counted no allocations"; exit 1; }

# shellcheck disable=SC2059
printf "$oom_format" >oom_message
failed=0
for n in $(seq 1 "$total"); do
    run "$n" "$@"
    status=$?
    if [ $status -eq 0 ] && cmp -s out whole_out && cmp -s err whole_err; then
        continue
    fi
    if [ $status -eq 1 ] && tail -c "$(wc -c <oom_message)" err | cmp -s - oom_message &&
        cmp -s out <(head -c "$(wc -c <out)" whole_out); then
        continue
    fi
    echo "--- allocation $n of $total failing: status $status, console ends:"
    tail -c 200 err | cat -A
    failed=1
done
echo "$total allocations walked"
exit $failed
