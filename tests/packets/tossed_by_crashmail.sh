#!/usr/bin/env bash
# A real tosser, crashmail, tosses the packets the program writes: the
# report lands in its area (not in BAD) with CR line ends and our kludges,
# the downlink gets it exported, the same packet again is caught as a dupe
# by its MSGID, each bill's netmail lands in NETMAIL addressed to its payer,
# and --charset=cp866 gives the kludge "CHRS: CP866 2".
#
# usage: tossed_by_crashmail.sh TARNWICK HUB_FOLDER
# Answers 77 where crashmail is missing.
set -u
tarnwick=$1 hub=$2
msg=$(cd "$(dirname "$0")" && pwd)/msg_file.py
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
AKA 2:250/100
NODE 2:250/101 "" ""
NETMAIL "NETMAIL" 2:250/100 MSG "$scratch/netmail"
AREA "BAD" 2:250/100 MSG "$scratch/bad"
AREA "HUB.STATS" 2:250/100 MSG "$scratch/stats"
EXPORT 2:250/101
PREFS

bill=(--bill=120.00 --bill-exclude=2:250/200)
"$tarnwick" -C "$hub" --quiet "${bill[@]}" tarnwick.cfg >report.txt || exit 2
"$tarnwick" -C "$hub" --quiet "${bill[@]}" --packet="$scratch/inbound" --post=HUB.STATS \
    --from=2:250/100 --bill-netmail tarnwick.cfg || exit 2
cp inbound/*.pkt store/ || exit 2
toss() { crashmail SETTINGS crashmail.prefs TOSSDIR inbound NOSECURITY >>toss.log 2>&1; }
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
    [ "$(cat "$stored.to")" = Sysop ] || fail "$stored is not to Sysop"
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

if [ $failures -ne 0 ]; then
    cat crashmail.log
    exit 1
fi
echo "crashmail tossed every message where it belongs"
