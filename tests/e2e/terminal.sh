#!/usr/bin/env bash
# Without its help file the program says so on standard error and ends before
# touching the terminal. The terminal is given back on SIGTERM and SIGHUP
# (keypad and cursor-key modes included), SIGINT ends nothing, a terminal
# without cursor addressing is refused, a locale that cannot show the line
# characters gets them from the alternate character set, and a terminal
# smaller than 80x25 gets a clear message until it is enlarged.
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
  check_eq "keypad and cursor-key modes while running" "1 1" \
    "$(tmux display -p -t "$SESSION" '#{keypad_flag} #{keypad_cursor_flag}')"
  kill -"$sig" "$(velda_pid)"
  wait_for " END" || true
  screen | grep -q "MODES: icanon echo END" || { fail "terminal modes not restored after SIG$sig"; screen; }
  check_eq "keypad, cursor-key modes and alternate screen after SIG$sig" "0 0 0" \
    "$(tmux display -p -t "$SESSION" '#{keypad_flag} #{keypad_cursor_flag} #{alternate_on}')"
  tmux kill-session -t "$SESSION"
done

# SIGINT (Ctrl-Break from outside the terminal) in an editing screen ends
# nothing: the program goes on taking keys and quits normally.
tmux new-session -d -s "$SESSION" -x 80 -y 25 -c "$dir" \
  "env TERM=xterm-256color VELDA_TIME_SCALE=0.05 $BIN/velda; echo VELDA-EXIT=\$?; sleep 600"
sign_on_guest DEMO
wait_for "F10: Menu"
kill -INT "$(velda_pid)"
sleep 0.5
screen | grep -q "VELDA-EXIT" && { fail "SIGINT ended the program"; screen; }
leave_editor
keys M-x
wait_for "VELDA-EXIT=0"
tmux kill-session -t "$SESSION"

# A terminal that cannot place the cursor: said on standard error, status 1,
# and no key typed meanwhile is taken.
tmux new-session -d -s "$SESSION" -x 80 -y 25 -c "$dir" \
  "env TERM=dumb $BIN/velda 2> $WORK/dumb-err; echo VELDA-EXIT=\$?; sleep 600"
wait_for "VELDA-EXIT=1"
grep -qxF "VELDA cannot run on this terminal (TERM=dumb): it has no cursor addressing." "$WORK/dumb-err" ||
  { fail "TERM=dumb message"; cat "$WORK/dumb-err"; }
tmux kill-session -t "$SESSION"

# LANG=C: every box keeps its shape in the alternate character set (capture
# shows those cells as their letters: q - x | l k m j corners, t u tees), the
# double lines as single ones, and the key line's arrows stay.
tmux new-session -d -s "$SESSION" -x 80 -y 25 -c "$dir" \
  "env LANG=C LC_ALL=C TERM=xterm-256color VELDA_TIME_SCALE=0.05 $BIN/velda; echo VELDA-EXIT=\$?; sleep 600"
wait_for "Customer Name :"
expect_cols "sign-on frame, top" "lqqqqq" 1 1 6
expect_cols "sign-on frame, bottom right" "qqj" 25 78 80
sign_on_guest DEMO
wait_for "F10: Menu"
expect_cols "editor frame, top left" "lqq" 3 2 4
expect_cols "editor frame, top right" "qqk" 3 77 79
expect_cols "editor divider" "tqq" 5 2 4
expect_cols "editor divider end" "qu" 5 78 79
expect_cols "editor frame, side" "x" 12 2 2
expect_cols "editor frame, bottom" "mqq" 23 2 4
row 25 | grep -qF "^: Previous-item  v: Next-item" ||
  { fail "key line arrows under LANG=C"; row 25; }
tmux capture-pane -p -e -t "$SESSION" | sed -n 3p | grep -qF $'\016' ||
  fail "the frame is not drawn with the alternate character set"
leave_editor
keys M-x
wait_for "VELDA-EXIT=0"
tmux kill-session -t "$SESSION"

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
# Slow time keeps the message up for 9 s: the keys below must come while it
# is shown, however long a loaded machine takes to see it.
tmux new-session -d -s "$SESSION" -x 80 -y 25 -c "$bad" \
  "env TERM=xterm-256color VELDA_TIME_SCALE=3 $BIN/velda; echo VELDA-EXIT=\$?; sleep 600"
wait_for "velda.toml: line 4 is bad, defaults used"
row 25 | grep -qF "Q" && fail "the settings file's text was shown"
# 40 keys typed while the message waits: the keyboard buffer keeps 15 of them,
# and they go into the password field once the message is gone.
tmux send-keys -t "$SESSION" "$(printf 'a%.0s' $(seq 40))"
wait_for "Customer Name :" 30
# The replayed keys are drawn together once the program waits again.
stars() { screen | sed -n 19p | tr -cd '*' | wc -c; }
for _ in $(seq 100); do [ "$(stars)" -eq 15 ] && break; sleep 0.1; done
check_eq "keys replayed after a message" 15 "$(stars)"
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
