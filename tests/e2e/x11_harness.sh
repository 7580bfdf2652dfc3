# The common start of the tests that drive the real program under a real X server (Xvfb):
# sourced by them after `bin` is set. It re-runs the calling script inside a fresh X server,
# and gives it a work folder, fail(), shot() and the clean-up at exit (screenshots are kept
# in TARNWICK_E2E_SHOTS when set, and in the work folder when something failed).
for tool in xvfb-run xdotool import convert; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done

# Start again inside a fresh X server.
if [ -z "${TARNWICK_E2E_INNER:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x800x24" env TARNWICK_E2E_INNER=1 "$0" "$@"
fi
unset QT_QPA_PLATFORM  # the real X server, not the offscreen platform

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

shot() { import -window root "$work/$1.png"; }
