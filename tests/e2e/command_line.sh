#!/usr/bin/env bash
# The command line of both programs: --help and --version on standard output
# with status 0; anything else is the usage on standard error with status 2,
# and the full-screen program never starts (not even in a terminal).
source "$(dirname "$0")/lib.bash"

run() { # name args... : status, stdout and stderr into $WORK/<name>.{rc,out,err}
  local name=$1; shift
  local rc=0
  (cd "$WORK" && "$@" > "$WORK/$name.out" 2> "$WORK/$name.err" < /dev/null) || rc=$?
  echo "$rc" > "$WORK/$name.rc"
}
expect() { # name status stdout-empty? stderr-empty?
  check_eq "$1: exit status" "$2" "$(cat "$WORK/$1.rc")"
  [ "$3" = empty ] && [ -s "$WORK/$1.out" ] && fail "$1: standard output should be empty"
  [ "$3" = some ] && [ ! -s "$WORK/$1.out" ] && fail "$1: standard output is empty"
  [ "$4" = empty ] && [ -s "$WORK/$1.err" ] && fail "$1: standard error should be empty"
  [ "$4" = some ] && [ ! -s "$WORK/$1.err" ] && fail "$1: standard error is empty"
  return 0
}

version=$(sed -n 's/^project(velda VERSION \([0-9.]*\).*/\1/p' "$SRC/CMakeLists.txt")
[ -n "$version" ] || fail "no version in CMakeLists.txt"

# name | command | status | stdout | stderr
while IFS='|' read -r name status out err cmd; do
  [ -z "$name" ] && continue
  # shellcheck disable=SC2086
  run "$name" $cmd
  expect "$name" "$status" "$out" "$err"
done <<TABLE
help|0|some|empty|$BIN/velda --help
short-help|0|some|empty|$BIN/velda -h
version|0|some|empty|$BIN/velda --version
unknown-option|2|empty|some|$BIN/velda --colour
stray-argument|2|empty|some|$BIN/velda ACME
help-and-more|2|empty|some|$BIN/velda --help ACME
sim-help|0|some|empty|$BIN/ksu-sim --help
sim-unknown|2|empty|some|$BIN/ksu-sim --frobnicate
TABLE

check_eq "velda --version" "velda $version" "$(cat "$WORK/version.out")"
for want in "velda.hlp" "velda.toml" "VELDA_SETTINGS" "VELDA_COM1" "VELDA_TIME_SCALE" "velda(1)"; do
  grep -qF -- "$want" "$WORK/help.out" || fail "velda --help does not mention $want"
done
grep -qF "unknown argument '--colour'" "$WORK/unknown-option.err" || fail "unknown option not named"
grep -qF "usage: velda" "$WORK/unknown-option.err" || fail "no usage after an unknown option"
grep -qF "unknown argument 'ACME'" "$WORK/help-and-more.err" || fail "argument after --help not named"

# Every nation with its name, and every fault the simulator takes, explained.
grep -qE ' 17 United Kingdom' "$WORK/sim-help.out" || fail "ksu-sim --help: nation 17"
grep -qE '(^| )19 Others' "$WORK/sim-help.out" || fail "ksu-sim --help: nation 19"
for f in nak no-ack garbage-ack silent bad-crc bad-complement drop-byte wrong-nation \
         busy no-answer no-carrier no-dialtone carrier-drop; do
  grep -qE "^  (.*[ ,])?$f([ ,[]|\$)" "$WORK/sim-help.out" || fail "ksu-sim --help does not explain $f"
done

# In a terminal an unknown option still never takes the screen.
dir="$WORK/site"; mkdir -p "$dir"; make_help_file "$dir"
tmux new-session -d -s "$SESSION" -x 80 -y 25 -c "$dir" \
  "env TERM=xterm-256color $BIN/velda --bogus; echo VELDA-EXIT=\$?; sleep 600"
wait_for "VELDA-EXIT=2"
screen | grep -qF "usage: velda" || { fail "usage not shown in the terminal"; screen; }
check_eq "alternate screen after an unknown option" 0 "$(tmux display -p -t "$SESSION" '#{alternate_on}')"
finish
