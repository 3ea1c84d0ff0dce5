# What both kill tests use, sourced by them: the server key, the clock, the wait, the device id
# the settings keep, and the lanes of kills run side by side. A test sets `limit` (the seconds
# any one step may take) and `lane_pids=()`, and defines `lane LANE_DIR ITEM...`.

# The server key the app and the dev server are both built with.
server_key=$(printf 'devserver:' | base64)

now_us() { echo "${EPOCHREALTIME/./}"; }

# Waits until the command (its last arguments) succeeds.
wait_until() {  # WHAT COMMAND...
  local what=$1 deadline=$(($(now_us) + limit * 1000000))
  shift
  until "$@" 2>/dev/null; do
    if (($(now_us) > deadline)); then
      echo "no $what within ${limit} s" >&2
      return 1
    fi
    sleep 0.01
  done
}

stored_device_id() {  # SETTINGS_FILE
  [ -f "$1" ] || return 0
  sed -n 's/.*"ID_KEY_LOCAL_122":{"string":"\([0-9]*\)"}.*/\1/p' "$1"
}

# Sends SIGNAL to each PID that is still a running job of this shell, and to nothing else: a
# process already waited for has given its pid back, and the machine may have handed that pid to
# another process since (pids wrap), which a kill of the remembered number would hit.
signal_running() {  # SIGNAL PID...
  local signal=$1 pid running
  shift
  running=" $(jobs -p | tr '\n' ' ') "
  for pid in "$@"; do
    if [[ -n $pid && $running == *" $pid "* ]]; then kill "-$signal" "$pid" 2>/dev/null || true; fi
  done
  return 0
}

# Runs `lane WORK/lane-L ITEM...` for L below LANES side by side, each with every LANES-th item,
# so the test stays short; fails when any lane failed.
run_lanes() {  # WORK LANES ITEM...
  local work=$1 lanes=$2
  shift 2
  local items=("$@") l i mine pid status=0
  for ((l = 0; l < lanes; ++l)); do
    mine=()
    for ((i = l; i < ${#items[@]}; i += lanes)); do mine+=("${items[i]}"); done
    lane "$work/lane-$l" "${mine[@]}" &
    lane_pids+=($!)
  done
  for pid in "${lane_pids[@]}"; do wait "$pid" || status=1; done
  return "$status"
}
