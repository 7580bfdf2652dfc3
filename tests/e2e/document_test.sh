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

# The view's part of the screen: below the toolbar, above the status bar.
view_crop() { echo "$((WIN_W - 20))x$((WIN_H - 120))+$((WIN_X + 10))+$((WIN_Y + 70))"; }

# Red pixels of the view (a red sin(x) in the start window has hundreds).
count_red() {
  convert "$work/$1.png" -crop "$(view_crop)" +repage -fuzz 40% -fill black +opaque '#FF0000' \
    -fill white -opaque '#FF0000' -format '%[fx:round(mean*w*h)]' info:
}

# Pixels of the view that differ between two screenshots.
count_changed() {
  convert "$work/$1.png" "$work/$2.png" -crop "$(view_crop)" +repage -compose difference \
    -composite -colorspace gray -threshold 1% -format '%[fx:round(mean*w*h)]' info:
}

# A screenshot NAME of a view that has finished repainting: two in a row agree.
settled_shot() {
  settled="$1"
  shot "$settled"
  wait_until 'shot next; [ "$(count_changed "$settled" next)" -eq 0 ] ||
              { cp "$work/next.png" "$work/$settled.png"; false; }' 5
}

title() { xdotool getwindowname "$wid"; }
titled() { case "$(title)" in *"$1") true ;; *) false ;; esac; }

# Starts the program with ARGS, its log kept across runs, the pointer out of the way.
start() {
  local log="$work/all.log"
  start_program "$@" || { fail "no main window"; exit 1; }
  cat "$work/program.log" >>"$log" 2>/dev/null
  xdotool mousemove 0 0
}

# Draws sin(x) through the view's context menu and the function dialog.
draw_sine() {
  xdotool mousemove $((WIN_X + WIN_W / 3)) $((WIN_Y + WIN_H / 3)) click 3
  wait_until '[ "$(windows)" -ge 2 ]' || fail "no context menu"
  xdotool key Down Return
  local dialog=""
  wait_until 'dialog=$(window_named "绘制一元单值函数图像"); [ -n "$dialog" ]' ||
    fail "the function dialog did not open"
  focus_window "$dialog"
  xdotool type --delay 40 "sin(x)"
  xdotool key Return
  xdotool mousemove 0 0
  wait_until 'shot drawn; [ "$(count_red drawn)" -gt 300 ]' || fail "no red curve drawn"
}

# --- Save, leave, start with the file: the same picture.
start
draw_sine
titled " - 无标题*" || fail "unsaved title: $(title)"
focus_window "$wid"
xdotool key ctrl+s
wait_until '[ "$(windows)" -ge 2 ]' || fail "no save dialog"
dialog="$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$wid" | head -n1)"
focus_window "$dialog"
xdotool type --delay 60 "$work/曲线"
xdotool key Return
wait_until '[ -s "$work/曲线.tarnwick" ]' || fail "the document was not written"
wait_until 'titled " - 曲线.tarnwick"' || fail "title after saving: $(title)"
wait_until '[ "$(windows)" -eq 1 ]' || fail "the save dialog stayed"
settled_shot saved

# "文件" is the first popup: Alt, Down opens it, Up wraps to its last item, "退出".
focus_window "$wid"
xdotool key alt Down Up Return
wait_until '! kill -0 "$pid" 2>/dev/null' || fail "the program did not end through 退出"

start "$work/曲线.tarnwick"
wait_until 'shot reopened; [ "$(count_red reopened)" -gt 300 ]' || fail "the reopened graph has no curve"
settled_shot reopened
changed="$(count_changed saved reopened)"
[ "$changed" -eq 0 ] || fail "the reopened picture differs in $changed pixels"
kill "$pid"
wait "$pid" 2>/dev/null

# --- Kill a run with unsaved changes; the next start offers to restore them.
start
draw_sine
recovery="$XDG_DATA_HOME/Tarnwick/Tarnwick/recovery"
# The recovery file is written every 30 s.
wait_until 'ls "$recovery"/recovery-*.tarnwick >/dev/null 2>&1' 40 || fail "no recovery file after 30 s"
{ kill -9 "$pid"; wait "$pid"; } 2>/dev/null
"$bin" >>"$work/all.log" 2>&1 &
pid=$!
question=""
# The question box is titled with the program's name and version alone.
wait_until 'question=$(window_named "^Tarnwick [0-9.]*$"); [ -n "$question" ]' 40 ||
  { shot noquestion; fail "no question about the graph left behind"; exit 1; }
focus_window "$question"
xdotool key Return  # 是: restore
wid=""
wait_until 'wid=$(window_named "^Tarnwick [0-9.]* - "); [ -n "$wid" ] && [ "$(windows)" -eq 1 ]' ||
  fail "the question stayed"
eval "$(xdotool getwindowgeometry --shell "$wid")"
WIN_X=$X WIN_Y=$Y WIN_W=$WIDTH WIN_H=$HEIGHT
wait_until 'shot restored; [ "$(count_red restored)" -gt 300 ]' || fail "the restored graph has no curve"
titled " - 无标题*" || fail "restored title: $(title)"

kill -0 "$pid" 2>/dev/null || fail "the program ended: $(cat "$work/all.log")"
[ "$failures" -eq 0 ] && echo "documents end to end: all passed"
exit $((failures != 0))
