#!/usr/bin/env bash
# The real program in a real X server (Xvfb), driven with real mouse and key events
# (xdotool) and looked at through screenshots (ImageMagick): draw sin(x) through the context
# menu and the function dialog, pan with an arrow key, highlight the curve and delete it.
#   window_test.sh PATH/TO/tarnwick
# With TARNWICK_E2E_SHOTS=DIR the screenshots are kept in DIR.
set -u
bin="$1"

. "$(dirname "$0")/x11_harness.sh"

# Pixels of the view's part of a screenshot (below the toolbar, above the status bar) near
# COLOR: within FUZZ (default 40%, which takes in the antialiased edge of a red curve but
# neither black, the grid, nor the pale highlight).
count_color() {
  convert "$work/$1.png" -crop "${WIN_W}x$((WIN_H - 90))+$WIN_X+$((WIN_Y + 60))" +repage -fuzz "${3:-40%}" -fill black +opaque "$2" -fill white -opaque "$2" \
    -format '%[fx:round(mean*w*h)]' info:
}

# The positions of black pixels along one row (y) or one column (x) of a screenshot,
# skipping the menu bar and toolbar above row 60.
black_along_row() {
  convert "$work/$1.png" -crop "${WIN_W}x1+0+$2" +repage txt:- |
    awk -F'[,:]' '/#000000/ { print $1 }'
}
black_along_column() {
  convert "$work/$1.png" -crop "1x$((WIN_H - 60))+$2+60" +repage txt:- |
    awk -F'[,:]' '/#000000/ { print $2 + 60 }'
}

start_program || { fail "no main window"; exit 1; }
title="$(xdotool getwindowname "$wid")"
case "$title" in
  "Tarnwick "*" - 无标题") ;;
  *) fail "title: $title" ;;
esac

# The axes of the start window: the x axis is the black row in a column near the left
# edge, the y axis the black column in a row near the top of the view.
axis_row="" axis_col=""
wait_until 'shot start; axis_row=$(black_along_column start $((WIN_X + WIN_W / 10)) | head -n1);
            [ -n "$axis_row" ] && axis_col=$(black_along_row start $((axis_row - 100)) | head -n1);
            [ -n "$axis_col" ]' || { fail "no axes in the start picture"; exit 1; }
[ "$(count_color start '#FF0000')" -eq 0 ] || fail "red before anything was drawn"

# Draw sin(x): the context menu of empty space, its first item, the dialog, typed keys.
xdotool mousemove $((axis_col - 250)) $((axis_row - 150)) click 3
wait_until '[ "$(windows)" -ge 2 ]' || fail "no context menu"
xdotool key Down Return
dialog=""
dialog_open() { [ -n "$(window_named "绘制一元单值函数图像")" ]; }
wait_until 'dialog=$(window_named "绘制一元单值函数图像"); [ -n "$dialog" ]' ||
  fail "the function dialog did not open"
wait_until "focused $dialog" 5 || fail "the function dialog did not take the keyboard"
xdotool type --delay 40 "sin(x)"
xdotool key Return
wait_until '! dialog_open' || fail "the function dialog did not close"
wait_until 'shot drawn; [ "$(count_color drawn "#FF0000")" -gt 300 ]' ||
  fail "no red curve after drawing sin(x) ($(count_color drawn '#FF0000') red pixels)"

# Left arrow: the window moves a tenth to the left, so the y axis moves right by a tenth of
# the view's width. The closed dialog left the keyboard to no window in particular.
focus_window "$wid" || fail "the main window did not take the keyboard"
xdotool key Left
expected=$((axis_col + WIN_W / 10))
wait_until 'shot panned; moved=$(black_along_row panned $((axis_row - 100)) | head -n1);
            [ -n "$moved" ] && [ $((moved - expected)) -le 2 ] && [ $((expected - moved)) -le 2 ]' ||
  fail "y axis at ${moved:-none} after Left, expected about $expected"
[ "$(count_color panned '#FF0000')" -gt 300 ] || fail "the curve is gone after panning"

# The curve under the mouse is highlighted (its pale band), then deleted from menu 141.
origin_col=${moved:-$expected}
xdotool mousemove $((origin_col - 300)) $((axis_row - 200)) mousemove "$origin_col" "$axis_row"
wait_until 'shot hover; [ "$(count_color hover "#FFAAAA" 5%)" -gt 100 ]' ||
  fail "no highlight under the mouse"
xdotool click 3
wait_until '[ "$(windows)" -ge 2 ]' || fail "no context menu over the curve"
xdotool key Down Return
wait_until 'shot deleted; [ "$(count_color deleted "#FF0000")" -eq 0 ]' ||
  fail "the curve is still drawn after 删除"
[ "$(count_color deleted '#FFAAAA' 5%)" -eq 0 ] || fail "the highlight outlived the curve"

kill -0 "$pid" 2>/dev/null || fail "the program ended: $(cat "$work/program.log")"
[ "$failures" -eq 0 ] && echo "window end to end: all passed"
exit $((failures != 0))
