#!/usr/bin/env bash
# Sign-on in a real terminal with the KSU simulator on COM1: the password
# paths, a new customer, the configuration made from the KSU (DIRECT), read
# back on the next start, copied (COPY), and a United Kingdom KSU 3.0.
source "$(dirname "$0")/lib.bash"

dir="$WORK/site"; mkdir -p "$dir"
make_site "$dir"
# Half speed, as the other scripts run: the messages waited for below (the
# refused name, the wrong nation, the loaded configuration, 3 s each) stay up
# for 1.5 s, which a loaded machine's polling still sees.
SCALE=0.5

start_sim() { # extra simulator flags...
  [ -n "${SIM_PID:-}" ] && kill "$SIM_PID" 2>/dev/null && wait "$SIM_PID" 2>/dev/null || true
  SIM_RUNS=$((${SIM_RUNS:-0} + 1))
  local out="$WORK/sim$SIM_RUNS.out"
  "$BIN/ksu-sim" --pty --no-stdin-watch "$@" > "$out" 2>&1 &
  SIM_PID=$!
  local i=0
  while [ ! -s "$out" ] && [ $i -lt 50 ]; do sleep 0.1; i=$((i + 1)); done
  PTY=$(head -1 "$out")
  echo "simulator $* on $PTY"
}

run() { # starts velda on the simulator's pty
  tmux kill-session -t "$SESSION" 2>/dev/null || true
  start_velda "$dir" VELDA_TIME_SCALE=$SCALE VELDA_COM1="$PTY"
  wait_for "Manager's Password :"
}

# Not the manager: CONFIG's PASSWORD is refused.
refused_password_command() { # yes|no
  to_menu_bar
  keys Left Left Left; keys Enter
  if [ "$1" = yes ]; then
    wait_for "Not allowed to Update Database by not_Manager" 5 || true
  else
    wait_for "Manager's New Password :" 5 || true
    keys Escape
  fi
  # The command over, the last editor screen (TIMERS) comes back: F10 leaves it.
  leave_editor
}

header() { od -An -tu1 -N6 "$1" | tr -s ' ' | sed 's/^ //'; }
# Configuration record lines kept in the file: each begins with 0x07.
record_lines() { od -An -tu1 -v -j6 "$1" | tr -s ' ' '\n' | grep -cx 7; }

start_sim --nation 1 --version 2.0I

# 1. Empty password: no question; a new customer "n" asks again, "y" goes on;
#    DIRECT, nation 1: the configuration arrives and the walk begins.
run
keys Enter
screen | grep -qF "not manmager" && fail "an empty password asked the retry question"
# A name no file may carry is refused with a message and asked again.
keys ACME.CST Enter
wait_for "Customer name: up to 8 letters, digits, _ or -"
expect_cols "name asked again after the refusal" "        " 21 38 45
keys ACME Enter
wait_for "no customer file.  Create new customer file [y/n] :"
keys n
expect_cols "name asked again" "        " 21 38 45
keys ACME Enter
wait_for "Create new customer file"
keys y
wait_for "[SPACE_BAR] toggle"
expect_cols "choice starts on DIRECT" "DIRECT" 17 37 42
keys Enter
wait_for "select one customer-id"
keys Right Enter
wait_for "Configure file load complete ...." 30
wait_for " TIMERS " 30; keys F10  # the walk starts on TIMERS
[ -f "$dir/ACME.CFG" ] || fail "no configuration file written"
check_eq "configuration header" "0 227 1 96 192 35" "$(header "$dir/ACME.CFG")"
check_eq "record start after the header" "3 36 32 7" "$(od -An -tu1 -j6 -N4 "$dir/ACME.CFG" | tr -s ' ' | sed 's/^ //')"
check_eq "six record lines, no LCR lines" 6 "$(record_lines "$dir/ACME.CFG")"
check_eq "nothing but the configuration beside the settings and help" "ACME.CFG velda.hlp velda.toml" \
  "$(LC_ALL=C ls -A "$dir" | tr '\n' ' ' | sed 's/ $//')"
refused_password_command yes
keys M-x
wait_for "VELDA-EXIT=0"

# 2. The manager password, the same customer typed in small letters: the
#    configuration file ACME.CFG is found and read (no choice screen), and
#    PASSWORD is open to the manager.
cp "$dir/ACME.CFG" "$WORK/acme.before"
run
keys MANAGE Enter
screen | grep -qF "not manmager" && fail "the manager password asked the retry question"
expect_cols "stars for the password" "******" 19 38 43
keys acme Enter
keys y
wait_for " TIMERS " 30; keys F10  # the walk starts on TIMERS
screen | grep -qF "SPACE_BAR" && fail "the choice screen came although the file exists"
cmp -s "$dir/ACME.CFG" "$WORK/acme.before" || fail "reading changed the configuration file"
[ -e "$dir/acme.CFG" ] && fail "a second configuration file was made for the small-letter name"
refused_password_command no
keys M-x
wait_for "VELDA-EXIT=0"

# 3. A wrong password asks to retry; "n" goes on as non-manager. COPY takes
#    another customer's configuration file byte for byte.
run
keys wrong1 Enter
wait_for "not manmager's password !  Retry [y/n] :"
keys n
keys BETA Enter
keys y
wait_for "[SPACE_BAR] toggle"
keys Space Space
expect_cols "third choice" "COPY" 17 38 41
keys Enter
wait_for " TIMERS " 30; keys F10  # the walk starts on TIMERS
cmp -s "$dir/ACME.CFG" "$dir/BETA.CFG" || fail "COPY did not copy byte for byte"
refused_password_command yes
keys M-x
wait_for "VELDA-EXIT=0"

# 4. A United Kingdom KSU with version 3.0: nation 17 on the nation screen.
start_sim --nation 17 --version 3.0
run
keys Enter
keys UKCO Enter
keys y
wait_for "[SPACE_BAR] toggle"
keys Enter
wait_for "select one customer-id"
keys Down Down Down Down Right Enter
# Version 3.0: the slot assignment comes over the monitor link, with its messages.
wait_for "down load" 40
wait_for "Configure file load complete ...." 40
wait_for " TIMERS " 30; keys F10  # the walk starts on TIMERS
check_eq "UK configuration header" "0 227 17 96 192 35" "$(header "$dir/UKCO.CFG")"
check_eq "UK record with the LCR options and timers" 8 "$(record_lines "$dir/UKCO.CFG")"
keys M-x
wait_for "VELDA-EXIT=0"

# 5. The wrong nation for the KSU: " System-id does not match .... " and no
#    file; Alt-X ends the program from there.
failed_nation_load() {
  run
  keys Enter
  keys OTHER Enter
  keys y
  wait_for "[SPACE_BAR] toggle"
  keys Enter
  wait_for "select one customer-id"
  keys Enter
  wait_for "System-id does not match" 40
  [ -e "$dir/OTHER.CFG" ] && fail "a failed configuration load left a file"
  return 0
}
failed_nation_load
keys M-x
wait_for "VELDA-EXIT=0"

# 5b. After the failure the nation screen goes on: its bottom line is cleared,
#     the highlight moves, and the right nation loads the configuration.
failed_nation_load
expect_row "bottom line cleared after the failure" "$(printf '%80s' '')" 25
keys Down Down Down Down Right Enter
wait_for "Configure file load complete ...." 40
leave_editor
check_eq "configuration after the second choice" "0 227 17 96 192 35" "$(header "$dir/OTHER.CFG")"
keys M-x
wait_for "VELDA-EXIT=0"

# 6. PASSWORD as the manager, then the COMM. PORT screen: 3, E, Alt-8 show
#    1200 baud, E, 8 data bits, 1 stop bit, COM1. The next sign-on takes only
#    the new password, and the help file holds no readable form of it.
run
keys MANAGE Enter
keys UKCO Enter
keys y
to_menu_bar
keys Left Left Left; keys Enter
wait_for "Manager's New Password :"
keys Newpw1 Enter
leave_editor
keys Down; keys Enter
wait_for "CURRENT SETTING:"
expect_cols "initial COM setting" "9600,N,8,1,COM1" 7 41 55
keys 3 E M-8
expect_cols "3, E, Alt-8" "1200,E,8,1,COM1" 7 41 55
keys Escape
leave_editor
keys M-x
wait_for "VELDA-EXIT=0"
grep -qa "Newpw1" "$dir/velda.hlp" && fail "the help file holds the new password in the clear"
run
keys MANAGE Enter
wait_for "not manmager's password !  Retry [y/n] :"
keys n
keys M-x
wait_for "VELDA-EXIT=0"
run
keys Newpw1 Enter
screen | grep -qF "not manmager" && fail "the new password was not taken"
keys M-x
wait_for "VELDA-EXIT=0"

# 7. DOS SHELL runs the [shell] command without a shell reading it, and the
#    screen comes back.
sed -i 's/^command = .*/command = "touch '"'"'a;b'"'"' '"'"'*'"'"'"/' "$dir/velda.toml"
run
keys Enter
keys UKCO Enter
keys y
to_menu_bar
keys Left; keys Down Down; keys Enter
wait_for "FILE  ALL  SYSTEM" 10
[ -f "$dir/a;b" ] || fail "DOS SHELL did not run the command"
[ -f "$dir/*" ] || fail "DOS SHELL did not pass * as it is"
[ -e "$dir/b" ] && fail "a shell read the command"
leave_editor
keys M-x
wait_for "VELDA-EXIT=0"

# 8. LOAD CONFIG: ESC on the nation screen changes nothing; United Kingdom
#    loads the configuration again and rewrites the customer's file. Each
#    time the last editor screen comes back.
make_config_file "$dir" LOADC 1
cp "$dir/LOADC.CFG" "$WORK/loadc.before"
load_config() { # from the menu bar, wherever it stands: one step away (the item resets), then CONFIG
  keys Left
  for _ in $(seq 12); do row 3 | grep -qF " PASSWORD " && break; keys Right; done
  keys Down Down Down; keys Enter
  wait_for "select one customer-id"
}
run
keys Enter
keys LOADC Enter
keys y
to_menu_bar
load_config
keys Escape
leave_editor
cmp -s "$dir/LOADC.CFG" "$WORK/loadc.before" || fail "ESC on the nation screen changed the configuration file"
load_config
keys Down Down Down Down Right Enter
wait_for "Configure file load complete ...." 40
leave_editor
check_eq "reloaded configuration header" "0 227 17 96 192 35" "$(header "$dir/LOADC.CFG")"
check_eq "reloaded record" 8 "$(record_lines "$dir/LOADC.CFG")"
keys M-x
wait_for "VELDA-EXIT=0"

# 9. QUIT with an unsaved edit asks the manager; ESC goes back to the menu
#    bar with nothing changed, "n" ends without writing the customer file.
run
keys Newpw1 Enter
keys UKCO Enter
keys y
wait_for " TIMERS " 30
keys 4 5 Enter
expect_cols "edited timer" "[45 ]" 7 60 64
keys F10
keys M-x
wait_for "Database not saved.  Save ? [y/n] :" 5
keys Escape
expect_cols "menu bar after ESC" " ALL " 1 8 12
screen | grep -qF "VELDA-EXIT" && fail "ESC at the save question ended the program"
keys Escape
expect_cols "the edit is still there" "[45 ]" 7 60 64
keys F10
keys M-x
wait_for "Database not saved.  Save ? [y/n] :" 5
keys n
wait_for "VELDA-EXIT=0"
[ -e "$dir/UKCO.CST" ] && fail "QUIT without saving wrote the customer file"
finish
