#!/usr/bin/env bash
# An ALL DATABASE upload at 9600 bit/s shows its blocks rising after the
# progress text; ESC asks whether to stop, "y" stops it at once without a
# completion, and the program takes keys at once with its screen as it was.
# That the whole database is unchanged is the unit tests' (TransferStop).
source "$(dirname "$0")/lib.bash"

dir="$WORK/site"; mkdir -p "$dir"
make_site "$dir"
make_config_file "$dir" DEMO

start_sim --baud 9600

start_velda "$dir" VELDA_COM1="$PTY"
wait_for "Manager's Password :"
keys MANAGE Enter
keys DEMO Enter
answer_new_customer
leave_editor
open_pull_down " To KSU    " 3 56 66
keys Enter
wait_for "═ To KSU ═" 5
keys Enter
wait_for "Upload : From PC to System. Right? (Y/N)"
keys y
wait_for "up loading" 30

count() { row 25 | sed -n 's/.*up loading .....  *\([0-9]*\)\/\([0-9]*\) blocks.*/\1 \2/p'; }
first=""; for _ in $(seq 50); do first=$(count); [ -n "$first" ] && [ "${first% *}" -gt 0 ] && break; sleep 0.1; done
# Until the count has risen (a loaded machine sends fewer blocks a second).
second=""
for _ in $(seq 200); do
  second=$(count)
  [ -n "$first" ] && [ -n "$second" ] && [ "${second% *}" -gt "${first% *}" ] && break
  sleep 0.1
done
[ -n "$first" ] && [ -n "$second" ] || fail "no block count after the progress text: [$(row 25)]"
[ "${second% *}" -gt "${first% *}" ] || fail "the block count did not rise: $first then $second"
[ "${second#* }" -gt 50 ] || fail "the total is not the whole database's: $second"

keys Escape
wait_for "Stop the transfer ? [y/n] :" 5
keys y
wait_for "Transfer stopped" 5
screen | grep -qF "upload complete" && fail "a stopped upload was reported complete"
# The program is not left waiting on the line: the list takes keys at once,
# and the TIMERS screen comes back with its values.
keys Escape
wait_for "F10: Menu" 5
expect_cols "first timer after the stop" "[30 ]" 7 60 64
leave_editor
keys M-x
wait_for "VELDA-EXIT=0"
finish
