#!/usr/bin/env bash
# usage: check_windows_zip.sh BUILD_DIR VERSION
# Builds tarnwick-VERSION-win64.zip from a finished Windows build, unpacks it into
# a scratch folder and runs its tarnwick.exe on its example hub through
# TARNWICK_EMULATOR (Wine): the report must be the shipped one byte for byte,
# CR LF line ends and all, with statistics files named in the configuration
# the DOS way (backslashes, a drive letter, any letter case) as well.
set -u
build=$1 version=$2
emulator=()
read -r -a emulator <<<"${TARNWICK_EMULATOR:-}"
command -v cpack >/dev/null || { echo "cpack is missing: apt-get install cmake"; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
if ! cpack -G ZIP --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log"
    exit 1
fi
zip=$scratch/out/tarnwick-$version-win64.zip
[ -f "$zip" ] || { echo "no tarnwick-$version-win64.zip in:"; ls "$scratch/out"; exit 1; }
mkdir "$scratch/root"
(cd "$scratch/root" && cmake -E tar xf "$zip") || exit 1
root=$scratch/root/tarnwick-$version-win64

failed=0
for file in tarnwick.exe tarnwick-dump.exe README.md copyright docs/tarnwick.html docs/tarnwick-dump.html \
            docs/stat-file-format.md examples/README.md examples/tarnwick.cfg examples/report.txt \
            examples/week/mon.sta examples/week/sun.sta; do
    [ -f "$root/$file" ] || { echo "--- $file is not in the zip"; failed=1; }
done

# SQLite is linked in, and its licence goes with it.
grep -q "^Files: sqlite3.c sqlite3.h$" "$root/copyright" ||
    { echo "--- the copyright file does not name SQLite"; failed=1; }

# Statically linked: the programs need no DLL but those of Windows itself.
for program in tarnwick.exe tarnwick-dump.exe; do
    dlls=$(x86_64-w64-mingw32-objdump -p "$root/$program" | sed -n 's/^\tDLL Name: //p' |
           grep -viE '^(kernel32|msvcrt|user32|advapi32|ws2_32|api-ms-win-.*)\.dll$')
    [ -z "$dlls" ] || { echo "--- $program needs DLLs a bare Windows lacks:" $dlls; failed=1; }
done

run() {  # run NAME ARGS...: the report on NAME.out, the console on NAME.err
    local name=$1
    shift
    (cd "$root/examples" && "${emulator[@]}" ../tarnwick.exe "$@") >"$scratch/$name.out" 2>"$scratch/$name.err"
}
expect_report() {  # expect_report NAME
    if ! cmp -s "$root/examples/report.txt" "$scratch/$1.out"; then
        echo "--- $1: the report differs from examples/report.txt:"
        diff <(cat -A "$root/examples/report.txt") <(cat -A "$scratch/$1.out")
        cat "$scratch/$1.err"
        failed=1
    fi
}

run shipped tarnwick.cfg /f
expect_report shipped

# week\MON.STA, and the full DOS path of the others (Z:\...\week\tue.sta).
week=$("${emulator[@]}" winepath -w "$root/examples/week" | tr -d '\r')
{
    sed '/^statfile/d' "$root/examples/tarnwick.cfg"
    printf 'statfile week\\MON.STA\r\n'
    for day in tue wed thu fri sat sun; do printf 'statfile %s\\%s.sta\r\n' "$week" "$day"; done
} >"$root/examples/dos.cfg"
run dos_names dos.cfg /f
expect_report dos_names
grep -qF "Reading:  $week\\sun.sta" "$scratch/dos_names.err" ||
    { echo "--- the full DOS name is not echoed as given:"; cat "$scratch/dos_names.err"; failed=1; }

shown=$("${emulator[@]}" "$root/tarnwick.exe" --version | head -n 1)
[ "$shown" = "tarnwick $version"$'\r' ] || { printf -- '--- tarnwick.exe --version: %q\n' "$shown"; failed=1; }
exit $failed
