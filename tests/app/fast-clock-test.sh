#!/usr/bin/env bash
# A script run on the fast clock ends on the same screen as in real time: the game only runs
# through its frames faster, it does not skip or reorder them, and it waits for each answer.
# Screens printed on the way may differ (the loading bar is caught at other percentages).
#   fast-clock-test.sh QUORVANE SCRIPT
set -euo pipefail
quorvane=$1
script=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The last screen printed: from its "== Scene ==" heading to the end of the output. A countdown
# ("28:48") reads the wall clock, which the fast run spends less of: its digits are masked, or a
# run that crosses a second's boundary at another moment would differ by one.
last_screen() {
  awk '/^== .* ==$/ { screen = "" } { screen = screen $0 "\n" } END { printf "%s", screen }' "$1" |
    sed -E 's/[0-9]{2}:[0-9]{2}"$/mm:ss"/'
}

"$quorvane" --data-dir "$work/real-time-data" --script "$script" >"$work/real-time.txt" 2>"$work/real-time.err"
"$quorvane" --fast --data-dir "$work/fast-data" --script "$script" >"$work/fast.txt" 2>"$work/fast.err"
last_screen "$work/real-time.txt" >"$work/real-time-screen.txt"
last_screen "$work/fast.txt" >"$work/fast-screen.txt"
[ -s "$work/real-time-screen.txt" ] || { echo "FAIL: the real-time run printed no screen"; exit 1; }
if ! diff -u "$work/real-time-screen.txt" "$work/fast-screen.txt"; then
  echo "FAIL: the fast clock's last screen differs from the real-time run's (above: - real time, + fast)"
  exit 1
fi
echo "fast-clock test: $(basename "$script") ends on the same screen in real time and on the fast clock"
