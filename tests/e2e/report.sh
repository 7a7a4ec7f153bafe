#!/usr/bin/env bash
# REPORT in a real terminal: ALL DATABASE of a new customer's default database
# printed to a file: destination, then the same through a print spooler of the
# test's own, where it must arrive as one job with the same text; and a
# printer setting the spooler does not know, named on standard error at start.
source "$(dirname "$0")/lib.bash"

dir="$WORK/site"; mkdir -p "$dir"
make_help_file "$dir"
make_config_file "$dir" DEMO

settings() { # destination
  sed "s|^destination = .*|destination = \"$1\"|" "$SRC/config/velda.toml" > "$dir/velda.toml"
}

# The sections ALL DATABASE prints for this nation, in order.
TITLES=("SYSTEM TIMERS" "SYSTEM FEATURE OPTIONS" "EXECUTIVE/SECRETARY" "HUNT GROUP" "OTHER SYSTEM PARAMETERS"
  "CO LINE ATTRIBUTES 1" "CO LINE ATTRIBUTES 2" "CO LINE ATTRIBUTES 3" "RING ASSIGNMENT"
  "STATION ATTRIBUTES (1/4)" "STATION ATTRIBUTES (4/4)" "STATION ATTRIBUTES-2" "STATION ATTRIBUTES-3" "TENANT GROUPS"
  "BUTTON ASSIGNMENT" "CANNED TOLL TABLE" "SYSTEM SPEED DIAL" "TOLL EXCEPTION TABLE" "TIE ROUTING TABLE"
  "FLEXIBLE NUMBERING" "DIRECTORY DIAL" "SYSTEM SPEED ZONE" "CO LINE NAMES" "DIGIT INSERT" "ISDN DID TABLE"
  "STATION SPEED DIAL")

check_report() { # file what
  local f=$1 last=0 at
  [ -s "$f" ] || { fail "$2: nothing printed"; return; }
  for t in "${TITLES[@]}"; do
    at=$(grep -a -n -F -m1 -- "$t" "$f" | cut -d: -f1)
    if [ -z "$at" ]; then fail "$2: no section $t"; continue; fi
    [ "$at" -ge "$last" ] || fail "$2: $t out of order"
    last=$at
  done
  # The last section closes its page; the line characters are UTF-8.
  [ "$(tail -c 1 "$f" | od -An -c | tr -d ' ')" = '\f' ] || fail "$2: the report does not end with a form feed"
  grep -a -q "─" "$f" || fail "$2: no ruled lines"
  grep -a -q " 155 255 " "$f" || fail "$2: port 155 (number 255) not listed"
}

# From the sign-on to REPORT's ALL DATABASE, and back on the menu bar.
print_all_database() {
  sign_on_guest DEMO
  to_menu_bar
  keys Left Left
  keys Enter
  wait_for " REPORT "
  wait_for "ALL DATABASE"
  keys Enter
  # The report runs to its end; then the shell brings back the last editor screen.
  wait_for "F10: Menu" 60
  leave_editor
  keys M-x
  wait_for "VELDA-EXIT=" 20
  tmux kill-server 2>/dev/null || true
}

# 1. A file: destination.
settings "file:$dir/PRN.TXT"
start_velda "$dir"
print_all_database
check_report "$dir/PRN.TXT" "file:"

# 2. The spooler: one queue whose jobs are copied to a folder.
sock=$("$SRC/tests/support/private_cupsd.sh" "$WORK/cups")
SPOOLER_PID=$(cat "$WORK/cups/cupsd.pid")
# The spooler writes its cache as it stops: wait for it before the folder goes.
stop_spooler() {
  kill "$SPOOLER_PID" 2>/dev/null || return 0
  for _ in $(seq 50); do kill -0 "$SPOOLER_PID" 2>/dev/null || return 0; sleep 0.1; done
  kill -9 "$SPOOLER_PID" 2>/dev/null || true
}
trap 'stop_spooler; cleanup' EXIT
settings "cups:velda"
rm -f "$dir/DEMO.CST"
start_velda "$dir" "CUPS_SERVER=$sock"
print_all_database
for _ in $(seq 100); do [ -s "$WORK/cups/jobs/job-1" ] && break; sleep 0.1; done
check_report "$WORK/cups/jobs/job-1" "cups:"
cmp -s "$dir/PRN.TXT" "$WORK/cups/jobs/job-1" || fail "the spooler's job differs from the file's report"
[ "$(ls "$WORK/cups/jobs" | wc -l)" -eq 1 ] || fail "more than one job: $(ls "$WORK/cups/jobs")"

# 3. A queue the spooler does not know is named when the program starts.
settings "cups:nowhere"
start_velda "$dir" "CUPS_SERVER=$sock"
wait_for "Customer Name :"
keys Escape
sleep 1
keys M-x
wait_for "VELDA-EXIT=" 20
# (the pane wraps the line at 80 columns)
screen | tr -d '\n' | grep -qF 'velda: printer destination "cups:nowhere": the print spooler has no queue "nowhere"' ||
  { fail "the unknown queue was not named at start"; screen; }

finish
