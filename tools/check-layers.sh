#!/usr/bin/env bash
# Fails when a source file includes a header from a layer above its own.
#
# The layers, lowest first:
#   platform -> backend/records -> frame -> backend -> battle, account, lobby, city -> scenes -> app
# A file includes only from its own layer and those below; a call that would run upward goes
# through an interface the lower layer declares and the higher one installs
# (frame/startup/LobbyScreens.h is the model). Tests, tools and benchmarks are outside the order.
#
#   tools/check-layers.sh [ROOT]     ROOT defaults to the checkout this script lies in
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"

layered=()
for dir in platform frame backend battle account lobby city scenes app; do
  [ -d "$dir" ] && layered+=("$dir")
done
[ ${#layered[@]} -gt 0 ] || { echo "check-layers: no layer folders under $PWD" >&2; exit 2; }

# grep prints FILE:LINE:TEXT for every quoted include; awk ranks both ends and prints the
# ones that point upward.
violations=$(grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' \
    "${layered[@]}" 2>/dev/null | awk -F: '
  function rank(path) {
    if (path ~ /^platform\//) return 0
    if (path ~ /^backend\/records\//) return 1
    if (path ~ /^frame\//) return 2
    if (path ~ /^backend\//) return 3
    if (path ~ /^(battle|account|lobby|city)\//) return 4
    if (path ~ /^scenes\//) return 5
    if (path ~ /^app\//) return 6
    return -1
  }
  {
    file = $1; line = $2
    text = $0; sub(/^[^:]*:[^:]*:/, "", text)
    target = text; sub(/^[^"]*"/, "", target); sub(/".*$/, "", target)
    from = rank(file); to = rank(target)
    if (from >= 0 && to > from) printf "%s:%s: includes %s, a layer above its own\n", file, line, target
  }')

if [ -n "$violations" ]; then
  printf '%s\n' "$violations" >&2
  echo "check-layers: $(printf '%s\n' "$violations" | wc -l) include(s) against the layer order" >&2
  exit 1
fi
echo "check-layers: every include follows the layer order"
