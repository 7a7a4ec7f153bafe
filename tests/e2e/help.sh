#!/usr/bin/env bash
# F1 on the menu bar in a real terminal: the help window with topic 0, its
# pages, and the screen given back exactly on ESC.
source "$(dirname "$0")/lib.bash"

# Without velda.hlp nothing starts: two lines on standard error, status 1.
bare="$WORK/bare"; mkdir -p "$bare"
install -m 0600 "$SRC/config/velda.toml" "$WORK/bare.toml"  # a readable one would add its warning
status=0
(cd "$bare" && VELDA_SETTINGS="$WORK/bare.toml" "$BIN/velda" > "$WORK/no-help.out" 2> "$WORK/no-help.err") || status=$?
check_eq "exit status without the help file" 1 "$status"
check_eq "message without the help file" \
  "$(printf '\n\a Error: No Help File velda.hlp\n You need the help file to run VELDA \n' | od -An -c)" \
  "$(od -An -c < "$WORK/no-help.err")"
[ -s "$WORK/no-help.out" ] && fail "something was drawn without the help file"

dir="$WORK/site"; mkdir -p "$dir"
make_site "$dir"
make_config_file "$dir" DEMO
start_velda "$dir" VELDA_TIME_SCALE=0.05
# Start-up lands on TIMERS in the ALL walk; F10 goes to the menu bar.
sign_on_guest DEMO
wait_for " TIMERS "
keys F10

topic="$SRC/help/000.txt"
title=$(sed -n 1p "$topic" | sed 's/^ *//; s/ *$//')
body_line() { sed -n "$(( $1 + 1 ))p" "$topic"; }  # body line N (1-based)
body_lines=$(( $(wc -l < "$topic") - 1 ))

before=$(screen)
keys F1
expect_cols "help window label" "< Help >" 4 36 43
expect_cols "help key line" "  ESC: Close_Help  PgDn: Next_Page  PgUp: Prev_Page" 25 1 51
# Centred in the window from column 10: (57 - (length - 1)) / 2.
col=$(( 9 + (57 - (${#title} - 1)) / 2 ))
expect_cols "topic 0 title" "$title" 5 "$col" $(( col + ${#title} - 1 ))
expect_cols "first body line" "$(body_line 1)" 7 11 $(( 10 + $(body_line 1 | wc -L) ))
# The last written line of the first page sits 14 lines down at most.
last=14; while [ "$last" -gt 1 ] && [ -z "$(body_line $last)" ]; do last=$((last - 1)); done
expect_cols "last line of the first page" "$(body_line $last)" $(( 6 + last )) 11 $(( 10 + $(body_line $last | wc -L) ))

if [ "$body_lines" -gt 14 ]; then
  keys PageDown
  expect_cols "second page" "$(body_line 15)" 7 11 $(( 10 + $(body_line 15 | wc -L) ))
  keys PageUp
  expect_cols "back on the first page" "$(body_line 1)" 7 11 $(( 10 + $(body_line 1 | wc -L) ))
fi

keys Escape
for _ in $(seq 100); do [ "$(screen)" = "$before" ] && break; sleep 0.1; done
check_eq "screen restored after ESC" "$before" "$(screen)"

keys M-x
wait_for "VELDA-EXIT=0"
finish
