#!/usr/bin/env bash
# tools/scan-secrets.sh on small planted files: each kind of leak is found with its file and
# line and shown masked; the device id is let stand only under the settings' two credential
# keys of a mode-0600 settings file; the dev server's log tag is a name, not the key.
#   scan-secrets-test.sh SCAN_SECRETS
set -euo pipefail
scan=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/scan-secrets-test-XXXXXX")
trap 'rm -rf "$work"' EXIT

printf 'token\t9f2c4e1ab7d3\npassword\tSecret Pass1\nmail_code\t482913\ndevice_id\t1234567890123456\nserver_key\tdevserver\n' \
  >"$work/secrets"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# name | file contents | settings (yes/no) | mode | expected exit | text the report must hold
cases=(
  'clean log|Session user id: u-1, username: rider|no|644|0|none in 1 files'
  'a token in a log line|line one\nAuthorization: Bearer 9f2c4e1ab7d3|no|644|1|:2: token: Authorization: Bearer ***'
  'a password on a screen|Password  [input "Secret Pass1"]|no|644|1|:1: password: Password  [input "***"]'
  'a code in a payload|{"code":"482913"}|no|644|1|:1: mail_code: {"code":"***"}'
  'the key after the tag|devserver: POST /v1/rpc/x 200|no|644|0|none in 1 files'
  'the key elsewhere|key=devserver|no|644|1|:1: server_key: key=***'
  'a device id under its key|{"ID_KEY_LOCAL_122":{"string":"1234567890123456"},"ACCOUNT_ID_LOCAL_222":{"string":"1234567890123456"}}|yes|600|0|none in 0 files and 1 settings'
  'a device id under another key|{"Other":{"string":"1234567890123456"}}|yes|600|1|:1: device_id: {"Other":{"string":"***"}}'
  'a device id in a log|guest 1234567890123456 signed in|no|644|1|:1: device_id: guest *** signed in'
  'a settings file others may read|{}|yes|644|1|mode 644, not 600'
)
for row in "${cases[@]}"; do
  IFS='|' read -r name contents settings mode expected report <<<"$row"
  file=$work/file
  printf '%b\n' "$contents" >"$file"
  chmod "$mode" "$file"
  args=("$work/secrets" --line-tag 'devserver: ')
  if [ "$settings" = yes ]; then args+=(--settings "$file"); else args+=("$file"); fi
  code=0
  out=$(bash "$scan" "${args[@]}" 2>&1) || code=$?
  [ "$code" = "$expected" ] || fail "$name: exit $code, not $expected: $out"
  [[ $out == *"$report"* ]] || fail "$name: the report lacks '$report': $out"
  for secret in 9f2c4e1ab7d3 'Secret Pass1' 482913 1234567890123456; do
    [[ $out != *"$secret"* ]] || fail "$name: the report shows a secret: $out"
  done
done
((failures == 0)) || exit 1
echo "${#cases[@]} passed, 0 failed"
