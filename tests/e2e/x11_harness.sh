# The common start of the tests that drive the real program under a real X server (Xvfb):
# sourced by them after `bin` is set. It re-runs the calling script inside a fresh X server,
# and gives it a work folder, fail(), shot(), waiting for conditions instead of for fixed
# times, starting the program, and the clean-up at exit (screenshots are kept in
# TARNWICK_E2E_SHOTS when set, and in the work folder when something failed).
for tool in xvfb-run xdotool import convert; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done

# Start again inside a fresh X server. It must not reset when its last client leaves: the
# program would lose its connection to a reset begun by an xdotool call made before it.
if [ -z "${TARNWICK_E2E_INNER:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x800x24 -noreset" env TARNWICK_E2E_INNER=1 "$0" "$@"
fi
unset QT_QPA_PLATFORM  # the real X server, not the offscreen platform

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# wait_until CONDITION [SECONDS]: evaluates CONDITION until it holds, for up to SECONDS
# (default 20); false when it never did. Windows map, take the focus and repaint
# asynchronously, so a test waits for what it needs rather than for a fixed time.
wait_until() {
  local deadline=$(($(now_ms) + ${2:-20} * 1000))
  while :; do
    if eval "$1"; then return 0; fi
    [ "$(now_ms)" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}

work="$(mktemp -d)"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
finish() {
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  [ -n "${TARNWICK_E2E_SHOTS:-}" ] && mkdir -p "$TARNWICK_E2E_SHOTS" && cp "$work"/*.png "$TARNWICK_E2E_SHOTS"
  if [ "$failures" -ne 0 ]; then
    echo "screenshots kept in $work"
  else
    rm -rf "$work"
  fi
}
trap finish EXIT

# shot NAME: a screenshot in NAME.png; what was worked out from an older one (NAME.*) goes.
shot() {
  rm -f "$work/$1".*
  import -window root "$work/$1.png"
}

# The number of visible windows of the program: its main window, and its menus and dialogs.
windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l; }

# The first visible window titled TITLE (a regular expression), or nothing.
window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }

# Whether window WID has the keyboard focus. Without a window manager the X server's focus
# is the program's own choice, so this says which window the next key goes to.
focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# Gives window WID the keyboard focus (there is no window manager to do it) and waits for it.
focus_window() {
  xdotool windowfocus "$1" 2>/dev/null
  wait_until "focused $1" 5
}

# Starts the program with ARGS and waits for its main window: sets pid, wid, and the
# window's place and size WIN_X, WIN_Y, WIN_W, WIN_H. False when no window appeared.
start_program() {
  "$bin" "$@" >"$work/program.log" 2>&1 &
  pid=$!
  wid=""
  wait_until 'wid=$(window_named "^Tarnwick"); [ -n "$wid" ]' || return 1
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  WIN_X=$X WIN_Y=$Y WIN_W=$WIDTH WIN_H=$HEIGHT
}
