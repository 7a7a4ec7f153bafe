#!/usr/bin/env bash
# Without its help file the program says so on standard error and ends before
# touching the terminal. The terminal is given back on SIGTERM and SIGHUP, and
# a terminal smaller than 80x25 gets a clear message until it is enlarged.
source "$(dirname "$0")/lib.bash"

dir="$WORK/site"; mkdir -p "$dir"
cp "$SRC/config/velda.toml" "$dir/velda.toml"

# No velda.hlp: exactly the two lines on standard error, nothing on standard
# output, exit status 1.
status=0
(cd "$dir" && "$BIN/velda" > "$WORK/out" 2> "$WORK/err" < /dev/null) || status=$?
check_eq "exit status without velda.hlp" 1 "$status"
printf '\n\a Error: No Help File velda.hlp\n You need the help file to run VELDA \n' > "$WORK/want"
cmp -s "$WORK/want" "$WORK/err" || { fail "standard error without velda.hlp"; od -c "$WORK/err"; }
[ -s "$WORK/out" ] && { fail "standard output without velda.hlp"; od -c "$WORK/out"; }

make_help_file "$dir"
make_config_file "$dir" DEMO

for sig in TERM HUP; do
  tmux new-session -d -s "$SESSION" -x 80 -y 25 -c "$dir" \
    "env TERM=xterm-256color VELDA_TIME_SCALE=0.05 $BIN/velda; echo VELDA-EXIT=\$?; echo MODES: \$(stty -a | tr ' ' '\n' | grep -x -e echo -e icanon) END; sleep 600"
  sign_on_guest DEMO
  wait_for "F1: Help"
  kill -"$sig" "$(velda_pid)"
  wait_for " END" || true
  screen | grep -q "MODES: icanon echo END" || { fail "terminal modes not restored after SIG$sig"; screen; }
  tmux kill-session -t "$SESSION"
done

# Keys the terminal sends as sequences its description leaves out (tmux sends
# Home as ESC [ 1 ~ and End as ESC [ 4 ~ under xterm): each is one key, never
# an ESC and a digit typed into the field.
tmux new-session -d -s "$SESSION" -x 80 -y 25 -c "$dir" \
  "env TERM=xterm-256color VELDA_TIME_SCALE=0.05 $BIN/velda; echo VELDA-EXIT=\$?; sleep 600"
sign_on_guest DEMO
wait_for "F10: Menu"
expect_cols "first timer before" "[30 ]" 7 60 64
keys End Home Enter
expect_cols "first timer after Home and End" "[30 ]" 7 60 64
leave_editor
keys M-x
wait_for "VELDA-EXIT=0"
tmux kill-session -t "$SESSION"

# A broken settings file is reported on the bottom line by its line, never by
# the text there, which may be a password; the program goes on.
bad="$WORK/bad"; mkdir -p "$bad"
make_help_file "$bad"
printf '[serial]\ncom1 = "/dev/null"\n[ksu]\npassword_a = "KSU"Q~9\n' > "$bad/velda.toml"
tmux new-session -d -s "$SESSION" -x 80 -y 25 -c "$bad" \
  "env TERM=xterm-256color $BIN/velda; echo VELDA-EXIT=\$?; sleep 600"
wait_for "velda.toml: line 4 is bad, defaults used"
row 25 | grep -qF "Q" && fail "the settings file's text was shown"
wait_for "Customer Name :"
keys M-x
wait_for "VELDA-EXIT=0"
tmux kill-session -t "$SESSION"

# Slow time: the carrier watch's periodic wake-up must not be what redraws.
tmux new-session -d -s "$SESSION" -x 60 -y 20 -c "$dir" \
  "env TERM=xterm-256color VELDA_TIME_SCALE=50 $BIN/velda; echo VELDA-EXIT=\$?; sleep 600"
wait_for "needs a terminal of at least 80 x 25"
# Keys typed at the hidden sign-on screen are not taken: they would fill in
# the customer name.
keys Enter
keys ZZZ
wait_for "Please enlarge this window."
# The screen comes back by itself once the terminal is large enough.
tmux resize-window -t "$SESSION" -x 80 -y 25
wait_for "Customer Name :"
screen | grep -qF "ZZZ" && fail "keys typed while the terminal was too small were taken"
keys Enter
keys AB
wait_for "Customer Name :       AB"
keys M-x
wait_for "VELDA-EXIT=0"
finish
