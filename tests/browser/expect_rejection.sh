#!/usr/bin/env bash
# usage: expect_rejection.sh PAGE FAILURE...
# Passes when check_page.py rejects PAGE (status 1) with, for each FAILURE, a
# failure line that contains it: each bad page must fail for the fault it was
# made with, not for some other reason.
set -u
page=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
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
