#!/usr/bin/env bash
# Each layer of src/ includes only itself and the layers below it, as the
# libraries' dependencies in CMakeLists.txt say: a header-only include across
# the line would build, so it is caught here.
set -u
SRC=${VELDA_SOURCE_DIR:?}/src
declare -A allowed=(
  [platform]="platform"
  [texts]="texts"
  [database]="database"
  [ui]="ui database platform texts"
  [link]="link ui database platform texts"
  [editors]="editors ui database platform texts"
  [report]="report ui database platform texts"
)
bad=0
for layer in "${!allowed[@]}"; do
  [ -d "$SRC/$layer" ] || continue
  while IFS= read -r hit; do
    file=${hit%%:*}
    target=$(sed -E 's/.*#include "([a-z_-]+)\/.*/\1/' <<< "$hit")
    case " ${allowed[$layer]} " in
      *" $target "*) ;;
      *) echo "$file includes $target/, above $layer/"; bad=1 ;;
    esac
  done < <(grep -rnE '^#include "[a-z_-]+/' "$SRC/$layer")
done
exit $bad
