#!/usr/bin/env bash
# The window's language in the real program under Xvfb: --lang en starts it in English (the
# title, the function dialog's caption), the language kept in the settings applies at the
# next start, and --lang overrides it for one run.
#   language_test.sh PATH/TO/tarnwick
set -u
bin="$1"

. "$(dirname "$0")/x11_harness.sh"

export XDG_CONFIG_HOME="$work/config"  # settings of their own: the default language first

# title_is PATTERN ARGS...: starts the program with ARGS, compares its title, and ends it.
title_is() {
  local pattern="$1"
  shift
  start_program "$@" || { fail "no main window for: $*"; return; }
  local title
  title="$(xdotool getwindowname "$wid")"
  # shellcheck disable=SC2254
  case "$title" in
    $pattern) ;;
    *) fail "title for '$*': $title, expected $pattern" ;;
  esac
  kill "$pid"
  wait "$pid" 2>/dev/null
  pid=""
}

title_is "Tarnwick * - 无标题"
title_is "Tarnwick * - Untitled" --lang en

# English dialogs: the context menu's first item opens the function dialog.
start_program --lang=en || { fail "no main window"; exit 1; }
xdotool mousemove $((WIN_X + 200)) $((WIN_Y + 200)) click 3
wait_until '[ "$(windows)" -ge 2 ]' || fail "no context menu"
xdotool key Down Return
wait_until '[ -n "$(window_named "Plot Function")" ]' || fail "no English function dialog"
shot english-dialog
kill "$pid"
wait "$pid" 2>/dev/null
pid=""

# The choice of the Help menu, as it is kept: used from the next start, --lang still wins.
mkdir -p "$XDG_CONFIG_HOME/Tarnwick"
printf '[General]\nlanguage=en\n' >"$XDG_CONFIG_HOME/Tarnwick/Tarnwick.conf"
title_is "Tarnwick * - Untitled"
title_is "Tarnwick * - 无标题" --lang zh

[ "$failures" -eq 0 ] && echo "language: all checks passed"
exit $((failures > 0))
