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

# The strongly coloured pixels of the view in screenshot NAME (chroma, the largest minus the
# smallest of red, green and blue, above 40%): the shaded cubes. The graph of an empty start
# window has none: black axes, a pale grid, white paper. Prints "COUNT HEIGHT COLUMN": how
# many there are, the height of the rows they take, and their mean column (-1 for none);
# worked out once per screenshot, in one pass, since the game's timer does not wait.
measure_cubes() {
  if [ ! -f "$work/$1.cubes" ]; then
    convert "$work/$1.png" -crop "$(view_crop)" +repage -colorspace HCL -channel G -separate \
      +channel -threshold 40% \( +clone -format '%[fx:round(mean*w*h)] %@\n' -write info: +delete \) \
      -scale "$((WIN_W - 20))x1!" -depth 16 txt:- 2>/dev/null |
      awk 'NR == 1 { count = $1; split($2, box, /[x+]/); next }
           /^#/ { next }
           { split($0, f, /[(,)]/); s += f[3]; m += f[3] * $1 }
           END { printf "%d %d %d\n", count, box[2], (s > 0 ? m / s + 0.5 : -1) }' >"$work/$1.cubes"
  fi
  cat "$work/$1.cubes"
}
count_coloured() { measure_cubes "$1" | cut -d' ' -f1; }
coloured_height() { measure_cubes "$1" | cut -d' ' -f2; }
coloured_column() { measure_cubes "$1" | cut -d' ' -f3; }

# Whether the cubes of NAME2 lie more than 5 pixels to the side of those of NAME1 (a move
# shifts the falling piece by 16 or more; a fall shifts nothing but an edge pixel or two).
moved_sideways() {
  local d=$(($(coloured_column "$2") - $(coloured_column "$1")))
  [ "${d#-}" -gt 5 ]
}

# Whether the cubes of NAME2 show a turn of those of NAME1: a tenth more or fewer coloured
# pixels (other faces show, other cubes below are uncovered), or a move sideways. A fall only
# moves the piece down the screen.
turned_cubes() {
  local before=$(count_coloured "$1") after=$(count_coloured "$2")
  local d=$((after - before))
  [ $((${d#-} * 10)) -gt "$before" ] || moved_sideways "$1" "$2"
}

# Black pixels of the view: the wire box of the well (the graph's axes are black too, so
# this is looked at only in the game's pictures).
count_black() {
  convert "$work/$1.png" -crop "$(view_crop)" +repage -fuzz 10% -fill white +opaque black \
    -fill black -opaque black -negate -format '%[fx:round(mean*w*h)]' info:
}

# Dark pixels where the score is written, at the view's top left corner.
score_crop() { echo "120x25+$((WIN_X + 12))+$((WIN_Y + 60))"; }
count_score_ink() {
  convert "$work/$1.png" -crop "$(score_crop)" +repage -colorspace gray \
    -negate -threshold 70% -format '%[fx:round(mean*w*h)]' info:
}

# Pixels that differ between two screenshots, in the view or in CROP.
count_changed() {
  convert "$work/$1.png" "$work/$2.png" -crop "${3:-$(view_crop)}" +repage -compose difference \
    -composite -colorspace gray -threshold 5% -format '%[fx:round(mean*w*h)]' info: 2>/dev/null |
    tail -n1
}

start_program || { fail "no main window"; exit 1; }

wait_until 'shot graph; [ "$(count_coloured graph)" -eq 0 ]' ||
  fail "coloured pixels before the game ($(count_coloured graph))"

# "游戏" is the eighth popup of the menu bar: Alt puts the keyboard on the bar, Right walks to
# it, Down opens it and Return takes its only item. Retried: Qt may take a key for its own
# before it has seen the window become active.
open_game() {
  xdotool key --window "$wid" Escape 2>/dev/null
  xdotool mousemove $((WIN_X + WIN_W / 2)) $((WIN_Y + WIN_H / 2)) click 1
  focus_window "$wid" || return 1
  xdotool key alt Right Right Right Right Right Right Right Down
  wait_until '[ "$(windows)" -ge 2 ]' 5 || return 1
  game_start=$(now_ms)
  xdotool key Return
  wait_until 'shot started; [ "$(count_coloured started)" -gt 200 ]' 10
}
started=0
for _ in 1 2 3; do
  if open_game; then started=1; break; fi
done
[ "$started" -eq 1 ] || { fail "the game did not start (no cubes in the view)"; exit 1; }
[ "$(count_changed graph started)" -gt 1000 ] || fail "the view did not change into the game"
[ "$(count_black started)" -gt 1000 ] || fail "no wire box of the well ($(count_black started))"
[ "$(count_score_ink started)" -gt 20 ] || fail "no score at the top left"

# The keys go to the game. The game's own timer makes the piece fall a layer every 1.8 s,
# and the picture shows a fall as a move straight down the screen, so a changed picture
# alone proves nothing: Enter must land a piece faster than the timer could (about 20 s
# through the well's twelve layers), and each arrow key must move the piece sideways,
# which a fall never does.

# Enter, twelve times at once: the piece falls through the well, lands on its floor and
# scores a point, and the next one comes in at the top. The cubes then reach from the top of
# the well to its floor, more than twice as high as the first piece alone.
one_piece=$(coloured_height started)
xdotool key --delay 40 Return Return Return Return Return Return Return Return Return Return \
  Return Return
if wait_until "shot landed; [ \$(coloured_height landed) -gt $((one_piece * 2)) ]" 5; then
  echo "Enter: cubes $one_piece pixels high, then $(coloured_height landed)"
else
  fail "Enter did not land the piece (cubes $one_piece pixels high before, $(coloured_height landed) after)"
fi
[ "$(count_changed started landed "$(score_crop)")" -gt 0 ] || fail "no point for the landing"

# Up and Down, Left and Right: each there and back, so no move runs into a wall.
previous=landed
for key in Up Down Left Right; do
  xdotool key "$key"
  if wait_until "shot $key; moved_sideways $previous $key" 4; then
    echo "$key: mean column of the cubes $(coloured_column $previous) -> $(coloured_column $key)"
  else
    fail "$key did not move the piece sideways (mean column $(coloured_column $previous) -> $(coloured_column $key))"
  fi
  previous=$key
done

# Space turns the piece; the first turn stands a flat piece up.
xdotool key space
if wait_until "shot turned; turned_cubes $previous turned" 4; then
  echo "Space: coloured pixels $(count_coloured $previous) -> $(count_coloured turned)"
else
  fail "Space did not turn the piece ($(count_coloured $previous) -> $(count_coloured turned) coloured pixels)"
fi

# A piece left alone reaches the floor after about 20 s; all of the above must have come
# from the keys well before that.
elapsed=$(($(now_ms) - game_start))
if [ "$elapsed" -lt 18000 ]; then
  echo "the keys were checked within $elapsed ms of the start"
else
  fail "the keys took $elapsed ms, too long to tell them from the timer's own falls"
fi

kill -0 "$pid" 2>/dev/null || fail "the program ended: $(cat "$work/program.log")"
[ "$failures" -eq 0 ] && echo "game end to end: all passed"
exit $((failures != 0))
