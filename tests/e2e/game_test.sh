#!/usr/bin/env bash
# The falling-block game in the real program under a real X server (Xvfb): opened from the
# menu bar with the keyboard ("游戏" -> "3D 俄罗斯方块"), played with arrows, Space and Enter
# (xdotool), and looked at through screenshots (ImageMagick).
#   game_test.sh PATH/TO/tarnwick
# With TARNWICK_E2E_SHOTS=DIR the screenshots are kept in DIR.
set -u
bin="$1"

. "$(dirname "$0")/x11_harness.sh"

# The view's part of a screenshot: below the menu bar and toolbar, above the status bar.
view_crop() { echo "$((WIN_W - 20))x$((WIN_H - 110))+$((WIN_X + 10))+$((WIN_Y + 70))"; }

# Strongly coloured pixels of the view (the largest minus the smallest of red, green and
# blue above 40%): the shaded cubes. The graph of an empty start window has none: black
# axes, a pale grid, white paper.
count_coloured() {
  convert "$work/$1.png" -crop "$(view_crop)" +repage \
    \( -clone 0 -separate -evaluate-sequence max \) \( -clone 0 -separate -evaluate-sequence min \) \
    -delete 0 -compose minus_src -composite -threshold 40% -format '%[fx:round(mean*w*h)]' info:
}

# Black pixels of the view: the wire box of the well (the graph's axes are black too, so
# this is looked at only in the game's pictures).
count_black() {
  convert "$work/$1.png" -crop "$(view_crop)" +repage -fuzz 10% -fill white +opaque black \
    -fill black -opaque black -negate -format '%[fx:round(mean*w*h)]' info:
}

# Dark pixels where the score is written, at the view's top left corner.
count_score_ink() {
  convert "$work/$1.png" -crop "120x25+$((WIN_X + 12))+$((WIN_Y + 60))" +repage -colorspace gray \
    -negate -threshold 70% -format '%[fx:round(mean*w*h)]' info:
}

# Pixels of the view that differ between two screenshots.
count_changed() {
  convert "$work/$1.png" "$work/$2.png" -crop "$(view_crop)" +repage -compose difference \
    -composite -colorspace gray -threshold 5% -format '%[fx:round(mean*w*h)]' info: 2>/dev/null |
    tail -n1
}

# Retries CONDITION for up to 15 seconds: the window repaints asynchronously.
wait_until() {
  for _ in $(seq 1 60); do
    if eval "$1"; then return 0; fi
    sleep 0.25
  done
  return 1
}

windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l; }

"$bin" >"$work/program.log" 2>&1 &
pid=$!
wid=""
wait_until 'wid=$(xdotool search --onlyvisible --name "^Tarnwick" 2>/dev/null | head -n1); [ -n "$wid" ]' ||
  { fail "no main window"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$wid")"
WIN_X=$X WIN_Y=$Y WIN_W=$WIDTH WIN_H=$HEIGHT
xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus --sync "$wid"

wait_until 'shot graph; [ "$(count_coloured graph)" -eq 0 ]' ||
  fail "coloured pixels before the game ($(count_coloured graph))"

# "游戏" is the seventh popup of the menu bar: Alt puts the keyboard on the bar, Right walks to
# it, Down opens it and Return takes its only item. Retried, since a key may arrive before
# the window has the focus.
open_game() {
  xdotool key --window "$wid" Escape
  xdotool mousemove $((WIN_X + WIN_W / 2)) $((WIN_Y + WIN_H / 2)) click 1
  sleep 0.2
  xdotool key alt
  sleep 0.2
  xdotool key Right Right Right Right Right Right Down
  wait_until '[ "$(windows)" -ge 2 ]' || return 1
  xdotool key Return
  wait_until 'shot started; [ "$(count_coloured started)" -gt 200 ]'
}
started=0
for _ in 1 2 3; do
  if open_game; then started=1; break; fi
done
[ "$started" -eq 1 ] || { fail "the game did not start (no cubes in the view)"; exit 1; }
[ "$(count_changed graph started)" -gt 1000 ] || fail "the view did not change into the game"
[ "$(count_black started)" -gt 1000 ] || fail "no wire box of the well ($(count_black started))"
[ "$(count_score_ink started)" -gt 20 ] || fail "no score at the top left"

# The keys go to the game: each changes the picture (a piece moves, turns or falls).
previous=started
n=0
for key in Left Up space Return Right Down Return Return; do
  n=$((n + 1))
  xdotool key "$key"
  wait_until "shot key$n; [ \"\$(count_changed $previous key$n)\" -gt 0 ]" ||
    fail "no change in the picture after $key"
  previous=key$n
done
[ "$(count_coloured "$previous")" -gt 200 ] || fail "no cubes left after the keys"

kill -0 "$pid" 2>/dev/null || fail "the program ended: $(cat "$work/program.log")"
[ "$failures" -eq 0 ] && echo "game end to end: all passed"
exit $((failures != 0))
