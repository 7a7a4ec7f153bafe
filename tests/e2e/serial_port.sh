#!/usr/bin/env bash
# The serial port as a user meets it: a device that cannot be opened says why
# (no such device, permission denied with the device's group, held by another
# program, named with its PID), VELDA holds its port against a second opener,
# and the COMM. PORT screen names the device behind each port.
source "$(dirname "$0")/lib.bash"

dir="$WORK/site"; mkdir -p "$dir"
make_site "$dir"
make_config_file "$dir" DEMO

start_sim

reason_at_start() { # what expected-text env...
  local what=$1 want=$2; shift 2
  start_velda "$dir" "$@"
  wait_for "$want" || fail "$what"
  wait_for "Manager's Password :"
  keys M-x
  wait_for "VELDA-EXIT=0"
  tmux kill-session -t "$SESSION"
}

reason_at_start "no such device" "Can't open serial port /dev/velda-none: no such device" \
  VELDA_COM1=/dev/velda-none

# Another program holds the port with an advisory lock, as serial terminal
# programs do (root ignores TIOCEXCL, so the lock is what counts here).
python3 -c '
import fcntl, os, sys, time
fd = os.open(sys.argv[1], os.O_RDWR | os.O_NOCTTY)
fcntl.flock(fd, fcntl.LOCK_EX)
print("locked", flush=True)
time.sleep(600)' "$PTY" > "$WORK/holder.out" &
HOLDER=$!
for _ in $(seq 50); do [ -s "$WORK/holder.out" ] && break; sleep 0.1; done
reason_at_start "held by another program" "Can't open serial port $PTY: held by python3 (PID $HOLDER)" \
  VELDA_COM1="$PTY"
kill "$HOLDER"; wait "$HOLDER" 2>/dev/null || true

# An unprivileged user, not in the group, on a device set up as serial
# devices are: group dialout, mode 0660.
chmod 755 "$WORK"; chown -R nobody:nogroup "$dir"
chgrp dialout "$PTY"; chmod 660 "$PTY"
tmux new-session -d -s "$SESSION" -x 80 -y 25 -c "$dir" \
  "setpriv --reuid=nobody --regid=nogroup --clear-groups env TERM=xterm-256color VELDA_SETTINGS=$dir/velda.toml VELDA_COM1=$PTY $BIN/velda; echo VELDA-EXIT=\$?; sleep 600"
expect_row "permission denied" "$(error_row "Can't open serial port $PTY: permission denied (group dialout)")" 25
wait_for "Manager's Password :"
keys M-x
wait_for "VELDA-EXIT=0"
tmux kill-session -t "$SESSION"

# VELDA holds the port: a second VELDA is told who has it, and the COMM. PORT
# screen names every port's device: COM3's is COM1's, whatever VELDA_COM3 says.
start_velda "$dir" VELDA_COM1="$PTY" VELDA_COM2=/dev/ttyVELDA2 VELDA_COM3=/dev/ttyVELDA3
sign_on_guest DEMO
to_menu_bar
FIRST=$(velda_pid)
lock="/run/lock/LCK..$(echo "${PTY#/dev/}" | tr / _)"
[ -d /run/lock ] && check_eq "the lock file names VELDA" "$FIRST" "$(tr -d ' \n' < "$lock")"
second=0
tmux new-window -t "$SESSION" -c "$dir" \
  "env TERM=xterm-256color VELDA_SETTINGS=$dir/velda.toml VELDA_COM1=$PTY $BIN/velda; echo VELDA-EXIT=\$?; sleep 600"
for _ in $(seq 100); do
  tmux capture-pane -p -t "$SESSION:1" | grep -qF "held by velda (PID $FIRST)" && { second=1; break; }
  sleep 0.1
done
[ "$second" = 1 ] || { fail "a second VELDA was not told who holds the port"; tmux capture-pane -p -t "$SESSION:1"; }
tmux send-keys -t "$SESSION:1" M-x
tmux kill-window -t "$SESSION:1"

keys Left Left Left
keys Down
keys Enter
wait_for "CURRENT SETTING:"
expect_cols "COM1 device" "COM1 = $PTY" 21 12 $((18 + ${#PTY}))
expect_cols "COM2 device" "COM2 = /dev/ttyVELDA2" 22 12 32
expect_cols "COM3 is driven as COM1" "COM3 = $PTY" 23 12 $((18 + ${#PTY}))
keys F2 Escape
wait_for "Can't open serial port /dev/ttyVELDA2: no such device"
leave_editor
keys M-x
wait_for "VELDA-EXIT=0"
[ -e "$lock" ] && fail "the lock file was left behind"
tmux kill-session -t "$SESSION"

# Ended by SIGTERM, VELDA takes its lock file with it.
start_velda "$dir" VELDA_COM1="$PTY"
wait_for "Manager's Password :"
[ -d /run/lock ] && { [ -e "$lock" ] || fail "no lock file while the port is open"; }
kill -TERM "$(velda_pid)"
wait_for "VELDA-EXIT=143"
[ -e "$lock" ] && fail "the lock file was left behind after SIGTERM"
tmux kill-session -t "$SESSION"

# The terminal closed under it: the same.
start_velda "$dir" VELDA_COM1="$PTY"
wait_for "Manager's Password :"
tmux kill-session -t "$SESSION"
for _ in $(seq 50); do [ -e "$lock" ] || break; sleep 0.1; done
[ -e "$lock" ] && fail "the lock file was left behind when the terminal closed"
finish
