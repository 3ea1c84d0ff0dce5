#!/usr/bin/env bash
# The whole play-through survives a kill: tools/scripts/full-game.txt runs on the fast clock
# against quorvane-devserver (a process of its own on 127.0.0.1, so that what it kept outlives
# the app), and the app is killed with SIGKILL just after the server answered a chosen call
# (the sign-in, the hero creation, each fight's start, the city's harvest and upgrade, the mail
# claim, the referral, the chest, the guest's upgrade to an e-mail account, the e-mail sign-in,
# the password change). Then it starts again on the same settings folder and signs in (as the
# guest, or with the e-mail and whichever password the server holds). The settings file must
# read, a kept device id must be the one kept, the same account must sign in, and what the
# server keeps for the player must read the same after the restart as right after the kill.
#
#   full-game-kill-test.sh QUORVANE QUORVANE_DEVSERVER FULL_GAME_SCRIPT
#
# The e-mail verification is left out of the killed runs: its code is read from the embedded
# dev server only, and nothing after it needs it (an unverified e-mail signs in).
set -euo pipefail
# shellcheck source=tests/integration/kill-test-common.sh
source "$(dirname "${BASH_SOURCE[0]}")/kill-test-common.sh"

app=$1
devserver=$2
script=$3
# "CALL [DELAY]": the kill comes DELAY seconds (0 by default) after the server's log shows its
# answer to the nth such CALL (CALL#n; the first when no #n).
points=(
  "/v1/rpc/get_user_dragons"
  "/v1/rpc/create_user_hero_dragon"
  "/v1/rpc/start_battle 0.2"
  "/v1/rpc/update_pvp_arena_formation"
  "/v1/rpc/start_battle#2 0.2"
  "/v1/rpc/collect_user_resource"
  "/v1/rpc/spend_user_resource"
  "/v1/rpc/claim_reward_from_announcement"
  "/v1/rpc/claim_user_referral_reward"
  "/v1/rpc/start_user_inventory_actions"
  "/v1/rpc/update_user_info_for_guest"
  "/v1/auth/email"
  "/v1/rpc/change_password"
)
lanes=7
limit=60  # seconds any one step may take before the run counts as failed
passwords=("Other Pass2" "Secret Pass1")  # the changed one first

work=$(mktemp -d "${TMPDIR:-/tmp}/full-game-kill-XXXXXX")
lane_pids=()
trap 'signal_running TERM "${lane_pids[@]}"; wait || true; rm -rf "$work"' EXIT
trap 'exit 1' TERM INT

# The play-through without the e-mail verification (see above), and without its quit, so that
# a run that is not killed yet stays in the game. Its waits of an hour or more (the gold mine's
# upgrade) become a few seconds: the dev server here is a process of its own on the wall clock,
# so the upgrade does not end in them anyway, and an hour of frames in a sanitizer build would
# outlast a step's limit.
sed -e '/VerifyEmailButton/d' -e '/^mailcode /d' -e '/VerifyEmailPanel/d' -e '/^quit$/d' \
  -e 's/^wait [0-9]\{4,\}$/wait 5/' "$script" >"$work/killed-run.txt"
grep -q VerifyEmail "$work/killed-run.txt" && { echo "the killed run still verifies the e-mail" >&2; exit 1; }
{ echo "wait 60"; echo quit; } >>"$work/killed-run.txt"

answered() { grep -c -- "devserver: POST $1 200" "$2" || true; }
at_least() { (($(answered "$1" "$2") >= $3)); }

# One HTTP request to the dev server; prints the reply's body.
http() {  # PORT PATH AUTHORIZATION BODY
  local sock reply
  exec {sock}<>"/dev/tcp/127.0.0.1/$1"
  printf 'POST %s HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: %s\r\nContent-Type: application/json\r\nContent-Length: %d\r\nConnection: close\r\n\r\n%s' \
    "$2" "$3" "${#4}" "$4" >&"$sock"
  reply=$(timeout 20 cat <&"$sock" || true)
  exec {sock}>&-
  printf '%s' "${reply#*$'\r\n\r\n'}"
}

token_of() { sed -n 's/.*"token":"\([^"]*\)".*/\1/p'; }
user_of() { sed -n 's/.*"user_id":"\([^"]*\)".*/\1/p'; }

# The password the server takes for the e-mail account, or nothing while the guest has none.
email_password() {  # PORT EMAIL
  local password email=$2
  for password in "${passwords[@]}"; do
    if http "$1" /v1/auth/email "Basic $server_key" "{\"email\":\"$email\",\"password\":\"$password\",\"create\":false}" |
      grep -q '"token"'; then
      echo "$password"
      return 0
    fi
  done
}

# What the server keeps for the player, read with a session of the account's own: the user
# record, the hero, the dragons and skills, the buildings, the mail, the inventory, the
# referral and the campaign's first map.
server_record() {  # PORT USER_ID DEVICE_ID EMAIL PASSWORD
  local port=$1 session="" email=$4
  if [ -n "$5" ]; then
    session=$(http "$port" /v1/auth/email "Basic $server_key" "{\"email\":\"$email\",\"password\":\"$5\",\"create\":false}")
  elif [ -n "$3" ]; then
    session=$(http "$port" /v1/auth/device "Basic $server_key" "{\"id\":\"$3\",\"create\":false}")
  fi
  if [ "$(user_of <<<"$session")" != "$2" ]; then
    echo "no session of user $2: $session"
    return 0
  fi
  local token function
  token=$(token_of <<<"$session")
  for function in get_user_info get_user_heros get_user_dragons get_user_skills get_user_building_info \
    get_announcements_of_user get_user_inventory get_user_referral; do
    printf '%s: ' "$function"
    http "$port" "/v1/rpc/$function" "Bearer $token" '{}'
    echo
  done
  printf 'get_pve_user_map: '
  http "$port" /v1/rpc/get_pve_user_map "Bearer $token" '{"payload":"{\"name_of_map\":\"WC1_M1\"}"}'
  echo
}

# The user id of the last session the app's log names with a call (the start-up's version
# check signs in with a throw-away device id of its own, which does not count).
last_user_in_log() { grep -v 'ID get_lastest_version' "$1" | sed -n 's/^Session user id: \([^,]*\),.*/\1/p' | tail -n 1; }

# The account a kept credential signs in to, asked of the server.
account_of() {  # PORT DEVICE_ID EMAIL PASSWORD
  if [ -n "$4" ]; then
    http "$1" /v1/auth/email "Basic $server_key" "{\"email\":\"$3\",\"password\":\"$4\",\"create\":false}" | user_of
  elif [ -n "$2" ]; then
    http "$1" /v1/auth/device "Basic $server_key" "{\"id\":\"$2\",\"create\":false}" | user_of
  fi
}

one_kill() {  # LANE_DIR PORT POINT
  local lane=$1 port=$2 call=${3%% *} delay=0 nth=1 server_log=$1/devserver.log
  [[ $3 == *" "* ]] && delay=${3#* }
  [[ $call == *#* ]] && { nth=${call#*#}; call=${call%#*}; }
  local name=${call##*/}-$nth
  local run=$lane/$name
  local data=$run/data settings=$run/data/settings.json
  mkdir -p "$run"
  # Each kill's guest takes an address of its own: the lane's server keeps the earlier ones.
  local email=rider-$name@example.com
  sed "s/[Nn]ew\.[Rr]ider@[Ee]xample\.com/$email/" "$work/killed-run.txt" >"$run/commands.txt"
  local before
  before=$(answered "$call" "$server_log")

  # ---- the run that is killed
  "$app" --fast --backend "http://127.0.0.1:$port" --data-dir "$data" --script "$run/commands.txt" \
    >"$run/screen" 2>"$run/log" &
  local client=$!
  wait_until "answer to $call #$nth" at_least "$call" "$server_log" $((before + nth)) || { kill -KILL $client; return 1; }
  [ "$delay" != 0 ] && sleep "$delay"
  kill -KILL "$client" 2>/dev/null || true
  wait "$client" 2>/dev/null || true
  # A request already on its way is still answered: give the server a moment.
  sleep 0.3

  local user kept_id password logged
  kept_id=$(stored_device_id "$settings")
  password=$(email_password "$port" "$email")
  if [ -z "$password" ] && [ -z "$kept_id" ]; then
    echo "kill after $name: a guest account with no device id kept in the settings file" >&2
    return 1
  fi
  user=$(account_of "$port" "$kept_id" "$email" "$password")
  logged=$(last_user_in_log "$run/log")
  if [ -n "$logged" ] && [ "$logged" != "$user" ]; then
    echo "kill after $name: the killed run played as '$logged', but its kept credentials sign in to '$user'" >&2
    return 1
  fi
  local record_before
  record_before=$(server_record "$port" "$user" "$kept_id" "$email" "$password")

  # ---- the next start, on the same settings folder and the same server
  local again=$run/again
  mkdir -p "$again"
  {
    echo "wait 4"
    if [ -n "$password" ]; then
      echo "type Login/Frame/LoginContent/Email $email"
      echo "type Login/Frame/LoginContent/Password $password"
      echo "tap Login/Frame/LoginContent/LoginButton"
    else
      echo "tap Login/Frame/LoginContent/GuestButton"
    fi
    echo "wait 4"
    echo "screen"
    echo "quit"
  } >"$again/commands.txt"
  local code=0
  "$app" --fast --backend "http://127.0.0.1:$port" --data-dir "$data" --script "$again/commands.txt" \
    >"$again/screen" 2>"$again/log" || code=$?
  if ((code != 0)); then
    echo "kill after $name: the next start ended with exit code $code" >&2
    return 1
  fi
  if grep -q 'is corrupt' "$again/log"; then
    echo "kill after $name: the next start could not read the settings file: $(grep 'is corrupt' "$again/log")" >&2
    return 1
  fi
  local id_now
  id_now=$(stored_device_id "$settings")
  if [ -n "$kept_id" ] && [ "$id_now" != "$kept_id" ]; then
    echo "kill after $name: the device id kept before the kill is not the one in the settings file now" >&2
    return 1
  fi
  # A guest killed before its hero was made starts on hero creation again, which calls the
  # server with no session line in the log; the device id kept then names the account.
  local user_now
  user_now=$(last_user_in_log "$again/log")
  [ -z "$user_now" ] && [ -z "$password" ] && user_now=$(account_of "$port" "$id_now" "" "")
  if [ "$user_now" != "$user" ]; then
    echo "kill after $name: the next start signed in as '$user_now', not '$user'" >&2
    return 1
  fi
  local record_after
  record_after=$(server_record "$port" "$user" "$kept_id" "$email" "$password")
  if [ "$record_after" != "$record_before" ]; then
    echo "kill after $name: what the server keeps for the player changed with the next start:" >&2
    diff <(echo "$record_before") <(echo "$record_after") | cut -c 1-200 >&2 || true
    return 1
  fi
  local how=guest
  [ -n "$password" ] && how=e-mail
  echo "kill after $name: the next start signed in to the same account ($how); the server's record is unchanged"
}

lane() {  # LANE_DIR POINT...
  local dir=$1
  shift
  mkdir -p "$dir"
  local server
  "$devserver" --host 127.0.0.1 --port 0 --sign-in-unknown-devices --new-players \
    >"$dir/devserver.out" 2>"$dir/devserver.log" &
  server=$!
  trap 'signal_running TERM "$server"; wait || true' EXIT
  trap 'exit 1' TERM INT
  wait_until "dev server" grep -qE '^listening on http://127\.0\.0\.1:[0-9]+$' "$dir/devserver.out" || exit 1
  local port
  port=$(sed -n 's|^listening on http://127\.0\.0\.1:\([0-9]*\)$|\1|p' "$dir/devserver.out")
  local failed=0 point
  for point in "$@"; do
    if ! one_kill "$dir" "$port" "$point"; then
      failed=1
      local name=${point%% *}
      name=${name##*/}
      for log in "$dir"/"${name%%#*}"*/log "$dir"/"${name%%#*}"*/again/log; do
        [ -f "$log" ] && { echo "---- last lines of $log" >&2; tail -n 8 "$log" | cut -c 1-160 >&2; }
      done
    fi
  done
  exit "$failed"
}

if ! run_lanes "$work" "$lanes" "${points[@]}"; then
  echo "FAIL: the play-through did not survive a kill" >&2
  exit 1
fi
echo "PASS: ${#points[@]} kills over the play-through, every restart signed in to the same account with the server's record unchanged"
