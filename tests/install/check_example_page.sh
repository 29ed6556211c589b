#!/usr/bin/env bash
# usage: check_example_page.sh TARNWICK EXAMPLES_DIR BROWSER_CHECKS
# The example week's page passes the checks in Chromium (check_page.py in
# BROWSER_CHECKS), and the shipped report-1280.png and report-375.png were
# taken of today's report.html (report-screenshots.sha256). Screenshots
# differ a little from one Chromium or font set to the next, so they are not
# compared pixel by pixel: the hash file says which page they were taken of.
set -u
tarnwick=$1 examples=$2 browser_checks=$3

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
page=$scratch/report.html
(cd "$examples" && LC_ALL=C "$tarnwick" --format=html tarnwick.cfg /f) >"$page" 2>/dev/null
/usr/bin/python3 "$browser_checks/check_page.py" "$page" \
    --screenshot-dir "$scratch" --name report || failed=1
if ! (cd "$examples" && sha256sum --quiet --check report-screenshots.sha256); then
    echo "--- examples/report-*.png are not of today's report.html; retake them (see examples/README.md)"
    failed=1
fi
exit $failed
