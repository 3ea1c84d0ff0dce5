#!/usr/bin/env bash
# The layer check passes on a tree that follows the order and fails, naming the file and the
# header, on each kind of include planted against it.
set -euo pipefail
check=$(cd "$(dirname "$0")/../.." && pwd)/tools/check-layers.sh
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

plant() {  # FILE INCLUDE...
  local file=$1; shift
  mkdir -p "$tree/$(dirname "$file")"
  for header in "$@"; do printf '#include "%s"\n' "$header" >> "$tree/$file"; done
}

# Downward and sideways includes only.
plant platform/engine/A.h "platform/engine/B.h"
plant backend/records/R.h "platform/json/Serializer.h"
plant frame/ui/P.h "backend/records/R.h" "platform/engine/A.h"
plant backend/G.cpp "frame/ui/P.h" "backend/records/R.h"
plant lobby/H.cpp "account/L.h" "backend/G.h" "frame/ui/P.h"
plant scenes/S.cpp "lobby/H.h" "city/C.h"
plant app/M.cpp "scenes/S.h"
out=$("$check" "$tree" 2>&1) || { echo "FAIL: a tree in order was refused: $out"; exit 1; }

failures=0
for planted in "platform/net/X.cpp:frame/Singleton.h" "backend/records/Y.cpp:frame/EnumExtension.h" \
               "frame/startup/Z.cpp:backend/state/GameDataManager.h" "backend/W.cpp:account/chat/Chat.h" \
               "lobby/V.cpp:scenes/panels/HubBuilder.h" "scenes/U.cpp:app/TerminalFrontEnd.h"; do
  file=${planted%%:*}; header=${planted#*:}
  copy=$(mktemp -d); cp -r "$tree/." "$copy"
  mkdir -p "$copy/$(dirname "$file")"; printf '  #  include "%s"  // planted\n' "$header" >> "$copy/$file"
  if out=$("$check" "$copy" 2>&1); then
    echo "FAIL: $file including $header passed the check"; failures=$((failures + 1))
  elif ! grep -qF "$file:1: includes $header" <<<"$out"; then
    echo "FAIL: the refusal does not name $file and $header: $out"; failures=$((failures + 1))
  fi
  rm -rf "$copy"
done
[ "$failures" -eq 0 ] || exit 1

# And the real tree follows the order.
"$check" >/dev/null
echo "check-layers test: the planted includes were all refused"
