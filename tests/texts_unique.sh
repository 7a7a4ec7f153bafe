#!/usr/bin/env bash
# Every text of src/texts is a constant of one namespace, defined in a header.
# Two headers defining the same name with different texts build without a word
# when no file includes both: the linker keeps one, and a screen shows the
# other family's text. So every name must be defined once.
set -u
TEXTS=${VELDA_SOURCE_DIR:?}/src/texts
dups=$(grep -hoE '^inline constexpr [^=]*[[:space:]]\*?([A-Z][A-Z0-9_]*)(\[[^]]*\])*[[:space:]]*=' "$TEXTS"/*.h \
  | sed -E 's/^.*[[:space:]*]([A-Z][A-Z0-9_]*)(\[[^]]*\])*[[:space:]]*=$/\1/' | sort | uniq -d)
[ -z "$dups" ] && exit 0
for name in $dups; do
  echo "$name is defined more than once:"
  grep -nE "[[:space:]*]$name(\[[^]]*\])*[[:space:]]*=" "$TEXTS"/*.h | sed 's/^/  /'
done
exit 1
