#!/usr/bin/env bash
# Graph documents in the real program under a real X server (Xvfb), with real keys: draw a
# curve, save it with Ctrl+S, leave through the menu, start again with the file and see the
# same picture; then kill a run that has unsaved changes and see the next start restore them.
#   document_test.sh PATH/TO/tarnwick
# With TARNWICK_E2E_SHOTS=DIR the screenshots are kept in DIR.
set -u
bin="$1"

. "$(dirname "$0")/x11_harness.sh"

# The program keeps its settings, recent files and recovery files here, not in the user's.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"

# Retries CONDITION for up to 20 seconds: the window repaints asynchronously.
wait_for() {
  for _ in $(seq 1 80); do
    if eval "$1"; then return 0; fi
    sleep 0.25
  done
  return 1
}

# Red pixels of a window's client area (a red sin(x) in the start window has hundreds).
count_red() {
  convert "$work/$1.png" -crop "$2" +repage -fuzz 40% -fill black +opaque '#FF0000' \
    -fill white -opaque '#FF0000' -format '%[fx:round(mean*w*h)]' info:
}

main_window() { xdotool search --onlyvisible --name "^Tarnwick [0-9.]* - " 2>/dev/null | head -n1; }
# Keys go to the focused window; without a window manager nothing focuses it for us.
focus() { xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"; }
windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l; }

# Starts the program with ARGS and waits for its main window; sets wid and GEOM (the part
# of the screen below the toolbar and above the status bar).
start() {
  "$bin" "$@" >>"$work/program.log" 2>&1 &
  pid=$!
  wid=""
  wait_for 'wid=$(main_window); [ -n "$wid" ]' || { fail "no main window"; exit 1; }
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  GEOM="$((WIDTH - 20))x$((HEIGHT - 120))+$((X + 10))+$((Y + 70))"
  xdotool mousemove 0 0
}

# Draws sin(x) through the view's context menu and the function dialog.
draw_sine() {
  xdotool mousemove $((X + WIDTH / 3)) $((Y + HEIGHT / 3)) click 3
  wait_for '[ "$(windows)" -ge 2 ]' || fail "no context menu"
  xdotool key Down Return
  wait_for 'xdotool search --onlyvisible --name "绘制一元单值函数图像" >/dev/null 2>&1' ||
    fail "the function dialog did not open"
  xdotool type --delay 40 "sin(x)"
  xdotool key Return
  xdotool mousemove 0 0
  wait_for 'shot drawn; [ "$(count_red drawn "$GEOM")" -gt 300 ]' || fail "no red curve drawn"
}

# --- Save, leave, start with the file: the same picture.
start
draw_sine
title="$(xdotool getwindowname "$wid")"
case "$title" in *" - 无标题*") ;; *) fail "unsaved title: $title" ;; esac
focus "$wid"
xdotool key ctrl+s
wait_for '[ "$(windows)" -ge 2 ]' || fail "no save dialog"
dialog="$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$wid" | head -n1)"
focus "$dialog"
sleep 0.5
xdotool type --delay 20 "$work/曲线"
xdotool key Return
wait_for '[ -s "$work/曲线.tarnwick" ]' || fail "the document was not written"
wait_for 'case "$(xdotool getwindowname "$wid")" in *" - 曲线.tarnwick") true ;; *) false ;; esac' ||
  fail "title after saving: $(xdotool getwindowname "$wid")"
wait_for '[ "$(windows)" -eq 1 ]' || fail "the save dialog stayed"
sleep 0.5  # the dialog's place painted over
shot saved

# "文件" is the first popup: Alt, Down opens it, Up wraps to its last item, "退出".
focus "$wid"
xdotool key alt
sleep 0.3
xdotool key Down Up Return
wait_for '! kill -0 "$pid" 2>/dev/null' || fail "the program did not end through 退出"

start "$work/曲线.tarnwick"
wait_for 'shot reopened; [ "$(count_red reopened "$GEOM")" -gt 300 ]' || fail "the reopened graph has no curve"
changed="$(convert "$work/saved.png" "$work/reopened.png" -crop "$GEOM" +repage -compose difference \
  -composite -colorspace gray -threshold 1% -format '%[fx:round(mean*w*h)]' info:)"
[ "$changed" -eq 0 ] || fail "the reopened picture differs in $changed pixels"
kill "$pid"
wait "$pid" 2>/dev/null

# --- Kill a run with unsaved changes; the next start offers to restore them.
start
draw_sine
sleep 32  # the recovery file is written every 30 s
ls "$XDG_DATA_HOME"/Tarnwick/Tarnwick/recovery/recovery-*.tarnwick >/dev/null 2>&1 ||
  fail "no recovery file after 30 s"
kill -9 "$pid"
wait "$pid" 2>/dev/null
"$bin" >>"$work/program.log" 2>&1 &
pid=$!
wait_for 'xdotool search --onlyvisible --name "^Tarnwick [0-9.]*$" >/dev/null 2>&1' ||
  fail "no question about the graph left behind"
question="$(xdotool search --onlyvisible --name "^Tarnwick [0-9.]*$" 2>/dev/null | head -n1)"
focus "$question"
sleep 0.5
xdotool key Return  # 是: restore
wid=""
wait_for 'wid=$(main_window); [ -n "$wid" ] && [ "$(windows)" -eq 1 ]' || fail "the question stayed"
eval "$(xdotool getwindowgeometry --shell "$wid")"
GEOM="$((WIDTH - 20))x$((HEIGHT - 120))+$((X + 10))+$((Y + 70))"
wait_for 'shot restored; [ "$(count_red restored "$GEOM")" -gt 300 ]' || fail "the restored graph has no curve"
case "$(xdotool getwindowname "$wid")" in *" - 无标题*") ;; *) fail "restored title: $(xdotool getwindowname "$wid")" ;; esac

kill -0 "$pid" 2>/dev/null || fail "the program ended: $(cat "$work/program.log")"
[ "$failures" -eq 0 ] && echo "documents end to end: all passed"
exit $((failures != 0))
