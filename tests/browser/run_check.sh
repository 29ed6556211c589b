#!/usr/bin/env bash
# usage: run_check.sh NAME SCREENSHOT_DIR COMMAND...
# Runs COMMAND, which writes an HTML report page on standard output, and
# checks the page in headless Chromium (check_page.py). With a SCREENSHOT_DIR
# (empty for none) the light screenshots are kept there as NAME-1280.png and
# NAME-375.png.
set -u
name=$1 screenshots=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
page=$scratch/$name.html
if ! "$@" >"$page"; then
    echo "$name: the command that writes the page failed: $*"
    exit 1
fi
options=()
[ -n "$screenshots" ] && options=(--screenshot-dir "$screenshots" --name "$name")
# Debian's interpreter: the DevTools socket and the image library are its
# packages (python3-websocket, python3-pil).
/usr/bin/python3 "$here/check_page.py" "$page" "${options[@]}"
