#!/usr/bin/env bash
# Two clients chatting through one dev server: the first signs in and says hello, the second
# signs in, reads the hello from the room's history and answers, and the first, still in the
# room, receives the answer over its socket. Each client keeps its own data folder, so each is
# its own guest account.
#   tools/chat-pair.sh BUILD_DIR OUT_DIR
# Exits non-zero, with the tails of the outputs, when a line does not arrive.
set -euo pipefail
build=${1:?build folder}
out=${2:?output folder}
here=$(cd "$(dirname "$0")" && pwd)
port=${QV_CHAT_PAIR_PORT:-18431}
rm -rf "$out"
mkdir -p "$out"

"$build/quorvane-devserver" --host 127.0.0.1 --port "$port" --server-key devserver \
  --sign-in-unknown-devices > "$out/server.log" 2>&1 &
server=$!
first=
cleanup() {
  [ -n "$first" ] && kill "$first" 2> /dev/null || true
  kill "$server" 2> /dev/null || true
  wait 2> /dev/null || true
}
trap cleanup EXIT
for _ in $(seq 50); do
  grep -q "listening" "$out/server.log" 2> /dev/null && break
  sleep 0.1
done

# The first client reads its commands from a pipe, on the real clock, so it stays in the room
# while the second one runs.
mkfifo "$out/first.in"
"$build/quorvane" --data-dir "$out/first-data" --backend "http://127.0.0.1:$port" \
  < "$out/first.in" > "$out/first.txt" 2>&1 &
first=$!
exec 3> "$out/first.in"
grep -v '^#' "$here/scripts/chat-pair/first.txt" >&3

# Waits until FILE holds TEXT, at most SECONDS.
await() {
  local file=$1 text=$2 seconds=$3
  for _ in $(seq $((seconds * 10))); do
    grep -qF -- "$text" "$file" && return 0
    sleep 0.1
  done
  tail -n 40 "$file"
  echo "chat pair: no '$text' in $file within $seconds s" >&2
  return 1
}
await "$out/first.txt" ': hello from the first"' 60

"$build/quorvane" --fast --data-dir "$out/second-data" --backend "http://127.0.0.1:$port" \
  --script "$here/scripts/chat-pair/second.txt" > "$out/second.txt" 2>&1
# The second saw the first's line, and its own answer came back from the room.
await "$out/second.txt" ': hello from the first"' 1
await "$out/second.txt" ': hello from the second"' 1
# The first, still in the room, received the answer.
echo "screen" >&3
await "$out/first.txt" ': hello from the second"' 30
echo "quit" >&3
exec 3>&-
wait "$first"
first=
echo "chat pair: both lines reached both players"
