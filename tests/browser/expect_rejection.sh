#!/usr/bin/env bash
# usage: expect_rejection.sh PAGE FAILURE...
# Passes when check_page.py rejects the bad page PAGE, which bad_pages.py
# makes from pages/good.html, (status 1) with, for each FAILURE, a failure
# line that contains it: each bad page must fail for the fault it was made
# with, not for some other reason.
set -u
name=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
page=$scratch/$name.html
/usr/bin/python3 "$here/bad_pages.py" "$name" >"$page" || exit 1
output=$(/usr/bin/python3 "$here/check_page.py" "$page" 2>&1)
status=$?
printf '%s\n' "$output"
if [ $status -ne 1 ]; then
    echo "expected status 1 from check_page.py, got $status"
    exit 1
fi
for failure in "$@"; do
    if ! grep -qF -- ": $failure" <<<"$output"; then
        echo "expected a failure line with: $failure"
        exit 1
    fi
done
