#!/usr/bin/env bash
# usage: check_man_pages.sh PAGE...
# Fails when groff has anything at all to say about a page.
set -u
command -v groff >/dev/null || { echo "groff is missing: apt-get install groff-base"; exit 1; }
failed=0
for page in "$@"; do
    warnings=$(LC_ALL=C groff -ww -man -Tutf8 "$page" 2>&1 >/dev/null)
    if [ -n "$warnings" ]; then
        echo "--- $page:"
        echo "$warnings"
        failed=1
    fi
done
exit $failed
