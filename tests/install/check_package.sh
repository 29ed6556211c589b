#!/usr/bin/env bash
# usage: check_package.sh BUILD_DIR VERSION PLACEHOLDER_MAINTAINER [SANITIZED]
# Builds the Debian package from a finished build, checks it with lintian,
# unpacks it into a scratch root with dpkg -x and runs the installed
# programs (through TARNWICK_EMULATOR in a cross build), which must all carry
# VERSION (the project's version, from CMake).
set -u
build=$1 version=$2 placeholder=$3 sanitized=${4:-OFF}
emulator=()
read -r -a emulator <<<"${TARNWICK_EMULATOR:-}"
for tool in cpack dpkg dpkg-shlibdeps lintian; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: apt-get install cmake dpkg-dev lintian"; exit 1; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log"
    exit 1
fi
package=$(echo "$scratch"/out/tarnwick_"$version"_*.deb)
[ -f "$package" ] || { echo "no tarnwick_${version}_*.deb in:"; ls "$scratch/out"; exit 1; }

failed=0
expect() {  # expect WHAT EXPECTED ACTUAL
    if [ "$2" != "$3" ]; then
        printf -- '--- %s: expected %q, got %q\n' "$1" "$2" "$3"
        failed=1
    fi
}
expect "package version" "$version" "$(dpkg-deb -f "$package" Version)"
expect "package name" "tarnwick" "$(dpkg-deb -f "$package" Package)"
dpkg-deb -f "$package" Description | grep -q "EchoMail Flow Report" || { echo "--- no proper description"; failed=1; }

# Every tag fails, down to the informational and pedantic ones (the
# hardening flags, an unneeded .comment section), but for one cause: the
# default maintainer is a placeholder whose mail host is bogus on purpose
# (TARNWICK_MAINTAINER), which lintian reports in the control file and in the
# changelog. A package built with a real maintainer gets no such pass.
lintian_options=(--display-info --pedantic --fail-on error,warning,info,pedantic)
suppressed=()
if [ "$(dpkg-deb -f "$package" Maintainer)" = "$placeholder" ]; then
    suppressed+=(bogus-mail-host bogus-mail-host-in-debian-changelog)
fi
# A sanitizer build leaves the C library's calls unfortified on purpose, so
# that the sanitizers see them; no package is shipped from it.
case "$sanitized" in
    ON | 1 | TRUE | YES) suppressed+=(hardening-no-fortify-functions) ;;
esac
if [ ${#suppressed[@]} -gt 0 ]; then
    lintian_options+=(--suppress-tags "$(IFS=,; echo "${suppressed[*]}")")
fi
# lintian warns on stderr when run as root, which is not about the package.
if ! lintian "${lintian_options[@]}" "$package" >"$scratch/lintian.log" 2>&1; then
    echo "--- lintian ${lintian_options[*]}:"
    cat "$scratch/lintian.log"
    failed=1
fi

dpkg -x "$package" "$scratch/root" || exit 1
for file in usr/bin/tarnwick usr/bin/tarnwick-dump usr/share/man/man1/tarnwick.1.gz \
            usr/share/man/man1/tarnwick-dump.1.gz usr/share/doc/tarnwick/copyright \
            usr/share/doc/tarnwick/changelog.gz; do
    [ -f "$scratch/root/$file" ] || { echo "--- $file is not in the package"; failed=1; }
done
# A build from the SQLite amalgamation links SQLite in, and names it in the
# copyright file; a native build links Debian's libsqlite3, which has its own.
linked=0
grep -q '^TARNWICK_SQLITE_AMALGAMATION:PATH=.' "$build/CMakeCache.txt" && linked=1
named=0
grep -qx 'Files: sqlite3.c sqlite3.h' "$scratch/root/usr/share/doc/tarnwick/copyright" && named=1
expect "SQLite named in the copyright file" "$linked" "$named"
# The first line of --version names the program and its version.
expect "tarnwick --version" "tarnwick $version" \
    "$("${emulator[@]}" "$scratch/root/usr/bin/tarnwick" --version | head -n 1)"
expect "tarnwick-dump --version" "tarnwick-dump $version" \
    "$("${emulator[@]}" "$scratch/root/usr/bin/tarnwick-dump" --version | head -n 1)"
# A cross-built package depends on the target's packages, not on the cross
# compiler's copies of them (libc6-arm64-cross, libc6:arm64).
depends=$(dpkg-deb -f "$package" Depends)
case "$depends" in
    "" | *-cross* | *:*) printf -- '--- package dependencies: %q\n' "$depends"; failed=1 ;;
esac
exit $failed
