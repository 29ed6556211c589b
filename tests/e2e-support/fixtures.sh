# shellcheck shell=bash
# Shared inputs of the end-to-end cases and the rows of operator mistakes,
# sourced by tests/e2e/run_case.sh and tests/e2e-mistakes/run_row.sh.
#
# copy_fixtures LIST DEST: copies into DEST each fixture that the file LIST
# names, one per line: a folder or a file under tests/e2e-fixtures/. A
# folder's files are copied, a file is copied as itself. Answers 2, saying
# why, when a fixture is missing or cannot be copied.
copy_fixtures() {
    local list=$1 dest=$2 root fixture
    root=$(cd "${BASH_SOURCE[0]%/*}/../e2e-fixtures" && pwd) || return 2
    while IFS= read -r fixture; do
        [ -n "$fixture" ] || continue
        if [ ! -e "$root/$fixture" ]; then
            echo "--- no fixture $fixture in $root"
            return 2
        fi
        if [ -d "$root/$fixture" ]; then
            cp -R "$root/$fixture"/. "$dest"/ || return 2
        else
            cp "$root/$fixture" "$dest"/ || return 2
        fi
    done <"$list"
}
