#!/usr/bin/env bash
# The LCR menu of a United Kingdom KSU in a real terminal: the LCR ALL walk
# visits every LCR screen; a change on each survives WRITE FILE and a new
# start, and reaches the KSU simulator in its record.
source "$(dirname "$0")/lib.bash"

dir="$WORK/site"; store="$WORK/store"; mkdir -p "$dir" "$store"
make_site "$dir"
make_config_file "$dir" UKCO 17

start_sim --nation 17 --store "$store"

sign_on_manager() {
  wait_for "Manager's Password :" 30
  keys MANAGE Enter
  wait_for "Customer Name :"
  keys UKCO Enter
}

# From the sign-on's walk to the first screen of the LCR walk.
into_lcr_walk() {
  wait_for " TIMERS " 60
  leave_editor
  open_pull_down " ALL LCR DATABASE     " 3 51 72
  keys Enter
}

on_screen() { # subtitle (as on row 4, from column 9)
  expect_cols "on ${1}" "$1" 4 9 $((8 + ${#1}))
}

start_velda "$dir" VELDA_TIME_SCALE=0.5 VELDA_COM1="$PTY"
sign_on_manager
wait_for "Create new customer file" 10
keys y
into_lcr_walk

# One change on every screen of the walk, in menu order.
on_screen " LCR FEATURE OPTIONS "
keys Space Enter                               # MCL-LCR Access: Yes
expect_cols "option changed" "(Yes)" 7 60 64
keys NPage
on_screen " LCR LOOK UP TABLE "
expect_cols "zero set" "033 034 036" 9 8 18
keys 035 Enter
expect_cols "035 inserted" "033 034 035 036" 9 8 22
keys NPage                                     # the other set
expect_cols "other set" "Range [1-999]  " 6 60 74
keys 123 Enter
expect_cols "123 inserted" "123 345 426" 9 8 18
keys NPage
on_screen " LCR ARS TABLE "
keys 1234 Enter
expect_cols "ARS code" "1234" 10 8 11
keys NPage
on_screen " LCR AC15 TABLE "
keys '12*#' Enter
expect_cols "AC15 code" "12*#" 10 22 25
keys NPage
on_screen " LCR AC15 ALT TABLE "
keys 567 Enter
expect_cols "AC15 alternative code" "567  " 10 33 37
keys NPage
on_screen " NEW MERCURY STD CODE TABLE (1995 year) "
keys 0171 Enter
expect_cols "MCL standard code" "0171" 10 12 15
keys NPage
on_screen " LCR ARS LIST TABLE "
keys 7 Enter
expect_cols "ARS list value" "[7  ]" 7 60 64
keys NPage
on_screen " LCR MCL AUTHORIZATION CODES"
keys 1234567890 Enter
keys NPage
on_screen " LCR ROUTE3 AUTHORIZATION CODES"
keys 22 Enter
keys NPage
on_screen " LCR ROUTE4 AUTHORIZATION CODES"
keys 33 Enter
keys NPage
on_screen " LCR OTHERS "
keys 9 Enter Down Down 12 Enter
expect_cols "MCL access code" "[12 ]" 10 62 66
keys NPage
on_screen " AC15 ATTRIBUTES "
keys NPage                                     # past the last screen the walk stays
on_screen " AC15 ATTRIBUTES "

keys F10 Left Left Left Left Left Left Left Enter   # FILE, WRITE FILE
wait_for "Confirm overwrite of existing file(Y/N)?" 5
keys y
wait_for "write complete" 10
[ -f "$dir/UKCO.CST" ] || fail "no customer file written"
wait_for "F3:Copy" 10
keys F10 M-x                                   # saved: QUIT asks nothing
wait_for "VELDA-EXIT=0"
tmux kill-session -t "$SESSION"

# A new start reads the customer file: every change is there.
start_velda "$dir" VELDA_TIME_SCALE=0.5 VELDA_COM1="$PTY"
sign_on_manager
into_lcr_walk
on_screen " LCR FEATURE OPTIONS "
expect_cols "option kept" "(Yes)" 7 60 64
keys NPage
expect_cols "zero set kept" "033 034 035 036" 9 8 22
keys NPage
expect_cols "other set kept" "123 345 426" 9 8 18
keys NPage
expect_cols "ARS code kept" "1234" 10 8 11
keys NPage
expect_cols "AC15 code kept" "12*#" 10 22 25
keys NPage
expect_cols "AC15 alternative code kept" "567  " 10 33 37
keys NPage
expect_cols "MCL standard code kept" "0171" 10 12 15
keys NPage
expect_cols "ARS list value kept" "[7  ]" 7 60 64
keys NPage
expect_cols "MCL authorization code kept" "[1234567890]" 7 62 73
keys NPage
expect_cols "route 3 code kept" "[22        ]" 7 62 73
keys NPage
expect_cols "route 4 code kept" "[33        ]" 7 62 73
keys NPage
expect_cols "timer kept" "[9 ]" 7 62 65
expect_cols "access code kept" "[12 ]" 10 62 66

# LOAD, To KSU, ALL LCR DATABASE(UK): every LCR record goes, with the changes.
leave_editor
open_pull_down " To KSU    " 3 56 66
keys Enter
wait_for "═ To KSU ═" 5
for _ in $(seq 28); do KEY_PAUSE=0.05 keys Down; done
wait_for " ALL LCR DATABASE(UK)" 5
keys Enter
wait_for "Upload : From PC to System. Right? (Y/N)" 5
keys y
wait_for "upload complete" 60
i=0; while [ ! -f "$store/record_4b.bin" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
check_eq "the LCR records at the KSU" "record_3f.bin record_40.bin record_41.bin record_42.bin record_43.bin \
record_44.bin record_45.bin record_46.bin record_47.bin record_48.bin record_49.bin record_4a.bin record_4b.bin" \
  "$(cd "$store" && echo record_*.bin)"
result=$(python3 - "$store" <<'PY'
import sys
d = sys.argv[1]
def lines(t):
    b = open(f"{d}/record_{t:02x}.bin", "rb").read()
    assert b[:3] == bytes([3, 0x21, t]) and b[-1] == 5, t
    return b[3:-1].split(b"\x07")[1:]
def split_bytes(line):
    return [((line[i] & 15) << 4) | (line[i + 1] & 15) for i in range(0, len(line), 2)]
def has(byte_list, code):
    return (byte_list[(code - 1) // 8] >> ((code - 1) % 8)) & 1
out = []
out.append(f"options {lines(0x3f)[0][:1].hex()}")
zero, other = (split_bytes(l) for l in lines(0x40))
out.append(f"lookup 035={has(zero, 35)} 123={has(other, 123)} 426={has(other, 426)}")
out.append(f"ars {lines(0x41)[0].decode()} ac15 {lines(0x43)[0].decode()} alt {lines(0x45)[0].decode()}")
out.append(f"mcl {lines(0x47)[0].decode()} arslist {lines(0x48)[0][:1].hex()}")
out.append(f"timers {lines(0x49)[0].decode()} access {lines(0x4a)[0].decode()}")
k = lines(0x4b)
out.append(f"autho {k[0].decode()} {k[10].decode()} {k[20].decode()} of {len(k)}")
print("; ".join(out))
PY
)
check_eq "the changes in their records" \
  "options 81; lookup 035=1 123=1 426=1; ars 1234 ac15 12*# alt 567; mcl 0171 arslist 88; timers 009005005 access 12; autho 1234567890 22 33 of 30" \
  "$result"
keys Escape
wait_for "F10: Menu" 10
keys F10 M-x
wait_for "VELDA-EXIT" 10
finish
