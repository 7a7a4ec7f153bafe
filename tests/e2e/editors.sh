#!/usr/bin/env bash
# The first editor screens in a real terminal: TIMERS, FEATURE OPTIONS and
# ACNR TONE CADENCE drawn cell by cell, a value stored and one refused, the
# ALL walk's moves, and a changed timer through the customer file and to the KSU.
source "$(dirname "$0")/lib.bash"

# The pane as a grid of (character, foreground, background) against the
# picture a parameter list must give: frame, divider at column 56 with its
# junctions, title, subtitle, key line and the rows of the first page, one
# highlighted. Rows 1 and 24 (menu bar, status line) belong to other screens.
cat > "$WORK/parameter_screen.py" <<'PY'
import re, sys

subtitle, highlighted = sys.argv[1], int(sys.argv[2])
rows = list(zip(sys.argv[3::2], sys.argv[4::2]))
captured = sys.stdin.read().split("\n")

PC_TO_ANSI = [0, 4, 2, 6, 1, 5, 3, 7]
def colours(attr):
    fg, bg = attr & 15, (attr >> 4) & 7
    return 30 + PC_TO_ANSI[fg & 7] + (60 if fg & 8 else 0), 40 + PC_TO_ANSI[bg]

WORK, TITLE, SUBTITLE, EDIT, BOTTOM = 0x30, 0x1F, 0x75, 0x1F, 0x70
want = [[(" ", WORK)] * 80 for _ in range(25)]
def put(x, y, text, attr):
    for i, ch in enumerate(text):
        want[y - 1][x - 1 + i] = (ch, attr)

put(2, 3, "╔" + "═" * 76 + "╗", WORK)
for y in range(4, 23):
    put(2, y, "║", WORK)
    put(79, y, "║", WORK)
put(2, 23, "╚" + "═" * 76 + "╝", WORK)
put(2, 5, "╟" + "─" * 76 + "╢", WORK)
put(56, 5, "┬", WORK)
for y in range(6, 23):
    put(56, y, "│", WORK)
put(56, 23, "╧", WORK)
title = "SYSTEM PARAMETERS"
put((80 - len(title)) // 2 - 2, 3, "[ " + title + " ]", TITLE)
put(9, 4, subtitle, SUBTITLE)
put(1, 25, " " * 80, BOTTOM)
put(1, 25, "  F1: Help  F2: Default  F10: Menu  ↑: Previous-item  ↓: Next-item", BOTTOM)
for line, (label, value) in enumerate(rows, start=1):
    attr = EDIT if line == highlighted else WORK
    put(7, 6 + line, label, attr)
    put(60, 6 + line, value, attr)

fg, bg = 39, 49
got = []
for text in captured[:25]:
    cells, i = [], 0
    while i < len(text):
        m = re.match(r"\x1b\[([0-9;]*)m", text[i:])
        if m:
            for p in (m.group(1) or "0").split(";"):
                p = int(p or 0)
                if p == 0: fg, bg = 39, 49
                elif 30 <= p <= 37 or 90 <= p <= 97 or p == 39: fg = p
                elif 40 <= p <= 47 or p == 49: bg = p
            i += m.end()
            continue
        cells.append((text[i], fg, bg))
        i += 1
    got.append(cells)

diffs = []
for y in list(range(2, 24)) + [25]:
    line = got[y - 1] if y - 1 < len(got) else []
    for x in range(1, 81):
        ch, attr = want[y - 1][x - 1]
        wfg, wbg = colours(attr)
        if x - 1 >= len(line):  # cleared and never written: a blank of unknown colour
            if ch != " ": diffs.append(f"({x},{y}) want {ch!r} got nothing")
            continue
        gch, gfg, gbg = line[x - 1]
        if gch != ch or gbg != wbg or (ch != " " and gfg != wfg):
            diffs.append(f"({x},{y}) want {ch!r} {wfg}/{wbg} got {gch!r} {gfg}/{gbg}")
for d in diffs[:12]: print(d)
sys.exit(1 if diffs else 0)
PY

expect_parameter_screen() { # what subtitle highlighted_line [label value]...
  local what=$1 i=0
  shift
  while :; do
    tmux capture-pane -p -e -N -t "$SESSION" | python3 "$WORK/parameter_screen.py" "$@" > "$WORK/diffs" && return 0
    i=$((i + 1)); [ $i -ge 100 ] && break
    sleep 0.1
  done
  fail "$what: cells differ"; cat "$WORK/diffs"
}
expect_cursor() { # what column row (1-based)
  local i=0 got
  while :; do
    got=$(tmux display-message -p -t "$SESSION" '#{e|+:#{cursor_x},1},#{e|+:#{cursor_y},1}')
    [ "$got" = "$2,$3" ] && return 0
    i=$((i + 1)); [ $i -ge 100 ] && break
    sleep 0.1
  done
  check_eq "$1" "$2,$3" "$got"
}
# The parameter list's own key line is back on row 25: the screen reads keys
# again (an ESC must be taken before the next key, or the two make an Alt key).
wait_key_line() { wait_for "F2: Default  F10: Menu" "${1:-10}"; }
# The whole pane as it was before, e.g. once the help window has closed.
wait_screen() { # expected [seconds]
  local i=0 t=${2:-10}
  while [ $i -lt $((t * 10)) ]; do
    [ "$(screen)" = "$1" ] && return 0
    sleep 0.1; i=$((i + 1))
  done
  check_eq "screen back as it was" "$1" "$(screen)"
}

# The SYSTEM screens between FEATURE OPTIONS and ACNR, in menu order.
SYSTEM_BETWEEN=(" EXECUTIVE/SECRETARY " " HUNT_GROUP " " SMDR " "AUTHORIZATION CODE ASSIGN" \
  " ATTENDANT/DID/DATE/TIME " " SLOT ASSIGNMENT " " MODEM ASSIGNMENT " " EXTERNAL RELAY  ")
# PgDn or PgUp through the walk, each screen seen by its subtitle on row 4
# before the next key.
walk_through() { # key subtitle...
  local key=$1 sub; shift
  for sub in "$@"; do
    keys "$key"
    expect_cols "the walk reaches [$sub]" "$sub" 4 9 $((8 + ${#sub}))
  done
}
SYSTEM_BACK=()
for ((i = ${#SYSTEM_BETWEEN[@]} - 1; i >= 0; i--)); do SYSTEM_BACK+=("${SYSTEM_BETWEEN[i]}"); done

dir="$WORK/site"; mkdir -p "$dir"
make_site "$dir"
make_config_file "$dir" DEMO
# Real time: the one-second walk messages must stay long enough to be seen on a busy machine.
start_velda "$dir" VELDA_TIME_SCALE=1
sign_on_guest DEMO
wait_for " TIMERS " 30

expect_parameter_screen "TIMERS as the walk starts" " TIMERS " 1 \
  " RCL: System Hold Recall Timer    (000-300s)" "[30 ]" \
  " RCL: Exclusive Hold Recall Timer (000-300s)" "[60 ]" \
  " RCL: Transfer Recall Timer       (000-300s)" "[30 ]" \
  " RCL: I-Recall Timer              (000-300s)" "[30 ]" \
  " RCL: Attendant Recall Timer        (00-60m)" "[1 ]" \
  " CO: Pause Timer                      (3-9s)" "<3>" \
  " CO: Ring Detect Timer           (1-9:100ms)" "<2>" \
  " CO: Ring StopDetection Timer(010-150:100ms)" "[60 ]" \
  " CO: Release Guard Timer     (010-150:100ms)" "[20 ]" \
  " CO: Conversation Warning Timer   (060-900s)" "[180]" \
  " CO: Dial Delay Timer               (00-99s)" "[1 ]" \
  " PBX Code Print                     [Yes/No]" "(Yes)" \
  " Call Park Timer                  (000-600s)" "[120]" \
  " Preset Forward Timer               (00-99s)" "[10]" \
  " Unsupervised Conference Timer      (00-99m)" "[10]"
expect_cursor "cursor just after the digits" 63 7

# F1 opens the help topic of the row; ESC gives the screen back as it was.
before=$(screen)
keys F1
expect_cols "help window" "< Help >" 4 36 43
expect_cols "help on the first timer" "SYSTEM HOLD RECALL TIMER" 5 26 49
keys Escape
wait_screen "$before"

# A value stored with Enter; the cursor goes on to the next row.
keys 4 5 Enter
expect_cols "stored value" "[45 ]" 7 60 64
expect_cursor "on the next row" 63 8
# 301 is refused for two seconds and the old value stays.
keys Up 3 0
KEY_PAUSE=0 keys 1 Enter
wait_for "ERROR:  Out of Range..." 5  # the pane drops trailing blanks
expect_cols "key line back" "  F1: Help  F2: Default" 25 1 23
expect_cols "old value kept" "[45 ]" 7 60 64
expect_cursor "the same row edited again" 63 7
keys 3 0 0 Enter
expect_cols "300 accepted" "[300]" 7 60 64
keys Up 4 5 Enter Down

# PgUp on the first screen of the walk: refused, TIMERS stays where it was.
KEY_PAUSE=0 keys PPage
wait_for "ERROR:  No more Previous menu" 5
wait_key_line
expect_cols "still TIMERS" " TIMERS " 4 9 16
expect_cursor "still on the third row" 63 9
keys Up Up

# PgDn walks on to FEATURE OPTIONS, as the sign-on's initialisation left them.
keys NPage
expect_parameter_screen "FEATURE OPTIONS" " FEATURE OPTIONS " 1 \
  " Hold Preference         [System/Exclusive] " "(System)" \
  " Automatic Privacy                 [Yes/No] " "(Yes)" \
  " Warning Tone on Privacy           [Yes/No] " "(Yes)" \
  " Warning Tone on Paging            [Yes/No] " "(Yes)" \
  " Off-Hook Signal Type     [Muted/One burst] " "(Muted Ring)" \
  " Multi Line Conference             [Yes/No] " "(Yes)" \
  " Common Speed Zone Toll Check      [Yes/No] " "(Yes)" \
  " BackGround Music Port              [0/1/2] " "(1)" \
  " Music On Hold Port                   [0-4] " "(1)" \
  " Music Port for ICM Box             [0/1/2] " "(1)" \
  " Internal Music Port              [Int/Ext] " "(Int)" \
  " CO Group Access Type      [RR/Last Choice] " "(Last Choice)" \
  " External Night Ring               [Yes/No] " "(No)" \
  " Alarm Feature Activation          [Yes/No] " "(No)" \
  " Alarm Feature Mode       [Alarm/Door Bell] " "(Alarm)"
# The feature options' help topics follow on from the timers'.
before=$(screen)
keys F1
expect_cols "help on Hold Preference" "HOLD PREFERENCE" 5 30 44
keys Escape
wait_screen "$before"
# Space shows the other choice; only Enter would store it.
keys Space
expect_cols "Space shows Exclus" "(Exclus)" 7 60 67
keys Down Up
expect_cols "left without Enter: still System" "(System)" 7 60 67
# Row 22 set to No, then F2: the default is the KSU's (Yes), which the
# sign-on put in the default column.
keys Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down
expect_cols "row 22 on the last line" " World Timer Disp                  [Yes/No] " 21 7 50
keys Space Enter Up                      # Enter moved on and scrolled: row 22 is on line 14
expect_cols "row 22 stored No" "(No) " 20 60 64
keys F2
expect_cols "F2 gives the KSU default" "(Yes)" 20 60 64

walk_through NPage "${SYSTEM_BETWEEN[@]}"
keys NPage
expect_parameter_screen "ACNR TONE CADENCE" " ACNR TONE CADENCE " 1 \
  "RingBack Tone ON Cadence     (000-255)" "[50 ]" \
  "RingBack Tone OFF Cadence    (000-255)" "[100]" \
  "Busy Tone ON Cadence         (000-255)" "[25 ]" \
  "Busy Tone OFF Cadence        (000-255)" "[25 ]" \
  "Error Tone ON Cadence        (000-255)" "[12 ]" \
  "Error Tone OFF Cadence       (000-255)" "[12 ]" \
  "Second Dial Tone ON Cadence  (000-255)" "[70 ]" \
  "Second Dial Tone OFF Cadence (000-255)" "[0  ]"
# Every ACNR row has the one topic.
keys Down Down
before=$(screen)
keys F1
expect_cols "help on an ACNR row" "ACNR TONE CADENCE" 5 29 45
keys Escape
wait_screen "$before"
keys Up Up
# Past ACNR the walk passes over any screen not built to the next one,
# whichever that is, and PgUp comes back over them again; back from ACNR it
# passes the SYSTEM screens in reverse menu order.
keys NPage
for _ in $(seq 100); do [ "$(cols 4 9 27)" != " ACNR TONE CADENCE " ] && break; sleep 0.1; done
[ "$(cols 4 9 27)" = " ACNR TONE CADENCE " ] && fail "PgDn did not leave ACNR"
screen | grep -qF "No more Next menu" && fail "the walk found no screen after ACNR"
keys PPage
wait_key_line
expect_cols "back on ACNR" " ACNR TONE CADENCE " 4 9 27
walk_through PPage "${SYSTEM_BACK[@]}"
keys PPage
expect_cols "back over the SYSTEM screens" " FEATURE OPTIONS " 4 9 25
keys PPage
expect_cols "back to TIMERS" " TIMERS " 4 9 16
expect_cols "the value is in the database" "[45 ]" 7 60 64

# F10 to the menu bar; ESC comes back to the same screen and row.
keys Down Down F10
wait_for "  F1: Help"
keys Escape
wait_key_line
expect_cols "resumed on TIMERS" " TIMERS " 4 9 16
expect_cursor "on the third row" 63 9
keys 7 Enter
expect_cols "third row edited" "[7  ]" 9 60 64

# Past line 15 the list scrolls; Down on the last row stays there.
keys $(printf 'Down %.0s' $(seq 45))
expect_parameter_screen "TIMERS scrolled to the end" " TIMERS " 15 \
  " Dial Tone Timer                    (01-20s)" "[10]" \
  " Inter Digit Timer                  (01-20s)" "[5 ]" \
  " Auto Release Timer               (000-300s)" "[30 ]" \
  " Paging Timeout Timer               (00-60s)" "[15]" \
  " Wink Timer                   (010-200:10ms)" "[10 ]" \
  " Minimum Hook Flash Timer     (000-250:10ms)" "[20 ]" \
  " Warm Line Timer                    (01-20s)" "[5 ]" \
  " DVU Record Timer                  (10-255s)" "[20 ]" \
  " CO Digit Analysis Counter             (0-9)" "<3>" \
  " ACD Print Timer                  (000-255h)" "[0  ]" \
  " SLT Ring Phase                        (2-5)" "<5>" \
  " Camp-on Recall Timer             (000-200s)" "[50 ]" \
  " Station Auto Release Timer       (000-200s)" "[60 ]" \
  " Prepaid Call Warning Timer         (00-99s)" "[15 ]" \
  " DISA Retry Counter                    (1-9)" "<3>"
expect_cursor "the cursor on the digit" 61 21
keys $(printf 'Up %.0s' $(seq 15))
expect_cols "Up on line 1 scrolls back" " Call FWD No Answer Ring Timer    (000-600s)" 7 7 50
expect_cols "the row below moved down" " Dial Tone Timer                    (01-20s)" 8 7 50
expect_cursor "on line 1" 63 7

keys F10
keys M-x                                 # a guest is never offered to save
wait_for "VELDA-EXIT=0"
tmux kill-session -t "$SESSION"

# A changed timer goes to the customer file and back, and to the KSU as the
# exact timers record.
store="$WORK/store"; mkdir -p "$store"
start_sim --nation 1 --version 2.0I --store "$store"

# A new customer: the configuration comes from the simulator (DIRECT, nation 1).
start_velda "$dir" VELDA_TIME_SCALE=0.5 VELDA_COM1="$PTY"
sign_on_manager ACME
wait_for "Create new customer file" 5
keys y
wait_for "[SPACE_BAR] toggle" 5
keys Enter
wait_for "select one customer-id" 10
keys Right Enter
wait_for " TIMERS " 60
wait_key_line
expect_cols "KSU default before the change" "[30 ]" 7 60 64
keys 4 5 Enter
expect_cols "changed" "[45 ]" 7 60 64
keys F10 Left Enter                      # FILE, WRITE FILE
wait_for "Confirm overwrite of existing file(Y/N)?" 5
keys y
wait_for "write complete" 10
[ -f "$dir/ACME.CST" ] || fail "no customer file written"
wait_key_line                            # the screen comes back by itself
# Through the walk and back without a change: the database stays saved.
keys Down Tab NPage
expect_cols "on FEATURE OPTIONS" " FEATURE OPTIONS " 4 9 25
keys Down Space Down Up
walk_through NPage "${SYSTEM_BETWEEN[@]}"
keys NPage
expect_cols "on ACNR" " ACNR TONE CADENCE " 4 9 27
keys Down Escape
walk_through PPage "${SYSTEM_BACK[@]}"
keys PPage
expect_cols "back on FEATURE OPTIONS" " FEATURE OPTIONS " 4 9 25
keys PPage
expect_cols "back on TIMERS" " TIMERS " 4 9 16
keys F10 M-x                             # QUIT asks nothing now
wait_for "VELDA-EXIT=0"
tmux kill-session -t "$SESSION"

start_velda "$dir" VELDA_TIME_SCALE=0.5 VELDA_COM1="$PTY"
sign_on_manager ACME
wait_for " TIMERS " 60
wait_key_line
expect_cols "the customer file brought it back" "[45 ]" 7 60 64
keys 9 Enter                             # edited again, then READ FILE
expect_cols "edited" "[9  ]" 7 60 64
keys F10 Left Down Enter                 # FILE, READ FILE
wait_for "read complete" 10
expect_cols "READ FILE restored it" "[45 ]" 7 60 64
wait_key_line

keys F10 Left Left Left                  # from FILE back round to LOAD
wait_for " To KSU " 5
keys Enter
wait_for "    TIMERS              " 5
keys Down Down Enter
wait_for "Upload : From PC to System. Right? (Y/N)" 5
keys y
wait_for "upload complete" 60
expected=$(printf '\x03! \x07'; printf '%03d' 45 60 30 30 1 3 2 60 20 180 1 1 120 10 10 30 30 15 30 3 0 5 1 0 20 30 \
  20 15 10 5 30 15 10 20 5 20 3 0 5 50 60 15 3; printf '\x05')
i=0; while [ ! -f "$store/record_20.bin" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
check_eq "timers record at the KSU" "$(printf %s "$expected" | od -An -c)" "$(od -An -c "$store/record_20.bin" 2>/dev/null)"
check_eq "only the timers went" "record_20.bin" "$(ls "$store")"
keys Escape
wait_key_line
keys F10 M-x
# READ FILE marked every table changed: QUIT offers to save; no.
wait_for "[y/n]" 5
keys n
wait_for "VELDA-EXIT=0"
finish
