#!/usr/bin/env bash
# What is wrong in the settings is told on standard error at start, all in
# one place: the settings file's own warnings and a printer destination that
# cannot work. Both come whether the start goes on (a help file) or ends at
# once (none).
source "$(dirname "$0")/lib.bash"

dir="$WORK/site"; mkdir -p "$dir"
sed -e 's|^destination = .*|destination = "pipe:velda-no-such-program"|' \
    -e 's|^\[printer\]$|[printer]\nfrobnicate = 1|' "$SRC/config/velda.toml" > "$dir/velda.toml"
grep -qF frobnicate "$dir/velda.toml" || fail "no unknown key put into the settings"

WARNING="unknown keys: [printer] frobnicate"
PRINTER='velda: printer destination "pipe:velda-no-such-program": the program is not found'
expect_warnings() { # what file
  grep -qF -- "$WARNING" "$2" || { fail "$1: no settings warning"; cat "$2"; }
  grep -qF -- "$PRINTER" "$2" || { fail "$1: no printer problem"; cat "$2"; }
}

# No help file: the start ends with its message, after the two.
rc=0
(cd "$dir" && VELDA_SETTINGS="$dir/velda.toml" "$BIN/velda" < /dev/null > "$WORK/none.out" 2> "$WORK/none.err") || rc=$?
check_eq "exit status without a help file" 1 "$rc"
expect_warnings "without a help file" "$WORK/none.err"
check_eq "the help file's message last" "You need the help file to run VELDA" "$(grep -v '^$' "$WORK/none.err" | tail -1 | sed 's/^ *//; s/ *$//')"

# A help file: the program starts in the terminal after telling them.
make_help_file "$dir"
tmux new-session -d -s "$SESSION" -x 80 -y 25 -c "$dir" \
  "env TERM=xterm-256color VELDA_SETTINGS=$dir/velda.toml $BIN/velda 2> $WORK/help.err; echo VELDA-EXIT=\$?; sleep 600"
wait_for "Manager's Password :" 30
expect_warnings "with a help file" "$WORK/help.err"
keys M-x
wait_for "VELDA-EXIT=0" 20
finish
