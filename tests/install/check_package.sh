#!/usr/bin/env bash
# usage: check_package.sh BUILD_DIR
# Builds the Debian package from a finished build, unpacks it into a scratch
# root with dpkg -x and runs the installed programs, through TARNWICK_EMULATOR
# in a cross build.
set -u
build=$1
emulator=()
read -r -a emulator <<<"${TARNWICK_EMULATOR:-}"
for tool in cpack dpkg dpkg-shlibdeps; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: apt-get install cmake dpkg-dev"; exit 1; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log"
    exit 1
fi
package=$(echo "$scratch"/out/tarnwick_1.05_*.deb)
[ -f "$package" ] || { echo "no tarnwick_1.05_*.deb in:"; ls "$scratch/out"; exit 1; }

failed=0
expect() {  # expect WHAT EXPECTED ACTUAL
    if [ "$2" != "$3" ]; then
        printf -- '--- %s: expected %q, got %q\n' "$1" "$2" "$3"
        failed=1
    fi
}
expect "package version" "1.05" "$(dpkg-deb -f "$package" Version)"
expect "package name" "tarnwick" "$(dpkg-deb -f "$package" Package)"
dpkg-deb -f "$package" Description | grep -q "EchoMail Flow Report" || { echo "--- no proper description"; failed=1; }

dpkg -x "$package" "$scratch/root" || exit 1
for file in usr/bin/tarnwick usr/bin/tarnwick-dump usr/share/man/man1/tarnwick.1 \
            usr/share/man/man1/tarnwick-dump.1; do
    [ -f "$scratch/root/$file" ] || { echo "--- $file is not in the package"; failed=1; }
done
expect "tarnwick --version" "tarnwick 1.05" "$("${emulator[@]}" "$scratch/root/usr/bin/tarnwick" --version)"
expect "tarnwick-dump --version" "tarnwick-dump 1.05" \
    "$("${emulator[@]}" "$scratch/root/usr/bin/tarnwick-dump" --version)"
# A cross-built package depends on the target's packages, not on the cross
# compiler's copies of them (libc6-arm64-cross, libc6:arm64).
depends=$(dpkg-deb -f "$package" Depends)
case "$depends" in
    "" | *-cross* | *:*) printf -- '--- package dependencies: %q\n' "$depends"; failed=1 ;;
esac
exit $failed
