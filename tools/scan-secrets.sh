#!/usr/bin/env bash
# Fails when a file of a run shows a secret the run used: a password, an e-mailed code, a
# session token, a device id or the server key. Each hit is printed as FILE:LINE with the
# line, the secret masked, so the report itself leaks nothing.
#
#   tools/scan-secrets.sh SECRETS [--line-tag TAG] [--settings FILE]... FILE...
#
# SECRETS holds one "kind<TAB>value" line each (the dev server's --issued-secrets record,
# with whatever the caller adds). A --settings FILE is scanned like the others, but the guest's
# device id may stand in it as the value of the two keys that keep it (the guest's only
# credential must be stored to sign in again; the file is written mode 0600), and the file
# must be mode 0600. A --line-tag TAG that opens a line is a name, not a secret: the embedded
# dev server tags its log lines "devserver: ", the dev build's server key.
set -euo pipefail

secrets=${1:?secrets file}
shift
[ -s "$secrets" ] || { echo "scan-secrets: $secrets holds no secrets: nothing to scan for" >&2; exit 2; }

settings=()
files=()
tag=""
while (($#)); do
  case $1 in
    --settings) settings+=("${2:?--settings wants a file}"); shift 2 ;;
    --line-tag) tag=${2:?--line-tag wants a text}; shift 2 ;;
    *) files+=("$1"); shift ;;
  esac
done

# The keys under which the settings keep the guest's device id.
credential_keys='"(ID_KEY_LOCAL_122|ACCOUNT_ID_LOCAL_222)":\{"string":"[^"]*"\}'

found=0
scan() {  # SHOWN_NAME FILE
  # Values shorter than 4 characters would match anywhere and are no secrets worth the name.
  awk -v shown="$1" -v tag="$tag" -F '\t' '
    NR == FNR { if (length($2) >= 4) { kind[$2] = $1 }; next }
    {
      line = $0; hit = ""
      if (tag != "" && index(line, tag) == 1) line = substr(line, length(tag) + 1)
      for (value in kind) {
        if (index(line, value) == 0) continue
        hit = hit (hit == "" ? "" : ", ") kind[value]
        masked = ""
        while ((at = index(line, value)) > 0) {
          masked = masked substr(line, 1, at - 1) "***"
          line = substr(line, at + length(value))
        }
        line = masked line
      }
      if (hit != "") { printf "%s:%d: %s: %s\n", shown, FNR, hit, line; bad = 1 }
    }
    END { exit bad }' "$secrets" "$2" || found=1
}

for file in "${files[@]}"; do
  [ -f "$file" ] || { echo "scan-secrets: no file $file" >&2; exit 2; }
  scan "$file" "$file"
done
for file in "${settings[@]}"; do
  [ -f "$file" ] || { echo "scan-secrets: no settings file $file" >&2; exit 2; }
  mode=$(stat -c %a "$file")
  if [ "$mode" != 600 ]; then
    echo "$file: mode $mode, not 600: the device id it keeps is readable by others" >&2
    found=1
  fi
  stripped=$(mktemp)
  sed -E "s/$credential_keys//g" "$file" >"$stripped"
  scan "$file" "$stripped"
  rm -f "$stripped"
done
if ((found)); then
  echo "scan-secrets: a secret of the run appears above (masked)" >&2
  exit 1
fi
echo "scan-secrets: $(wc -l <"$secrets") secrets, none in ${#files[@]} files and ${#settings[@]} settings files"
