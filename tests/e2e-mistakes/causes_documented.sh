#!/usr/bin/env bash
# The causes of status 2 are one table, the program's table of finding kinds:
# the kinds that count for --strict are the list in --help, the README's
# table and the man page's list, each in the table's order, and every kind
# of error that a row's --strict run writes is one of them.
#
# usage: causes_documented.sh PROGRAM KINDS_PROGRAM ROWS_DIR SOURCE_DIR
set -u
tarnwick=$1 kinds_program=$2 rows_dir=$3 source_dir=$4
emulator=()
read -r -a emulator <<<"${TARNWICK_EMULATOR:-}"

table=$("${emulator[@]}" "$kinds_program" | tr -d '\r') || exit 2
strict=$(printf '%s\n' "$table" | sed -n 's/^\([a-z-]*\) strict$/\1/p')
[ -n "$strict" ] || { echo "--- the table has no kind that counts for --strict"; exit 1; }

help=$(LC_ALL=C "${emulator[@]}" "$tarnwick" --help | tr -d '\r') || exit 2
# The kinds --help lists: the lines that begin with two blanks and a kind
# after the line that introduces them, up to the blank line.
listed_by_help=$(printf '%s\n' "$help" | sed -n '/\[KIND\]:$/,/^$/p' |
    sed -n 's/^  \([a-z-]*\)  .*/\1/p')
# The README's rows under the head "| kind | cause |", up to the blank line.
listed_by_readme=$(sed -n '/^| kind | cause |$/,/^$/p' "$source_dir/README.md" |
    sed -n 's/^| `\([a-z-]*\)` |.*/\1/p')
# The man page's tags in the list after "(the same list as tarnwick --help)".
listed_by_manual=$(sed -n '/tarnwick \\-\\-help" ):$/,/^\.RE$/p' "$source_dir/docs/tarnwick.1" |
    sed -n '/^\.TP$/{n;s/^\.B \([a-z\\-]*\)$/\1/p}' | sed 's/\\-/-/g')

failed=0
# Says what differs between the table's kinds and those `where` lists.
compare() {
    local where=$1 listed=$2
    if [ "$listed" != "$strict" ]; then
        echo "--- $where does not list the table's kinds that count for --strict, in order:"
        diff <(printf '%s\n' "$strict") <(printf '%s\n' "$listed")
        failed=1
    fi
}
compare "--help" "$listed_by_help"
compare "the README's table" "$listed_by_readme"
compare "the man page" "$listed_by_manual"

counted=$(cat "$rows_dir"/*/expected_strict_stderr |
    sed -n 's/^[^ ].*: error: .* \[\([a-z-]*\)\]$/\1/p' | sort -u)
[ -n "$counted" ] || { echo "--- no row's --strict run writes an error"; exit 1; }
for kind in $counted; do
    if ! printf '%s\n' "$strict" | grep -qx -- "$kind"; then
        echo "--- --strict counts $kind, which the table does not count"
        failed=1
    fi
done
exit $failed
