# shellcheck shell=bash
# Rewriting the expected outputs of the end-to-end cases, for a deliberate
# change of output: with TARNWICK_REWRITE_EXPECTED=1 in the environment,
# tests/e2e/run_case.sh, tests/e2e-command-line/run_table.sh and
# tests/e2e-mistakes/run_row.sh write what the program wrote into the
# expected files instead of failing on a difference, to be reviewed with
# git diff. Every other check of a case still fails as it would.

# True when the expected files are to be rewritten.
rewriting_expected() { [ "${TARNWICK_REWRITE_EXPECTED:-0}" = 1 ]; }

# Why the expected files cannot be rewritten on this target; nothing when
# they can. TARNWICK_TARGET is the runners' (see run_case.sh).
rewrite_unsupported() {
    if [ "${TARNWICK_TARGET:-native}" = windows ]; then
        echo "a Windows build's report ends each line CR LF, which no expected file holds"
    fi
}

# rewrite_expected ACTUAL EXPECTED [VERSION]: writes the bytes of ACTUAL
# into EXPECTED, with the VERSION the program writes after its name (and as
# JSON's "version") put back as @VERSION@, except in a line that EXPECTED
# held as it stands, with the version spelt out: a version read from a
# file, such as a recorded history's, stays as it was. An empty ACTUAL
# writes no file where there was none, as an absent expected file stands
# for empty output. Answers 1, saying why, when the file would not give
# ACTUAL back.
rewrite_expected() {
    local actual=$1 expected=$2 version=${3:-}
    [ -s "$actual" ] || [ -f "$expected" ] || return 0
    if [ -z "$version" ]; then
        cp "$actual" "$expected"
        return
    fi
    python3 - "$actual" "$expected" "$version" <<'EOF_PYTHON' || return 1
import os, re, sys
actual, expected, version = sys.argv[1:]
written = re.compile(rb'(Tarnwick v|Tarnwick |tarnwick |tarnwick-dump |"version": ")' + re.escape(version.encode()))
old = set(open(expected, "rb").read().splitlines(True)) if os.path.exists(expected) else set()
lines = []
for line in open(actual, "rb").read().splitlines(True):
    held = written.sub(rb"\1@VERSION@", line)
    lines.append(line if held != line and line in old and held not in old else held)
text = b"".join(lines)
if text.replace(b"@VERSION@", version.encode()) != open(actual, "rb").read():
    sys.exit("--- " + expected + ": the output holds @VERSION@ itself, so it cannot be an expected file")
open(expected, "wb").write(text)
EOF_PYTHON
}

# rewrite_expected_status STATUS FILE DEFAULT: writes STATUS into FILE, or
# leaves no file where there was none when STATUS is the DEFAULT that an
# absent file stands for.
rewrite_expected_status() {
    local status=$1 file=$2 default=$3
    [ "$status" != "$default" ] || [ -f "$file" ] || return 0
    echo "$status" >"$file"
}

# The expected files of the current folder with their hashes, one a line:
# taken before and after a case's setup, they tell which ones the setup
# made, which are not rewritten (the setup is what would change).
expected_hashes() {
    find . -maxdepth 1 -type f -name 'expected_*' -print0 | sort -z | xargs -0 -r sha256sum
}

# made_by_setup NAME BEFORE AFTER: true when the expected file NAME is new
# or changed in AFTER, the hashes after the setup, against BEFORE.
made_by_setup() {
    local name=$1 before=$2 after=$3
    grep -q " \./$name\$" <<<"$after" || return 1
    ! grep -qxF "$(grep " \./$name\$" <<<"$after")" <<<"$before"
}
