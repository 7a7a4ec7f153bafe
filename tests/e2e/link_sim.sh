#!/usr/bin/env bash
# ksu-sim as a program: the pty path on the first line, the login banner on a
# carriage return, no CPU while idle, and its end when standard input closes.
source "$(dirname "$0")/lib.bash"

mkfifo "$WORK/stdin"
"$BIN/ksu-sim" --pty --version 2.0Ic --store "$WORK" < "$WORK/stdin" > "$WORK/out" &
SIM_PID=$!
exec 3> "$WORK/stdin"   # holds standard input open

for _ in $(seq 50); do [ -s "$WORK/out" ] && break; sleep 0.1; done
PTY=$(head -n 1 "$WORK/out")
case "$PTY" in /dev/pts/*) ;; *) fail "first line is the pty path: [$PTY]" ;; esac

if [ -c "$PTY" ]; then
  banner=$(python3 - "$PTY" <<'PY'
import os, sys, termios, time, tty
fd = os.open(sys.argv[1], os.O_RDWR | os.O_NOCTTY)
tty.setraw(fd)
os.write(fd, b"\r")
end, got = time.time() + 3, b""
while time.time() < end and not got.endswith(b"WORD: "):
    try:
        os.set_blocking(fd, False)
        got += os.read(fd, 100)
    except BlockingIOError:
        time.sleep(0.05)
print(got.decode("ascii", "replace").replace("\r", "").replace("\n", "|"))
PY
)
  check_eq "banner and prompt" "|Version 2.0Ic|PASSWORD: " "$banner"
fi

ticks=$(cpu_ticks_over "$SIM_PID" 2)
[ "$ticks" -le 2 ] || fail "ksu-sim idle used $ticks CPU ticks in 2 s"

exec 3>&-               # standard input closes: the simulator ends
for _ in $(seq 50); do kill -0 "$SIM_PID" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$SIM_PID" 2>/dev/null; then fail "ksu-sim still running after stdin closed"; else SIM_PID=; fi

"$BIN/ksu-sim" --pty --fault loud > /dev/null 2>&1 < /dev/null && fail "an unknown fault is refused"
finish
