#!/usr/bin/env bash
# usage: check_example_week.sh GENERATOR TARNWICK EXAMPLES_DIR
# The shipped statistics files must be what the generator makes today, and
# the shipped report what Tarnwick prints for them.
set -u
generator=$1 tarnwick=$2 examples=$3

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$generator" "$scratch" || exit 1

failed=0
for made in "$scratch"/*; do
    name=$(basename "$made")
    if ! cmp -s "$made" "$examples/week/$name"; then
        echo "--- examples/week/$name differs from the generator's; rerun it (see examples/README.md)"
        failed=1
    fi
done

(cd "$examples" && LC_ALL=C "$tarnwick" tarnwick.cfg /f) >"$scratch/report.txt" 2>/dev/null
if ! cmp -s "$scratch/report.txt" "$examples/report.txt"; then
    echo "--- examples/report.txt differs from the report Tarnwick prints:"
    diff "$examples/report.txt" "$scratch/report.txt"
    failed=1
fi
exit $failed
