#!/usr/bin/env bash
# Fails when a translation is not up to date with the sources: lupdate, run over src/ into a
# copy of each .ts file, must find no text without a translation (a new or changed text),
# none that has vanished from the sources and none marked obsolete.
#   translations_test.sh LUPDATE SRC_DIR TS_FILE...
set -euo pipefail
lupdate="$1"
src="$2"
shift 2

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

status=0
for ts in "$@"; do
  copy="$work/$(basename "$ts")"
  cp "$ts" "$copy"
  # The same options as the update_translations target (src/CMakeLists.txt).
  "$lupdate" -silent -locations none -source-language zh_CN -extensions h,cpp "$src" -ts "$copy"
  problems="$(grep -B2 -E 'type="(unfinished|vanished|obsolete)"' "$copy" | grep -o '<source>.*</source>' || true)"
  if [ -n "$problems" ]; then
    echo "$(basename "$ts"): texts without an up-to-date translation" \
         "(run: cmake --build build --target update_translations, then translate them):" >&2
    echo "$problems" | sed 's/^/  /' >&2
    status=1
  fi
done
exit $status
