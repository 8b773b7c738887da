#!/usr/bin/env bash
# Kelvora and Bounzel from the page folder PAGE (default build-web/page, scripts/build-web.sh) in
# headless Chromium (tests/web/check_programs.mjs), with the reports to compare the downloads
# with written by the Linux kelvora-solve of BUILD (default build) for the same triangles, in the
# browser's language's locale.
# Usage: tests/web/check_programs.sh [BUILD [PAGE]]
source "$(dirname "$0")/../support/check_lib.sh"
source "$(dirname "$0")/../support/run_lib.sh"
cd "$(dirname "$0")/../.."

build=${1:-build}
page=${2:-build-web/page}
solve=$build/cli/kelvora-solve
[ -x "$solve" ] || fail "no $solve: build the native programs first"
expected=$work_dir/expected
mkdir -p "$expected"
# file|locale|sides
for report in "ru-3-4-5.rtf|ru_RU.UTF-8|AB=3 BC=4 AC=5" \
              "ru-2,5-3-4.rtf|ru_RU.UTF-8|AB=2,5 BC=3 AC=4" \
              "en-2.5-3-4.rtf|C.UTF-8|AB=2.5 BC=3 AC=4"; do
    IFS='|' read -r file locale sides <<<"$report"
    # shellcheck disable=SC2086 # the sides are words of their own
    LC_ALL=$locale "$solve" --rtf "$expected/$file" $sides >/dev/null ||
        fail "kelvora-solve could not write $file"
done
bounded_output 600 node tests/web/check_programs.mjs "$page" "$expected"
