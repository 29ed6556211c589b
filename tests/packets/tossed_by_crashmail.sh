#!/usr/bin/env bash
# A real tosser, crashmail, tosses the packets the program writes: the
# report lands in its area (not in BAD) with CR line ends and our kludges,
# the downlink gets it exported, the same packet again is caught as a dupe
# by its MSGID, each bill's netmail lands in NETMAIL addressed to its payer,
# and --charset=cp866 gives the kludge "CHRS: CP866 2". Area names that would
# make kludge, SEEN-BY, tear and origin lines of their own, and a title that
# makes an origin line, leave the message with our control lines only: one
# MSGID, PATH, SEEN-BY, tear and origin line, stored and exported alike.
#
# usage: tossed_by_crashmail.sh TARNWICK HUB_FOLDER MKSTAT NAMES_FOLDER
# NAMES_FOLDER holds tarnwick.cfg and hub.dat.statdesc, which MKSTAT makes
# hub.dat of. Answers 77 where crashmail is missing.
set -u
tarnwick=$1 hub=$2 mkstat=$3 names=$4
here=$(cd "$(dirname "$0")" && pwd)
msg=$here/msg_file.py
if ! command -v crashmail >/dev/null; then
    echo "skipped: crashmail is not installed"
    exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 2
mkdir -p inbound outbound temp netmail bad stats store
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

cat >crashmail.prefs <<PREFS
SYSOP "Hub Sysop"
LOGFILE "$scratch/crashmail.log"
LOGLEVEL 5
DUPEFILE "$scratch/dupes" 200
DUPEMODE BAD
INBOUND "$scratch/inbound"
OUTBOUND "$scratch/outbound"
TEMPDIR "$scratch/temp"
CREATEPKTDIR "$scratch/temp"
PACKETDIR "$scratch/outbound"
STATSFILE "$scratch/crashmail.stats"
NOROUTE
CHECKSEENBY
IMPORTSEENBY
AKA 2:250/100
NODE 2:250/100 "" ""
NODE 2:250/101 "" ""
NETMAIL "NETMAIL" 2:250/100 MSG "$scratch/netmail"
AREA "BAD" 2:250/100 MSG "$scratch/bad"
AREA "HUB.STATS" 2:250/100 MSG "$scratch/stats"
EXPORT 2:250/100 2:250/101
PREFS

bill=(--bill=120.00 --bill-exclude=2:250/200)
# A nodelist that names one payer's sysop; the others' bills go to Sysop.
printf '%s\r\n' 'Zone,2,Europe,Somewhere,Zed,-Unpublished-,300' \
    'Host,250,Net,Amsterdam,Hans,-Unpublished-,300' \
    ',101,Node,Amsterdam,Ann_Plain,-Unpublished-,300' >nodelist
"$tarnwick" -C "$hub" --quiet "${bill[@]}" tarnwick.cfg >report.txt || exit 2
"$tarnwick" -C "$hub" --quiet "${bill[@]}" --packet="$scratch/inbound" --post=HUB.STATS \
    --from=2:250/100 --bill-netmail --nodelist="$scratch/nodelist" tarnwick.cfg || exit 2
cp inbound/*.pkt store/ || exit 2
# The README's set-up, security on: the packet comes from the hub's own
# address, a NODE on the area's EXPORT line.
toss() { crashmail SETTINGS crashmail.prefs TOSS >>toss.log 2>&1; }
toss || fail "crashmail failed: $(cat toss.log)"

# Whether the stored text of FILE holds the bytes of PART (no line feed in either).
part() { grep -aqF -e "$2" "$1.text"; }

python3 "$msg" stats/*.msg netmail/*.msg
set -- stats/*.msg
[ $# -eq 1 ] && [ -f "$1" ] || fail "the report is not alone in HUB.STATS: $*"
[ -z "$(ls bad)" ] || fail "messages in BAD: $(ls bad)"
part "$1" "$(tr '\n' '\r' <report.txt)" ||
    fail "the stored text does not hold the report with CR line ends"
for kludge in 'MSGID: 2:250/100 ' 'TZUTC: 0000' 'CHRS: LATIN-1 2' 'PID: Tarnwick 1.05'; do
    part "$1" $'\x01'"$kludge" || fail "no kludge $kludge"
done
part "$1" $'\r---\r * Origin: Tarnwick (2:250/100)\r' || fail "no tear line and origin line"
compgen -G 'outbound/*.pkt' >/dev/null || fail "nothing exported to the downlink"

# Each payer of the bill has its own netmail, to its sysop, with its line.
payers=$(sed -n '/^BILL:/,$p' report.txt | sed -n 's/^   \(2:[^ ]*\) .*%.*/\1/p' | sort)
addressed=$(for stored in netmail/*.msg; do
    tr '\r' '\n' <"$stored.text" >lines
    printf '%s%s\n' "$(sed -n 's/^\x01INTL \([^ ]*\) .*/\1/p' lines)" \
        "$(sed -n 's/^\x01TOPT \(.*\)/.\1/p' lines)"
done | sort)
[ -n "$payers" ] && [ "$payers" = "$addressed" ] ||
    fail "netmail addressed to [$addressed], payers are [$payers]"
for stored in netmail/*.msg; do
    to=Sysop
    grep -aqF $'\x01INTL 2:250/101 ' "$stored.text" && to="Ann Plain"
    [ "$(cat "$stored.to")" = "$to" ] || fail "$stored is not to $to"
    tr '\r' '\n' <"$stored.text" | grep -q '^   TOTAL  *120.00$' ||
        fail "$stored has no total"
done

# The same packet again: crashmail knows its MSGID.
cp store/*.pkt inbound/
toss
[ "$(ls stats/*.msg | wc -l)" -eq 1 ] || fail "the dupe was tossed into HUB.STATS again"
grep -q "Duplicate messages: *1" toss.log || fail "crashmail saw no dupe"

# The charset names the CHRS kludge.
rm -f stats/*
"$tarnwick" -C "$hub" --quiet --charset=cp866 --packet="$scratch/inbound" --post=HUB.STATS \
    --from=2:250/100 tarnwick.cfg || exit 2
toss
python3 "$msg" stats/*.msg
set -- stats/*.msg
[ -f "$1" ] && part "$1" $'\x01CHRS: CP866 2\r' || fail "no CHRS: CP866 2"

# Names that would be control lines: the downlink still gets the report (a
# SEEN-BY of its own would keep it away), and every control line is ours.
cp -r "$names" names && "$mkstat" names/hub.dat.statdesc names/hub.dat || exit 2
rm -f stats/* outbound/* bad/*  # the dupe above went to BAD
"$tarnwick" -C names --quiet --title="Origin: x" --packet="$scratch/inbound" --post=HUB.STATS \
    --from=2:250/100 tarnwick.cfg || exit 2
toss
[ -z "$(ls bad)" ] || fail "messages in BAD: $(ls bad)"
python3 "$msg" stats/*.msg
set -- stats/*.msg
[ $# -eq 1 ] && [ -f "$1" ] || fail "not one message in HUB.STATS: $*"
# The number of lines of stored or exported text that begin with each
# control line's start, as "MSGID PATH SEEN-BY tear origin".
control_lines() {
    tr '\r' '\n' | LC_ALL=C awk '
        /^\001MSGID: / { m++ } /^\001PATH: / { p++ } /^SEEN-BY: / { s++ }
        /^---/ { t++ } /^ \* Origin: / { o++ }
        END { printf "%d %d %d %d %d\n", m, p, s, t, o }'
}
counts=$(control_lines <"$1.text")
[ "$counts" = "1 1 1 1 1" ] || fail "stored control lines (MSGID PATH SEEN-BY tear origin): $counts"
part "$1" $'\x01MSGID: 2:250/100 ' || fail "the stored MSGID is not ours"
set -- outbound/*.pkt
[ $# -eq 1 ] && [ -f "$1" ] || fail "not one packet exported to the downlink: $*"
exported=$(python3 -c 'import sys; sys.path.insert(0, sys.argv[1]); import fidonet_packet as f
_, messages = f.parse_packet(open(sys.argv[2], "rb").read())
sys.stdout.buffer.write(b"".join(m["text"] for m in messages))' "$here" "$1" | control_lines)
[ "$exported" = "1 1 1 1 1" ] ||
    fail "exported control lines (MSGID PATH SEEN-BY tear origin): $exported"

if [ $failures -ne 0 ]; then
    cat crashmail.log
    exit 1
fi
echo "crashmail tossed every message where it belongs"
