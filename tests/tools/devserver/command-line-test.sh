#!/usr/bin/env bash
# quorvane-devserver's command line, run for real: --help is an answer (standard output,
# exit 0); a flag it does not understand is a fault (the reason and the usage on standard
# error, exit 2). None of these cases starts a server.
#   command-line-test.sh QUORVANE_DEVSERVER
set -uo pipefail
devserver=$1
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# ARGUMENTS | EXIT CODE | STREAM WITH THE USAGE | TEXT STANDARD ERROR HOLDS
while IFS='|' read -r args code stream wanted; do
  read -ra argv <<<"$args"
  timeout 10 "$devserver" "${argv[@]}" </dev/null >"$out" 2>"$err"
  got=$?
  [ "$got" -eq "$code" ] || fail "$args: exit $got, wanted $code"
  if [ "$stream" = stdout ]; then usage=$out other=$err; else usage=$err other=$out; fi
  grep -q '^usage: quorvane-devserver' "$usage" || fail "$args: no usage on $stream: $(cat "$usage")"
  [ -s "$other" ] && fail "$args: wrote to the other stream: $(cat "$other")"
  [ -z "$wanted" ] || grep -qF -- "$wanted" "$err" || fail "$args: standard error lacks '$wanted': $(cat "$err")"
done <<'CASES'
--help|0|stdout|
-h|0|stdout|
--faults --help|0|stdout|
--new-players --help|0|stdout|
--fly|2|stderr|quorvane-devserver: unknown argument: --fly
--port|2|stderr|--port needs a value
--port 70000|2|stderr|--port wants 0..65535, got 70000
--port many|2|stderr|--port wants 0..65535, got many
--tls-cert cert.pem|2|stderr|--tls-cert and --tls-key go together
CASES

[ "$failures" -eq 0 ] || exit 1
echo "devserver command-line test: help answered, faults refused"
