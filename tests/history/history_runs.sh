#!/usr/bin/env bash
# The history as an operator meets it, on the example week: the default
# period (the ISO week of the newest statistics file), a period refused
# twice, --replace, a packet not posted twice unless --repost, a run
# --strict doubts, two runs at once, --check of a history, a reprint's
# options, and a history that cannot take the period: the report is
# written all the same, the run ends with status 1 and the file is as it
# was; a run killed while it records, and two runs posting one period at
# the same instant. Times and packet names, which change from run to run, are compared
# as TIME and PACKET.
#
# usage: history_runs.sh TARNWICK MKSTAT EXAMPLES_DIR FIXTURES_DIR
# FIXTURES_DIR holds history files of each schema version (fixtures/README.md).
# A cross build runs the programs through TARNWICK_EMULATOR; with
# TARNWICK_TARGET=windows the reports come with CR LF line ends.
set -u
tarnwick=$1 mkstat=$2 examples=$3 fixtures=$4
emulator=()
read -r -a emulator <<<"${TARNWICK_EMULATOR:-}"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -R "$examples/tarnwick.cfg" "$examples/week" "$scratch"/ || exit 2
cd "$scratch" || exit 2
# Sunday of 2026-W51 is the newest file's day.
touch -d '2026-12-14 06:00:00 UTC' week/*.sta && touch -d '2026-12-20 23:00:00 UTC' week/sun.sta
# A report as the target writes it: with CR LF line ends on Windows.
as_written() {
    if [ "${TARNWICK_TARGET:-}" = windows ]; then
        sed -z 's/\n/\r\n/g' "$1" >"crlf_$(basename "$1")"
        echo "crlf_$(basename "$1")"
    else
        echo "$1"
    fi
}
report=$(as_written "$examples/report.txt")

failed=0
fail() {
    echo "--- $*"
    failed=1
}
tarnwick() { LC_ALL=C "${emulator[@]}" "$tarnwick" "$@"; }
normalized() { sed -E 's/[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z/TIME/g; s/[0-9a-f]{8}\.pkt/PACKET/g' "$1"; }

# Runs tarnwick with ARGS; checks its status, that standard output is the
# example's report (or the file given with --stdout=FILE, - for empty)
# and that standard error, normalized, is EXPECTED_STDERR.
check_run() {
    local name=$1 status=$2 expected_stderr=$3 expected_stdout=$report
    shift 3
    if [[ $1 == --stdout=* ]]; then
        expected_stdout=${1#--stdout=}
        shift
    fi
    [ "$expected_stdout" = - ] && expected_stdout=/dev/null
    tarnwick "$@" >out 2>err
    local got=$?
    [ "$got" = "$status" ] || fail "$name: exit status $got, expected $status"
    cmp -s out "$expected_stdout" || fail "$name: standard output is not $expected_stdout"
    if [ "$(normalized err)" != "$expected_stderr" ]; then
        fail "$name: standard error differs (expected | actual):"
        diff <(printf '%s\n' "$expected_stderr") <(normalized err)
    fi
}
packets() { find inbound -name '*.pkt' | wc -l; }

check_run default_period 0 "" --quiet --history=hub.db tarnwick.cfg /f
check_run reprint_default_period 0 "" --quiet --history=hub.db --reprint=2026-W51
tarnwick --history=hub.db --replace tarnwick.cfg /f >out 2>err
grep -q 'Recorded period 2026-W51 in hub.db$' err || fail "the console does not name the period recorded"
check_run period_twice 1 \
    "tarnwick: period 2026-W51 not recorded: it is in 'hub.db' already, recorded at TIME (--replace records it anew)" \
    --quiet --history=hub.db tarnwick.cfg /f
check_run replaced 0 "" --quiet --history=hub.db --replace tarnwick.cfg /f
check_run period_named 0 "" --quiet --history=hub.db --period="week 51 (test)" tarnwick.cfg /f
check_run reprint_named 0 "" --quiet --history=hub.db --reprint="week 51 (test)"
check_run reprint_missing 1 \
    "tarnwick: cannot reprint period 2026-W50: 'hub.db': no period '2026-W50' is recorded there" \
    --stdout=- --quiet --history=hub.db --reprint=2026-W50

# A bill given to a reprint is the one it prints.
tarnwick --bill=50 --bill-by=msgs tarnwick.cfg /f >billed 2>/dev/null
check_run reprint_with_bill 0 "" --stdout=billed --quiet --history=hub.db --reprint=2026-W51 \
    --bill=50 --bill-by=msgs

# A packet goes out once a period; --replace keeps it, --repost sends another.
mkdir inbound
post=(--bill=120 --bill-exclude=2:250/200 --packet=inbound --post=HUB.STATS --bill-netmail
    --from=2:250/100 tarnwick.cfg /f)
check_run posted 0 "" --stdout=- --quiet --history=posted.db "${post[@]}"
[ "$(packets)" = 1 ] || fail "posted: $(packets) packets"
check_run not_posted_again 0 \
    "tarnwick: no packet written: period 2026-W51 was posted in inbound/PACKET at TIME (--repost posts it again)" \
    --stdout=- --quiet --history=posted.db --replace "${post[@]}"
[ "$(packets)" = 1 ] || fail "not_posted_again: $(packets) packets"
check_run still_not_posted_again 0 \
    "tarnwick: no packet written: period 2026-W51 was posted in inbound/PACKET at TIME (--repost posts it again)" \
    --stdout=- --quiet --history=posted.db --replace "${post[@]}"
check_run reposted 0 "" --stdout=- --quiet --history=posted.db --replace --repost "${post[@]}"
[ "$(packets)" = 2 ] || fail "reposted: $(packets) packets"
check_run posted_twice 1 \
    "tarnwick: no packet written, period 2026-W51 not recorded: it is in 'posted.db' already, recorded at TIME (--replace records it anew)" \
    --stdout=- --quiet --history=posted.db "${post[@]}"
[ "$(packets)" = 2 ] || fail "posted_twice: $(packets) packets"

# A run --strict doubts records nothing.
{ echo "statfile week/missing.sta"; cat tarnwick.cfg; } >doubtful.cfg
tarnwick --quiet --strict --history=doubt.db doubtful.cfg /f >/dev/null 2>err
status=$?
[ "$status" = 2 ] || fail "doubtful: exit status $status"
grep -qx "tarnwick: nothing recorded in 'doubt.db': --strict found the report in doubt" err ||
    fail "doubtful: the console does not say that nothing was recorded"
# No file was made: the system says so in its own words.
tarnwick --quiet --history=doubt.db --reprint=2026-W51 >out 2>err
status=$?
[ "$status" = 1 ] && [ ! -s out ] && [ ! -e doubt.db ] &&
    grep -q "^tarnwick: cannot reprint period 2026-W51: 'doubt.db': unable to open database file" err ||
    fail "doubtful_not_recorded: status $status, $(cat err)"

# Two runs at once: the second waits for the first's lock.
tarnwick --quiet --history=together.db --period=one tarnwick.cfg /f >/dev/null 2>err_one &
first=$!
tarnwick --quiet --history=together.db --period=two tarnwick.cfg /f >/dev/null 2>err_two
second=$?
wait "$first" || fail "together: the first run failed: $(cat err_one)"
[ "$second" = 0 ] || fail "together: the second run failed: $(cat err_two)"
check_run together_one 0 "" --quiet --history=together.db --reprint=one
check_run together_two 0 "" --quiet --history=together.db --reprint=two

# A file of schema version 1 reprints as it did and takes a new period.
cp "$fixtures/schema_version_1.db" old.db
check_run version_1_reprint 0 "" --stdout="$(as_written "$fixtures/schema_version_1_report.txt")" \
    --quiet --history=old.db --reprint=2026-W51
check_run version_1_records 0 "" --quiet --history=old.db --period=2026-W52 tarnwick.cfg /f
check_run version_1_keeps_its_packet 0 \
    "tarnwick: no packet written: period 2026-W51 was posted in inbound/PACKET at TIME (--repost posts it again)" \
    --stdout=- --quiet --history=old.db --replace "${post[@]}"

# A file that is no database: the report stands, the file stays.
head -c 10000 /dev/zero | tr '\0' 'x' >notes.db
cp notes.db notes.before
check_run not_a_database 1 \
    "tarnwick: period 2026-W51 not recorded: 'notes.db': file is not a database; the history is as it was" \
    --quiet --history=notes.db tarnwick.cfg /f
cmp -s notes.db notes.before || fail "not_a_database: the file changed"
check_run check_not_a_database 1 \
    "notes.db: error: the history cannot be used: file is not a database [history-unusable]
tarnwick.cfg: 1 error, 0 warnings" --stdout=- --check --history=notes.db tarnwick.cfg
check_run check_good_history 0 "" --stdout=- --check --quiet --history=hub.db tarnwick.cfg

# A read-only file; root writes any file, so only another user can see it.
if [ "$(id -u)" != 0 ] && [ "${TARNWICK_TARGET:-}" != windows ]; then
    cp hub.db readonly.db && chmod a-w readonly.db
    tarnwick --quiet --history=readonly.db --period=new tarnwick.cfg /f >out 2>err
    [ $? = 1 ] && grep -q "^tarnwick: period new not recorded: 'readonly.db': .*readonly" err ||
        fail "read_only: $(cat err)"
fi

# A file-size limit during the commit, where the system gives one: a hub of
# many areas, more than the limit takes.
if [ ${#emulator[@]} -eq 0 ]; then
    {
        for area in $(seq 400); do
            echo "area AREA.$area 10 2000 count=10"
            for node in $(seq 10); do echo "node 2:250/$node 10 2000"; done
        done
    } >many.dat.statdesc
    "$mkstat" many.dat.statdesc many.dat || exit 2
    echo "statfile many.dat" >many.cfg
    tarnwick --quiet --history=limited.db --period=small tarnwick.cfg /f >/dev/null 2>&1
    cp limited.db limited.before
    (trap '' XFSZ && ulimit -f 48 && exec "$tarnwick" --quiet --history=limited.db --period=large many.cfg) 2>err | cat >/dev/null
    grep -Eqx "tarnwick: period large not recorded: 'limited.db': (disk I/O error( \(File too large\))?|database or disk is full); the history is as it was" err ||
        fail "file_size_limit: $(cat err)"
    cmp -s limited.db limited.before || fail "file_size_limit: the file changed"
    check_run file_size_limit_kept 0 "" --quiet --history=limited.db --reprint=small

    # A run killed while it records, at moments from its start to past its
    # end (recording this hub takes a few tenths of a second): the history
    # holds the period whole or not at all, still reads, and takes it later.
    awk 'BEGIN { for (a = 1; a <= 20000; a++) { print "area AREA." a " 10 2000 count=10"
        for (n = 1; n <= 10; n++) print "node 2:250/" n " 10 2000" } }' >big.dat.statdesc
    "$mkstat" big.dat.statdesc big.dat || exit 2
    echo "statfile big.dat" >big.cfg
    tarnwick big.cfg >big.txt 2>/dev/null
    tarnwick --quiet --history=killed.db --period=small tarnwick.cfg /f >/dev/null 2>&1
    for delay in 0 0.01 0.03 0.06 0.1 0.15 0.2 0.3 0.5 1; do
        "$tarnwick" --quiet --history=killed.db --period=large big.cfg >/dev/null 2>&1 &
        sleep "$delay"
        kill -KILL $! 2>/dev/null
        wait $! 2>/dev/null
        check_run "killed_after_$delay" 0 "" --quiet --history=killed.db --reprint=small
        tarnwick --quiet --history=killed.db --reprint=large >large.txt 2>err && break
        grep -q "no period 'large' is recorded there" err || fail "killed_after_$delay: $(cat err)"
    done
    if [ ! -s large.txt ]; then
        tarnwick --quiet --history=killed.db --period=large big.cfg >/dev/null 2>err ||
            fail "killed: the history takes no period after the kills: $(cat err)"
        tarnwick --quiet --history=killed.db --reprint=large >large.txt 2>/dev/null
    fi
    cmp -s large.txt big.txt || fail "killed: the period recorded is not whole"

    # Two runs for one period at the same instant, each posting: one posts
    # and records it, the other neither.
    mkdir same_instant
    same=(--quiet --history=same.db --period=same --packet=same_instant --post=HUB.STATS
        --from=2:250/100 tarnwick.cfg /f)
    "$tarnwick" "${same[@]}" >/dev/null 2>err_a &
    first=$!
    "$tarnwick" "${same[@]}" >/dev/null 2>err_b &
    second=$!
    wait "$first"
    status_a=$?
    wait "$second"
    status_b=$?
    [ "$(find same_instant -name '*.pkt' | wc -l)" = 1 ] ||
        fail "same_instant: $(ls same_instant) in the folder"
    [ "$((status_a + status_b))" = 1 ] || fail "same_instant: statuses $status_a and $status_b"
    grep -q "not recorded: it is in 'same.db' already" err_a err_b ||
        fail "same_instant: neither run was refused: $(cat err_a err_b)"
fi

exit $failed
