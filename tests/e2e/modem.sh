#!/usr/bin/env bash
# The KSU behind the simulator's Hayes modem: a new customer signed on through
# MODEM (setup, directory, dial, CONNECT, nation screen, configuration read),
# an ALL DATABASE upload through the modem, F9 hang-up on the menu bar, and a
# carrier drop in the middle of a transfer.
source "$(dirname "$0")/lib.bash"

dir="$WORK/site"; mkdir -p "$dir"
make_site "$dir"
# Half speed, as the other scripts run: the short messages waited for below
# (the hang-up's is shown for 2 s) stay up for a second, which a loaded
# machine's polling still sees.
SCALE=0.5
# The modem's escape guard time in real time: the program's second, scaled
# (a little under it).
GUARD=375

start_sim() { # extra simulator flags...
  [ -n "${SIM_PID:-}" ] && kill "$SIM_PID" 2>/dev/null && wait "$SIM_PID" 2>/dev/null || true
  # Removed first: the check below must not read the previous simulator's path.
  rm -f "$WORK/sim.out"
  "$BIN/ksu-sim" --pty --no-stdin-watch --modem --modem-guard "$GUARD" "$@" > "$WORK/sim.out" 2> "$WORK/sim.err" &
  SIM_PID=$!
  local i=0
  while [ ! -s "$WORK/sim.out" ] && [ $i -lt 200 ]; do sleep 0.1; i=$((i + 1)); done
  PTY=$(head -1 "$WORK/sim.out")
  [ -c "$PTY" ] || { fail "the simulator gave no pseudo-terminal: [$PTY]"; cat "$WORK/sim.err"; finish; }
}

wait_for_each() { # seconds text...
  local t=$1 i=0 text missing; shift
  local -A seen=()
  while [ $i -lt $((t * 10)) ]; do
    local now; now=$(screen)
    missing=0
    for text in "$@"; do
      grep -qF -- "$text" <<<"$now" && seen[$text]=1
      [ -n "${seen[$text]:-}" ] || missing=1
    done
    [ $missing -eq 0 ] && return 0
    sleep 0.1; i=$((i + 1))
  done
  for text in "$@"; do [ -n "${seen[$text]:-}" ] || fail "did not see: $text"; done
  screen; return 1
}

run() { # [time scale]
  tmux kill-session -t "$SESSION" 2>/dev/null || true
  start_velda "$dir" VELDA_TIME_SCALE="${1:-$SCALE}" VELDA_COM1="$PTY"
  wait_for "Manager's Password :"
}

# From an editor screen: LOAD, To KSU, ALL DATABASE, confirmed.
upload_all() {
  leave_editor
  open_pull_down " To KSU    " 3 56 66
  keys Enter
  wait_for "═ To KSU ═" 10
  expect_cols "first item" " ALL DATABASE           " 9 28 51
  keys Enter
  wait_for "Right? (Y/N)"
  keys y
}

start_sim --nation 1 --version 2.0I

# 1. A new customer through MODEM: the setup starts empty, F3 initialises the
#    modem and opens the directory, M dials, CONNECT 9600, then the nation
#    screen and the configuration read over the modem line.
run
keys MANAGE Enter
keys MODEMCO Enter
wait_for "Create new customer file"
keys y
wait_for "[SPACE_BAR] toggle"
keys Space
expect_cols "second choice" "MODEM" 17 38 42
keys Enter
wait_for "KAMBRIX MODEM SETUP OPTION"
expect_cols "command A starts empty" "                                    " 7 40 75
keys F3
wait_for "DIALING DIRECTORY : KAMBRIX"
wait_for "[F9] Hang Up"
keys m
wait_for "NUMBER TO DIAL :"
keys 5551234 Enter
wait_for "select one customer-id" 20
keys Right Enter
wait_for "Configure file load complete ...." 60
wait_for "F1: Help" 30
expect_cols "on line after the dial" "[ ON  LINE ]" 24 65 76
[ -f "$dir/MODEMCO.CFG" ] || fail "no configuration file written through the modem"

# 2. ALL DATABASE through the modem.
upload_all
wait_for "upload complete" 120
keys Escape
wait_for "F10: Menu" 10
expect_cols "still on line" "[ ON  LINE ]" 24 65 76
# On line and waiting for a key: the carrier is watched by a timer, not by
# spinning.
ticks=$(cpu_ticks_over "$(velda_pid)" 3)
echo "CPU ticks over 3 s, on line and idle: $ticks"
[ "$ticks" -le 3 ] || fail "velda used $ticks CPU ticks in 3 s while on line and idle"

# 3. F9 on the menu bar hangs the modem up.
leave_editor
keys F9
wait_for "DO YOU WANT TO HANG UP MODEM?(Y/N)"
keys y
wait_for "SUCCESS IN HANG UP" 10
expect_cols "off line after F9" "[ OFF LINE ]" 24 65 76
keys F9
wait_for "The modem line is not connected." 5
keys M-x
wait_for "VELDA-EXIT=0" 20

# 4. The carrier drops in the middle of an upload: the link's error, OFF LINE,
#    and the program goes on. CONFIG -> MODEM DIALING dials this time.
start_sim --nation 1 --version 2.0I --fault carrier-drop@3000
# The two notices are shown only for a moment each: at this scale long enough
# (about 1.8 s) for a loaded machine's screen captures to see them.
run 0.6
keys MANAGE Enter
keys MODEMCO Enter
wait_for "Create new customer file"
keys y
leave_editor
open_pull_down " PASSWORD      " 3 62 76
keys Down Down Down Down
expect_cols "CONFIG's last item" " MODEM DIALING " 7 62 76
keys Enter
wait_for "DIALING DIRECTORY : KAMBRIX"
keys m
wait_for "NUMBER TO DIAL :"
keys 5551234 Enter
wait_for "[ ON  LINE ]" 20
upload_all
# The link's error and the carrier watch's notice come in either order, each
# for a moment: both must have been on the screen.
wait_for_each 60 "Modem connection lost" "rcv msg NAK or TIMEOUT"
grep -qF "carrier dropped" "$WORK/sim.err" || fail "the simulator did not drop the carrier"
# Still working: ESC closes the list, the editor screen comes back off line,
# F10 leaves it for the menu bar, which answers.
keys Escape
wait_for "F10: Menu" 10
expect_cols "off line after the drop" "[ OFF LINE ]" 24 65 76
leave_editor
open_pull_down " To KSU    " 3 56 66
keys M-x
wait_for "VELDA-EXIT=0" 20
finish
