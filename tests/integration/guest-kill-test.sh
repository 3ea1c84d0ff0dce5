#!/usr/bin/env bash
# A guest account survives a kill: the app is killed with SIGKILL at moments spread over the
# first 2 s after PLAY AS GUEST is tapped (the device id being made and saved, the sign-in
# request, the dragon fetch, the hub's sync and its settings writes), then started again on
# the same settings folder. The next start must read its settings file and sign in to the
# same account: the same device id in the file, and the same user on the backend.
#
#   guest-kill-test.sh QUORVANE QUORVANE_DEVSERVER
#
# The app's embedded dev server would die with it, so each lane of kills runs a dev server
# of its own as a separate process, on 127.0.0.1. Whether the killed sign-in reached the
# backend is read from that server's log (one "POST /v1/auth/device 200" line per device
# sign-in it answered); which account a device id belongs to is asked of the server itself.
set -euo pipefail
# shellcheck source=tests/integration/kill-test-common.sh
source "$(dirname "${BASH_SOURCE[0]}")/kill-test-common.sh"

app=$1
devserver=$2
# Seconds after the tap; the first ones fall within the frames of the tap and the save.
delays=(0 0.005 0.01 0.02 0.03 0.05 0.08 0.12 0.16 0.25 0.4 0.6 0.85 1.2 1.6 2.0)
lanes=4
limit=20  # seconds any one step may take before the run counts as failed

work=$(mktemp -d "${TMPDIR:-/tmp}/guest-kill-XXXXXX")
lane_pids=()
trap 'signal_running TERM "${lane_pids[@]}"; wait || true; rm -rf "$work"' EXIT
trap 'exit 1' TERM INT

seconds_to_us() {  # SECONDS, such as 0.05
  local whole=${1%%.*} fraction=""
  [[ $1 == *.* ]] && fraction=${1#*.}
  fraction=${fraction}000000
  echo $((10#${whole:-0} * 1000000 + 10#${fraction:0:6}))
}

# Waits until FILE holds a line matching the extended regex PATTERN.
wait_for() {  # FILE PATTERN WHAT
  wait_until "$3" grep -qE -- "$2" "$1"
}

# The user id of the first call the app made with the guest's session: the gateway logs its
# session ("Session user id: ...") with each server call that sends a payload, and the hub's
# sync makes such calls once the guest has signed in.
guest_user_in_log() {  # LOG
  awk '/^Analytics event: press_button_guest$/ { tapped = 1 }
       tapped && /^Session user id: / { sub(/^Session user id: /, ""); sub(/,.*/, ""); print; found = 1; exit }
       END { exit !found }' "$1"
}

device_sign_ins() { grep -c 'POST /v1/auth/device 200' "$1" || true; }

# Signs in on the dev server with a device id, as the app does, and prints "CREATED USER_ID".
ask_backend() {  # PORT DEVICE_ID
  local body="{\"id\":\"$2\",\"username\":\"Guest\",\"create\":false}" reply sock
  exec {sock}<>"/dev/tcp/127.0.0.1/$1"
  printf 'POST /v1/auth/device HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Basic %s\r\nContent-Type: application/json\r\nContent-Length: %d\r\nConnection: close\r\n\r\n%s' \
    "$server_key" "${#body}" "$body" >&"$sock"
  reply=$(timeout "$limit" cat <&"$sock" || true)
  exec {sock}>&-
  local created user
  created=$(sed -n 's/.*"created":\(true\|false\).*/\1/p' <<<"$reply")
  user=$(sed -n 's/.*"user_id":"\([^"]*\)".*/\1/p' <<<"$reply")
  echo "${created:-none} ${user:-none}"
}

# Starts the app on a settings folder with its commands from a FIFO; sets client and input.
start_app() {  # RUN_DIR DATA_DIR PORT
  mkfifo "$1/commands"
  "$app" --backend "http://127.0.0.1:$3" --data-dir "$2" <"$1/commands" >"$1/screen" 2>"$1/log" &
  client=$!
  exec {input}>"$1/commands"
}

# Taps PLAY AS GUEST once the start-up's version check is over, so that every device
# sign-in the server answers from then on is the guest's.
tap_guest_when_ready() {  # RUN_DIR
  wait_for "$1/log" '^GetGameVersion: ' "version check" || return 1
  echo "tap Login/Frame/LoginContent/GuestButton" >&"$input"
}

one_kill() {  # LANE_DIR PORT DELAY
  local run=$1/kill-$3 port=$2 delay=$3 server_log=$1/devserver.log
  local data=$run/data settings=$run/data/settings.json
  mkdir -p "$run"

  # ---- the run that is killed
  start_app "$run" "$data" "$port"
  tap_guest_when_ready "$run" || return 1
  local tapped
  tapped=$(now_us)
  local before
  before=$(device_sign_ins "$server_log")
  local left=$((tapped + $(seconds_to_us "$delay") - $(now_us)))
  if ((left > 0)); then sleep "$(printf '%d.%06d' $((left / 1000000)) $((left % 1000000)))"; fi
  kill -KILL "$client"
  wait "$client" 2>/dev/null || true
  exec {input}>&-
  local killed_pid=$client

  # A request already on its way is still answered: give the server a moment.
  sleep 0.3
  local reached=$(($(device_sign_ins "$server_log") - before))
  local leftovers
  leftovers=$(find "$data" -maxdepth 1 -name '.settings-*.tmp' 2>/dev/null | wc -l)
  local kept_id
  kept_id=$(stored_device_id "$settings")

  if ((reached > 0)) && [ -z "$kept_id" ]; then
    echo "kill at ${delay} s: the guest sign-in reached the backend, but no device id is in the settings file" >&2
    return 1
  fi
  local account=""
  if [ -n "$kept_id" ]; then
    account=$(ask_backend "$port" "$kept_id")
    if ((reached > 0)) && [ "${account%% *}" != false ]; then
      echo "kill at ${delay} s: the device id in the settings file is not the account the sign-in made ($account)" >&2
      return 1
    fi
  fi
  # What a kill between a save's temporary file and its rename leaves; the next start removes it.
  local planted=""
  if [ -d "$data" ]; then
    planted=$data/.settings-$killed_pid-99.tmp
    cp "$settings" "$planted" 2>/dev/null || echo '{}' >"$planted"
  fi

  # ---- the next start, on the same settings folder and the same backend
  local again=$run/again
  mkdir -p "$again"
  start_app "$again" "$data" "$port"
  tap_guest_when_ready "$again" || return 1
  wait_until "call of the hub with the guest's session" guest_user_in_log "$again/log" >/dev/null || return 1
  echo quit >&"$input"
  local code=0
  wait "$client" || code=$?
  exec {input}>&-
  if ((code != 0)); then
    echo "kill at ${delay} s: the next start ended with exit code $code" >&2
    return 1
  fi

  if grep -q 'is corrupt' "$again/log"; then
    echo "kill at ${delay} s: the next start could not read the settings file: $(grep 'is corrupt' "$again/log")" >&2
    return 1
  fi
  if [ -n "$planted" ] && { [ -e "$planted" ] || ! grep -qF "removed '$planted'" "$again/log"; }; then
    echo "kill at ${delay} s: the temporary file a killed save leaves was not removed (and logged) at the next start" >&2
    return 1
  fi
  local id_now
  id_now=$(stored_device_id "$settings")
  if [ -z "$id_now" ]; then
    echo "kill at ${delay} s: after the next sign-in no device id is in the settings file" >&2
    return 1
  fi
  if [ -n "$kept_id" ] && [ "$id_now" != "$kept_id" ]; then
    echo "kill at ${delay} s: the next start made a new guest account instead of signing in to the kept one" >&2
    return 1
  fi
  local user_now
  user_now=$(guest_user_in_log "$again/log")
  if [ -n "$account" ] && [ "$user_now" != "${account#* }" ]; then
    echo "kill at ${delay} s: signed in as user '$user_now', not '${account#* }' whose device id is kept" >&2
    return 1
  fi
  local reached_text=no
  ((reached > 0)) && reached_text=yes
  echo "kill at ${delay} s: the sign-in had reached the backend: $reached_text; temporary settings files the kill left: $leftovers; the next start signed in to the same account"
}

lane() {  # LANE_DIR DELAY...
  local dir=$1
  shift
  mkdir -p "$dir"
  local server
  "$devserver" --host 127.0.0.1 --port 0 --sign-in-unknown-devices >"$dir/devserver.out" 2>"$dir/devserver.log" &
  server=$!
  client=""
  # Whatever ends the lane ends the app and the dev server it started.
  trap 'signal_running KILL "$client"; signal_running TERM "$server"; wait || true' EXIT
  trap 'exit 1' TERM INT
  wait_for "$dir/devserver.out" '^listening on http://127\.0\.0\.1:[0-9]+$' "dev server" || exit 1
  local port
  port=$(sed -n 's|^listening on http://127\.0\.0\.1:\([0-9]*\)$|\1|p' "$dir/devserver.out")
  local failed=0
  for delay in "$@"; do
    if ! one_kill "$dir" "$port" "$delay"; then
      failed=1
      signal_running KILL "$client"
      for log in "$dir/kill-$delay/log" "$dir/kill-$delay/again/log"; do
        [ -f "$log" ] && { echo "---- last lines of $log" >&2; tail -n 12 "$log" | cut -c 1-160 >&2; }
      done
    fi
  done
  exit "$failed"
}

if ! run_lanes "$work" "$lanes" "${delays[@]}"; then
  echo "FAIL: a guest account did not survive a kill" >&2
  exit 1
fi
echo "PASS: ${#delays[@]} kills, every restart signed in to the same guest account"
