#!/usr/bin/env bash
# Records the four periods of README.md in hub.db in the current folder,
# from a copy of the example hub, and keeps the report each run wrote: the
# JSON of 2026-W49 and 2026-W50 and the page of 2026-W51, each with its
# changes since the period before. Sourced by trend_runs.sh, or run to make
# the history the browser checks.
#
# usage: record.sh TARNWICK MKSTAT EXAMPLES_DIR  (or source it and call record_weeks)
# A cross build runs the programs through TARNWICK_EMULATOR.

# record_weeks TARNWICK MKSTAT EXAMPLES_DIR: returns non-zero when a run failed.
record_weeks() {
    local tarnwick=$1 mkstat=$2 examples=$3 weeks run=()
    weeks=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
    read -r -a run <<<"${TARNWICK_EMULATOR:-}"
    cp -R "$examples/tarnwick.cfg" "$examples/week" . || return 2
    "${run[@]}" "$mkstat" "$weeks/extra.sta.statdesc" week/extra.sta || return 2
    "${run[@]}" "$mkstat" "$weeks/late.sta.statdesc" week/late.sta || return 2
    sed 's| week/sun.sta||' tarnwick.cfg >w48.cfg
    { cat tarnwick.cfg; echo "statfile week/extra.sta"; echo "ignorearea GAMES.DOOR"; } >w50.cfg
    # Named last, read first: its spelling names the area.
    { cat tarnwick.cfg; echo "statfile week/late.sta"; } >w51.cfg
    local tarnwick_run=(env LC_ALL=C "${run[@]}" "$tarnwick" --quiet --history=hub.db)
    "${tarnwick_run[@]}" --period=2026-W48 w48.cfg >w48.txt &&
        "${tarnwick_run[@]}" --period=2026-W49 --bill=100 --format=json tarnwick.cfg >w49.json &&
        "${tarnwick_run[@]}" --period=2026-W50 --bill=120.000 --bill-exclude=2:250/200 \
            --format=json w50.cfg >w50.json &&
        "${tarnwick_run[@]}" --period=2026-W51 --bill=120.00 --format=html w51.cfg >w51.html
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    set -u
    record_weeks "$@"
fi
