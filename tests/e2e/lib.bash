# Shared pieces of the end-to-end tests: the real binaries in tmux at 80x25.
set -euo pipefail
# Copies of velda.toml are kept as an installer keeps them (it holds the KSU
# passwords): a normal run then has no permission warning.
umask 077
BIN=${VELDA_BINARY_DIR:?}
SRC=${VELDA_SOURCE_DIR:?}
WORK=$(mktemp -d)
SESSION="velda-e2e-$$"
export TMUX_TMPDIR="$WORK"
failures=0

cleanup() {
  tmux kill-server 2>/dev/null || true
  [ -n "${SIM_PID:-}" ] && kill "$SIM_PID" 2>/dev/null || true
  [ -n "${IDLE_LINE_PID:-}" ] && kill "$IDLE_LINE_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

# A serial line of this script's own, with nothing on its far end, for every
# VELDA it starts without naming one (a script's VELDA_COM1=... comes later
# and wins). The settings file's ports (/dev/ttyS0 ...) are the machine's:
# scripts running side by side would share them, and a VELDA that finds its
# port held is told so and pauses on the message; whether they open at all
# depends on the machine. What VELDA sends is read and dropped; the line goes
# when the script does.
python3 -c '
import os, select, sys
parent = os.getppid()
master, slave = os.openpty()  # the slave kept open: the master never sees a hang-up
print(os.ttyname(slave), flush=True)
while os.getppid() == parent:
    if select.select([master], [], [], 1.0)[0]:
        os.read(master, 4096)' > "$WORK/idle-line" &
IDLE_LINE_PID=$!
for _ in $(seq 100); do [ -s "$WORK/idle-line" ] && break; sleep 0.1; done
VELDA_COM1=$(head -1 "$WORK/idle-line")
[ -n "$VELDA_COM1" ] || { echo "no serial line of the script's own"; exit 1; }
export VELDA_COM1 VELDA_COM2=$VELDA_COM1

# One tmux server for the whole script: ending a script's last session ends
# the server, and a new session asked for meanwhile reaches the dying server
# ("server exited unexpectedly"). This session holds it until the script ends.
tmux new-session -d -s "keeper-$$" "while kill -0 $$ 2>/dev/null; do sleep 1; done"

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check_eq() { # what, expected, actual
  if [ "$2" != "$3" ]; then fail "$1"; printf '  expected: [%s]\n  actual:   [%s]\n' "$2" "$3"; fi
}

# The help file the build made; without it, one built here, or an empty one.
make_help_file() { # dir
  if [ -f "$BIN/velda.hlp" ]; then cp "$BIN/velda.hlp" "$1/velda.hlp"
  elif [ -x "$BIN/mkhelp" ]; then "$BIN/mkhelp" "$SRC/help" "$1/velda.hlp"
  else head -c 2000 /dev/zero > "$1/velda.hlp"; fi
}

# A working directory with the help file and the example settings (private,
# as the umask above makes every file here).
make_site() { # dir
  mkdir -p "$1"
  make_help_file "$1"
  cp "$SRC/config/velda.toml" "$1/velda.toml"
}

start_velda() { # dir [env...]
  local dir=$1; shift
  tmux new-session -d -s "$SESSION" -x 80 -y 25 -c "$dir" \
    "env TERM=xterm-256color VELDA_SETTINGS=$dir/velda.toml $* $BIN/velda; echo VELDA-EXIT=\$?; sleep 600"
}

keys() { tmux send-keys -t "$SESSION" "$@"; sleep "${KEY_PAUSE:-0.3}"; }
row() { tmux capture-pane -p -t "$SESSION" | sed -n "${1}p"; }
screen() { tmux capture-pane -p -t "$SESSION"; }
# Columns FROM..TO (1-based, characters not bytes) of a row.
cols() { # row from to
  row "$1" | python3 -c 'import sys; l=sys.stdin.read().rstrip("\n"); print(l.ljust(80)[int(sys.argv[1])-1:int(sys.argv[2])])' "$2" "$3"
}

# Like check_eq on cols, but gives the program up to 10 s to draw it: a loaded
# machine may be slow to answer a key.
expect_cols() { # what expected row from to
  local i=0 got
  while :; do
    got=$(cols "$3" "$4" "$5")
    [ "$got" = "$2" ] && return 0
    i=$((i + 1)); [ $i -ge 100 ] && break
    sleep 0.1
  done
  check_eq "$1" "$2" "$got"
}
expect_row() { # what expected row
  expect_cols "$1" "$2" "$3" 1 80
}

# An error message as row 25 shows it: after its label from column 3, cut at
# the line's end (a device path of the machine's, /dev/pts/12, may make it
# longer than the line).
error_row() { # message
  local line="    ERROR:  $1"
  printf '%-80s' "${line:0:80}"
}

wait_for() { # text [seconds]
  local t=${2:-10} i=0
  while [ $i -lt $((t * 10)) ]; do
    screen | grep -qF -- "$1" && return 0
    sleep 0.1; i=$((i + 1))
  done
  fail "did not see: $1"; screen; return 1
}
# Until a text (a message) has gone: keys typed while a message waits are the
# PC's type-ahead, of which only 15 are kept.
wait_gone() { # text [seconds]
  local t=${2:-10} i=0
  while [ $i -lt $((t * 10)) ]; do
    screen | grep -qF -- "$1" || return 0
    sleep 0.1; i=$((i + 1))
  done
  fail "still see: $1"; screen; return 1
}

# The KSU simulator on a pseudo-terminal of its own, with the given flags:
# sets SIM_PID (stopped at the end) and PTY.
start_sim() { # ksu-sim flags...
  "$BIN/ksu-sim" --pty --no-stdin-watch "$@" > "$WORK/sim.out" 2>&1 &
  SIM_PID=$!
  for _ in $(seq 300); do [ -s "$WORK/sim.out" ] && break; sleep 0.1; done
  PTY=$(head -1 "$WORK/sim.out")
}

# The velda of this test's own pane: tests run side by side, so never by name.
velda_pid() {
  local shell_pid
  shell_pid=$(tmux display-message -p -t "$SESSION" '#{pane_pid}')
  pgrep -P "$shell_pid" -x velda
}

# CPU ticks used by a process over some seconds.
cpu_ticks_over() { # pid seconds
  local a b
  a=$(awk '{print $14 + $15}' "/proc/$1/stat")
  sleep "$2"
  b=$(awk '{print $14 + $15}' "/proc/$1/stat")
  echo $((b - a))
}

finish() {
  if [ "$failures" -ne 0 ]; then echo "$failures check(s) failed"; exit 1; fi
  echo "all checks passed"
}

# A configuration file for a customer, so sign-on can go on without a KSU:
# header (COM1, 9600 8N1, nation, 96 CO lines, 192 stations, level + 32) and
# an empty configuration record.
make_config_file() { # dir name [nation]
  local n=${3:-1}
  printf "\x00\xe3\\x$(printf %02x "$n")\x60\xc0\x20\x03\x24\x20\x05\x04" > "$1/$2.CFG"
}

# From an editor screen to the menu bar: F10 until the editor's key line has
# gone from row 25. The shell restores a screen's picture before the editor
# reads keys again, and a loaded machine may take a while to answer.
leave_editor() { # [seconds to wait for the editor]
  wait_for "F10: Menu" "${1:-30}"
  leave_by_f10 "F10: Menu" "the editor screen"
}

# F10 until row 25 no longer holds the key line's text: a loaded machine can
# take a key before the screen reads keys again. Waits up to 10 s for the
# text first.
leave_by_f10() { # text what
  local tries=0
  for _ in $(seq 100); do row 25 | grep -qF "$1" && break; sleep 0.1; done
  while row 25 | grep -qF "$1" && [ $tries -lt 5 ]; do
    keys F10
    for _ in $(seq 50); do row 25 | grep -qF "$1" || break; sleep 0.1; done
    tries=$((tries + 1))
  done
  row 25 | grep -qF "$1" && fail "F10 did not leave $2"
  return 0
}

# From a station screen (key line "F10:Menu" or "F10: Menu") to the menu bar.
leave_station_screen() { leave_by_f10 "F10" "the station screen"; }

# The TABLES screens: their key lines all offer F10 one way or another; F10
# goes back to the menu bar with the TABLES pull-down; open_item goes from the
# highlighted item down to another and opens it.
in_tables_screen() { wait_for "F10:" "${1:-10}"; }
to_tables_menu() {
  keys F10
  wait_for " ALL TABLES        " 10
}
open_item() { # downs text-on-screen
  local i
  for ((i = 0; i < $1; i++)); do KEY_PAUSE=0.1 keys Down; done
  keys Enter
  wait_for "$2" 10
  in_tables_screen
}

# After the sign-on: F10 leaves the walk's first screen when there is one.
to_menu_bar() {
  wait_for "F1: Help"
  if row 25 | grep -qF "F10: Menu"; then leave_editor; fi
  wait_for "F1: Help"
}

# On the menu bar: Right until a pull-down shows its first item where it
# belongs, wherever the bar stood. Neighbouring titles never look alike under
# the bar, so each Right is seen to take effect before the next.
open_pull_down() { # first-item row from to
  local before
  for _ in $(seq 12); do
    [ "$(cols "$2" "$3" "$4")" = "$1" ] && return 0
    before=$(screen | sed -n 2,16p)
    KEY_PAUSE=0 keys Right
    for _ in $(seq 100); do [ "$(screen | sed -n 2,16p)" != "$before" ] && break; sleep 0.1; done
  done
  expect_cols "pull-down opened" "$1" "$2" "$3" "$4"
}

# Signs on with the manager password (the settings file's) as a customer.
sign_on_manager() { # name
  wait_for "Manager's Password :" 30
  keys MANAGE Enter
  wait_for "Customer Name :"
  keys "$1" Enter
}

# After the customer name: a customer with no file yet is asked about, and
# confirmed. A loaded machine may be slow to ask, so this waits for the
# question or for the sign-on screen to go, whichever comes first.
answer_new_customer() {
  local s
  for _ in $(seq 300); do
    s=$(screen)
    if grep -qF "no customer file" <<< "$s"; then keys y; return 0; fi
    grep -qF "Customer Name :" <<< "$s" || return 0
    sleep 0.1
  done
}

# Waits for DONE; a QUESTION the program may ask first is answered. Looking
# once after a fixed pause would miss a question that comes late.
answer_if_asked() { # question answer done [seconds]
  local t=${4:-10} i=0 s
  while [ $i -lt $((t * 10)) ]; do
    s=$(screen)
    if grep -qF -- "$1" <<< "$s"; then keys "$2"; wait_for "$3" "$t"; return; fi
    grep -qF -- "$3" <<< "$s" && return 0
    sleep 0.1; i=$((i + 1))
  done
  fail "did not see: $3"; screen; return 1
}

# Signs on without the manager password as an existing-configuration customer.
sign_on_guest() { # name
  wait_for "Customer Name :"
  keys Enter
  keys "$1" Enter
  answer_new_customer
}
