#!/usr/bin/env bash
# Installs the build into a temporary prefix, as `cmake --install` does for a user, and
# checks what a Linux desktop needs from it: the program, its desktop entry, its icons in
# the hicolor theme and its AppStream metadata, all agreeing with each other and accepted
# by desktop-file-validate and appstreamcli; then runs the installed program.
#   install_test.sh CMAKE BUILD_DIR VERSION
set -u
cmake="$1" build="$2" version="$3"

for tool in desktop-file-validate appstreamcli; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "FAIL: $tool is not installed (scripts/install-deps installs it)"
    exit 1
  fi
done

prefix="$(mktemp -d)"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
trap 'rm -rf "$prefix"' EXIT

if ! "$cmake" --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1; then
  cat "$prefix.log"; rm -f "$prefix.log"
  echo "FAIL: cmake --install"
  exit 1
fi
rm -f "$prefix.log"

bin="$prefix/bin/tarnwick"
desktop="$prefix/share/applications/tarnwick.desktop"
metainfo="$prefix/share/metainfo/io.github.tarnwick.Tarnwick.metainfo.xml"
icons="$prefix/share/icons/hicolor"

[ -x "$bin" ] || fail "no executable bin/tarnwick"
[ -f "$desktop" ] || fail "no share/applications/tarnwick.desktop"
[ -f "$metainfo" ] || fail "no metainfo file"

# Width and height from a PNG's IHDR chunk (big-endian, bytes 16..23).
png_size() {
  local hex
  hex="$(od -An -tx1 -j16 -N8 "$1" | tr -d ' \n')"
  echo "$((16#${hex:0:8}))x$((16#${hex:8:8}))"
}
is_png() { [ "$(od -An -tx1 -N8 "$1" | tr -d ' \n')" = "89504e470d0a1a0a" ]; }

# Every size directory holds a PNG of exactly that size: a desktop picks the icon by the
# directory and scales nothing.
for size in 16 32 48 64 128 256; do
  png="$icons/${size}x${size}/apps/tarnwick.png"
  if [ ! -f "$png" ]; then fail "no ${size}x${size} icon"; continue; fi
  is_png "$png" || { fail "${size}x${size} icon is not a PNG"; continue; }
  [ "$(png_size "$png")" = "${size}x${size}" ] ||
    fail "${size}x${size}/apps/tarnwick.png is $(png_size "$png")"
done
svg="$icons/scalable/apps/tarnwick.svg"
if [ -f "$svg" ]; then
  grep -q '<svg' "$svg" || fail "the scalable icon is not SVG"
else
  fail "no scalable icon"
fi

# The desktop entry is valid and names what was installed.
if [ -f "$desktop" ]; then
  # Hints are advice (several main categories are asked for); errors and warnings fail.
  if ! out="$(desktop-file-validate "$desktop" 2>&1)" || echo "$out" | grep -qiE ': (error|warning):'; then
    fail "desktop-file-validate: $out"
  fi
  key() { sed -n "s/^$1=//p" "$desktop" | head -n1; }
  [ "$(key Type)" = "Application" ] || fail "Type=$(key Type)"
  [ "$(key Name)" = "Tarnwick" ] || fail "Name=$(key Name)"
  [ -n "$(key 'Name\[zh_CN\]')" ] || fail "no Name[zh_CN]"
  [ -n "$(key Comment)" ] && [ -n "$(key 'Comment\[zh_CN\]')" ] || fail "no Comment or Comment[zh_CN]"
  [ "$(key Terminal)" = "false" ] || fail "Terminal=$(key Terminal)"
  [ "$(key Categories)" = "Education;Science;Math;" ] || fail "Categories=$(key Categories)"
  exec_bin="$(key Exec | cut -d' ' -f1)"
  [ -x "$prefix/bin/$exec_bin" ] || fail "Exec names '$exec_bin', which is not installed in bin/"
  [ "$(key MimeType)" = "application/x-tarnwick;" ] || fail "MimeType=$(key MimeType)"
  icon="$(key Icon)"
  [ -f "$icons/scalable/apps/$icon.svg" ] && [ -f "$icons/48x48/apps/$icon.png" ] ||
    fail "Icon=$icon is not an installed hicolor icon"
fi

# The graph document type: valid shared-mime-info that a mime database takes, matching
# *.tarnwick to the type the desktop entry opens.
mime="$prefix/share/mime/packages/tarnwick.xml"
if [ -f "$mime" ]; then
  if command -v update-mime-database >/dev/null 2>&1; then
    update-mime-database "$prefix/share/mime" >/dev/null 2>&1 || fail "update-mime-database refused tarnwick.xml"
    grep -q '^application/x-tarnwick:\*\.tarnwick$' "$prefix/share/mime/globs" ||
      fail "the mime database has no *.tarnwick glob"
  fi
else
  fail "no share/mime/packages/tarnwick.xml"
fi

# The metainfo is valid (no network), and launches the installed desktop entry.
if [ -f "$metainfo" ]; then
  out="$(appstreamcli validate --no-net --strict "$metainfo" 2>&1)" || fail "appstreamcli validate: $out"
  launchable="$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")"
  [ -f "$prefix/share/applications/$launchable" ] ||
    fail "metainfo launches '$launchable', which is not installed"
  grep -q "<release version=\"$version\"" "$metainfo" ||
    fail "metainfo has no release entry for version $version"
fi

# The installed program runs on its own: version, help, and a picture without a display.
if [ -x "$bin" ]; then
  out="$(env -u DISPLAY -u WAYLAND_DISPLAY "$bin" --version 2>&1)"; rc=$?
  [ "$rc" -eq 0 ] && [ "$out" = "tarnwick $version" ] || fail "--version: status $rc, '$out'"
  out="$(env -u DISPLAY -u WAYLAND_DISPLAY "$bin" --help 2>/dev/null)"; rc=$?
  [ "$rc" -eq 0 ] && echo "$out" | grep -q -- '--render OUT' || fail "--help: status $rc"

  pic="$prefix/picture.png"
  env -u DISPLAY -u WAYLAND_DISPLAY "$bin" --render "$pic" --size 320x240 --function "sin(x);FF" \
    >"$prefix/render.log" 2>&1 || fail "--render: status $?: $(cat "$prefix/render.log")"
  if [ -f "$pic" ] && is_png "$pic"; then
    [ "$(png_size "$pic")" = "320x240" ] || fail "the rendered picture is $(png_size "$pic")"
    if command -v convert >/dev/null 2>&1; then
      red="$(convert "$pic" -fuzz 30% -fill black +opaque '#FF0000' -fill white -opaque '#FF0000' \
               -format '%[fx:round(mean*w*h)]' info:)"
      [ "$red" -gt 100 ] || fail "no red sin(x) curve in the rendered picture ($red red pixels)"
    fi
  else
    fail "--render wrote no PNG"
  fi
fi

[ "$failures" -eq 0 ] && echo "install: all passed"
exit $((failures != 0))
