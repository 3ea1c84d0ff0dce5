#!/usr/bin/env bash
# quorvane's command line, run for real: a flag that cannot be followed fails with one clear
# line on standard error and a non-zero exit, before any screen is printed.
#   command-line-test.sh QUORVANE
set -uo pipefail
quorvane=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/folder" "$work/data"
printf '{"mainnet": {"host": ' > "$work/cut-off.json"
printf '{"mainnet": {"port": "443"}}' > "$work/wrong-type.json"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# NAME | ARGUMENTS | EXIT CODE | TEXT STANDARD ERROR HOLDS (one line of it, the only one)
while IFS='|' read -r name args code wanted; do
  read -ra argv <<<"$args"
  "$quorvane" --data-dir "$work/data" "${argv[@]}" </dev/null >"$work/out" 2>"$work/err"
  got=$?
  [ "$got" -eq "$code" ] || fail "$name: exit $got, wanted $code"
  [ -s "$work/out" ] && fail "$name: printed to standard output: $(head -c 300 "$work/out")"
  grep -qF -- "$wanted" "$work/err" || fail "$name: standard error lacks '$wanted': $(cat "$work/err")"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$name: more than one line on standard error: $(cat "$work/err")"
  grep -qE '\.(hpp|cpp|h):[0-9]|boost\.json' "$work/err" && fail "$name: names the parser's source: $(cat "$work/err")"
done <<CASES
script is a folder|--script $work/folder|2|cannot read script $work/folder: it is a folder
script is missing|--script $work/none.txt|2|cannot read script $work/none.txt: No such file or directory
endpoints is a folder|--endpoints $work/folder|2|cannot read $work/folder: it is a folder
endpoints is missing|--endpoints $work/none.json|2|cannot read $work/none.json: No such file or directory
endpoints cut off|--endpoints $work/cut-off.json|2|$work/cut-off.json is not usable: not valid JSON
endpoints with a wrong field|--endpoints $work/wrong-type.json|2|wrong-type.json is not usable: mainnet.port must be 1..65535
dev scene unknown|--dev-scene Showoff|2|no development scene Showoff; the development scenes are: QVChangeScene, PanelController
CASES

[ "$failures" -eq 0 ] || exit 1
echo "command-line test: every refused flag said why in one line"
