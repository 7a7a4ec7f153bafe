#!/usr/bin/env bash
# The Debian package of this build: named velda_<version>_<arch>.deb, it
# holds the programs, the help file, the example settings and the manual
# pages, names the libraries it needs, and once unpacked into a staging root
# its velda runs (--version) and its pages render without warnings.
source "$(dirname "$0")/lib.bash"

version=$(sed -n 's/^project(velda VERSION \([0-9.]*\).*/\1/p' "$SRC/CMakeLists.txt")
arch=$(dpkg --print-architecture)
(cd "$BIN" && cpack -G DEB -B "$WORK/pkg" > "$WORK/cpack.log" 2>&1) || { fail "cpack"; cat "$WORK/cpack.log"; finish; }
deb="$WORK/pkg/velda_${version}_${arch}.deb"
[ -f "$deb" ] || { fail "no $(basename "$deb")"; ls "$WORK/pkg"; finish; }

dpkg-deb -c "$deb" > "$WORK/contents"
prefix=$(sed -n 's|.* \./\(.*\)/bin/velda$|\1|p' "$WORK/contents")
[ -n "$prefix" ] || fail "no bin/velda in the package"
for f in bin/velda bin/ksu-sim bin/mkhelp share/velda/velda.hlp share/velda/velda.toml \
         share/man/man1/velda.1.gz share/man/man1/ksu-sim.1.gz; do
  grep -qE " \./$prefix/$f\$" "$WORK/contents" || fail "the package lacks $prefix/$f"
done
# The example holds KSU passwords: its owner's alone.
check_eq "mode of the example settings" "-rw-------" \
  "$(awk -v f="./$prefix/share/velda/velda.toml" '$NF == f {print $1}' "$WORK/contents")"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libncursesw libserialport libsodium libtomlplusplus; do
  grep -qF "$lib" <<< "$depends" || fail "Depends does not name $lib: $depends"
done

root="$WORK/root"
dpkg-deb -x "$deb" "$root"
check_eq "installed velda --version" "velda $version" "$("$root/$prefix/bin/velda" --version)"
"$root/$prefix/bin/ksu-sim" --help > /dev/null || fail "installed ksu-sim --help"
cmp -s "$root/$prefix/share/velda/velda.hlp" "$BIN/velda.hlp" || fail "installed help file differs from the build's"
for page in velda ksu-sim; do
  warnings=$(man --warnings -l "$root/$prefix/share/man/man1/$page.1.gz" 2>&1 > /dev/null)
  [ -z "$warnings" ] || fail "$page(1) renders with warnings: $warnings"
done

# A working directory set up from the installed files, as the README says,
# starts: the sign-on screen comes up and Alt-X ends it.
site="$WORK/site"; mkdir -p "$site"
cp "$root/$prefix/share/velda/velda.hlp" "$site/"
install -m 0600 "$root/$prefix/share/velda/velda.toml" "$site/"
tmux new-session -d -s "$SESSION" -x 80 -y 25 -c "$site" \
  "env TERM=xterm-256color $root/$prefix/bin/velda; echo VELDA-EXIT=\$?; sleep 600"
wait_for "Customer Name :"
keys M-x
wait_for "VELDA-EXIT=0"
finish
