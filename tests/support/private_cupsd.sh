#!/usr/bin/env bash
# Starts a print spooler of its own in folder $1 with one queue, "velda", whose
# jobs are copied to $1/jobs/ (one file per job); a second queue, "stopped",
# refuses jobs. Prints the socket to point CUPS_SERVER at; the spooler's pid is
# in $1/cupsd.pid. Stop it with: kill "$(cat $1/cupsd.pid)".
set -euo pipefail
dir=$(realpath "$1")
mkdir -p "$dir"/{root,spool,cache,state,log,jobs,bin/backend,bin/filter}
chmod 0777 "$dir/jobs"
sock="$dir/cups.sock"

# The daemon's own programs (cgi, daemon helpers) come from the system; the
# backend that copies jobs is ours.
for d in /usr/lib/cups/*; do
  n=$(basename "$d")
  [ "$n" = backend ] || [ "$n" = filter ] || ln -sfn "$d" "$dir/bin/$n"
done
for f in /usr/lib/cups/filter/*; do ln -sf "$f" "$dir/bin/filter/"; done
cat > "$dir/bin/backend/copyjob" <<'BACKEND'
#!/bin/sh
# copyjob:/folder  -- no arguments: describe the backend
[ $# -eq 0 ] && { echo 'direct copyjob "Unknown" "Copy to a folder"'; exit 0; }
folder=${DEVICE_URI#copyjob:}
out="$folder/job-$1"
if [ -n "${6:-}" ]; then cat "$6" > "$out.tmp"; else cat > "$out.tmp"; fi
mv "$out.tmp" "$out"
exit 0
BACKEND
chmod 0700 "$dir/bin/backend/copyjob"

cat > "$dir/root/cupsd.conf" <<CONF
Listen $sock
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
cat > "$dir/root/cups-files.conf" <<CONF
ServerRoot $dir/root
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
ServerBin $dir/bin
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
FileDevice Yes
Sandboxing Relaxed
CONF
cat > "$dir/root/printers.conf" <<CONF
<DefaultPrinter velda>
DeviceURI copyjob:$dir/jobs
State Idle
Accepting Yes
Shared No
</DefaultPrinter>
<Printer stopped>
DeviceURI copyjob:$dir/jobs
State Stopped
Accepting No
Shared No
</Printer>
CONF
cupsd -f -c "$dir/root/cupsd.conf" -s "$dir/root/cups-files.conf" >"$dir/log/stdout" 2>&1 &
echo $! > "$dir/cupsd.pid"
for _ in $(seq 100); do [ -S "$sock" ] && break; sleep 0.1; done
[ -S "$sock" ] || { cat "$dir/log/"* >&2; exit 1; }
echo "$sock"
