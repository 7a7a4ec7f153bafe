#!/usr/bin/env bash
# The terminal is given back on SIGTERM and SIGHUP, and a terminal smaller than
# 80x25 gets a clear message until it is enlarged.
source "$(dirname "$0")/lib.bash"

dir="$WORK/site"; mkdir -p "$dir"
make_help_file "$dir"
cp "$SRC/config/velda.toml" "$dir/velda.toml"
make_config_file "$dir" DEMO

for sig in TERM HUP; do
  tmux new-session -d -s "$SESSION" -x 80 -y 25 -c "$dir" \
    "env TERM=xterm-256color VELDA_TIME_SCALE=0.05 $BIN/velda; echo VELDA-EXIT=\$?; stty -a | tr ' ' '\n' | grep -x -e echo -e icanon | tr '\n' ' '; echo; sleep 600"
  sign_on_guest DEMO
  wait_for "F1: Help"
  kill -"$sig" "$(velda_pid)"
  wait_for "VELDA-EXIT=" || true
  screen | grep -q "icanon echo" || { fail "terminal modes not restored after SIG$sig"; screen; }
  tmux kill-session -t "$SESSION"
done

tmux new-session -d -s "$SESSION" -x 60 -y 20 -c "$dir" \
  "env TERM=xterm-256color VELDA_TIME_SCALE=0.05 $BIN/velda; echo VELDA-EXIT=\$?; sleep 600"
wait_for "needs a terminal of at least 80 x 25"
tmux resize-window -t "$SESSION" -x 80 -y 25
# A key that changes nothing in the empty password field wakes the redraw.
KEY_PAUSE=0.5 keys Left
sign_on_guest DEMO
# Sign-on leads into the ALL walk on TIMERS; F10 goes to the menu bar.
wait_for " TIMERS "
keys F10
KEY_PAUSE=0.5 keys Right
wait_for "ALL SYSTEM PARAMETER"
keys M-x
wait_for "VELDA-EXIT=0"
finish
