#!/usr/bin/env bash
# The causes of status 2 are one list: every kind of error that a row's
# --strict run writes (and so counts) is listed by --help, in the README's
# table and in the man page, and every kind that --help lists is in the
# other two.
#
# usage: causes_documented.sh PROGRAM ROWS_DIR SOURCE_DIR
set -u
tarnwick=$1 rows_dir=$2 source_dir=$3
emulator=()
read -r -a emulator <<<"${TARNWICK_EMULATOR:-}"

help=$(LC_ALL=C "${emulator[@]}" "$tarnwick" --help | tr -d '\r') || exit 2
readme=$source_dir/README.md
manual=$source_dir/docs/tarnwick.1
# The kinds --help lists: the lines that begin with two blanks and a kind
# after the line that introduces them, up to the blank line.
listed=$(printf '%s\n' "$help" | sed -n '/\[KIND\]:$/,/^$/p' | sed -n 's/^  \([a-z-]*\)  .*/\1/p')
[ -n "$listed" ] || { echo "--- --help lists no kind of error"; exit 1; }
counted=$(cat "$rows_dir"/*/expected_strict_stderr |
    sed -n 's/^[^ ].*: error: .* \[\([a-z-]*\)\]$/\1/p' | sort -u)
[ -n "$counted" ] || { echo "--- no row's --strict run writes an error"; exit 1; }

failed=0
for kind in $counted; do
    if ! printf '%s\n' "$listed" | grep -qx -- "$kind"; then
        echo "--- --strict counts $kind, which --help does not list"
        failed=1
    fi
done
for kind in $listed; do
    grep -q -- "^| \`$kind\` |" "$readme" || { echo "--- the README's table lacks $kind"; failed=1; }
    grep -qx -- ".B ${kind//-/\\\\-}" "$manual" || { echo "--- the man page lacks $kind"; failed=1; }
done
exit $failed
