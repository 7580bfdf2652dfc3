#!/usr/bin/env bash
# Times the whole headless render of ten functions at 800x600 to PNG beside gnuplot drawing
# the same functions with 800 samples (png and pngcairo terminals), and reports peak memory.
# Usage: bench/compare_gnuplot.sh [path/to/tarnwick]
set -euo pipefail
bin="${1:-$(dirname "$0")/../build/src/tarnwick}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

functions=(sin cos tan "x^2" ln sqrt "1/x" "x^3-x" abs floor)
args=()
for f in "${functions[@]}"; do
  case "$f" in sin|cos|tan|ln|sqrt|abs|floor) f="$f(x)" ;; esac
  args+=(--function "$f")
done
printf '%q ' "$bin" --render "$work/t.png" "${args[@]}" >"$work/tarnwick.sh"

plot() {
  cat <<GP
set terminal $1 size 800,600
set output '$work/g.png'
set samples 800
set xrange [-5:5]
set yrange [-3:3]
set grid
plot sin(x), cos(x), tan(x), x**2, log(x), sqrt(x), 1/x, x**3-x, abs(x), floor(x)
GP
}
plot png >"$work/png.gp"
plot pngcairo >"$work/pngcairo.gp"

export QT_QPA_PLATFORM=offscreen
hyperfine --warmup 3 --min-runs 30 --export-markdown "$work/times.md" \
  -n tarnwick "$(cat "$work/tarnwick.sh")" \
  -n "gnuplot png" "gnuplot $work/png.gp" \
  -n "gnuplot pngcairo" "gnuplot $work/pngcairo.gp" >/dev/null
cat "$work/times.md"

echo
echo "peak memory (max resident set size):"
for name in tarnwick png pngcairo; do
  if [ "$name" = tarnwick ]; then cmd=(bash "$work/tarnwick.sh"); else cmd=(gnuplot "$work/$name.gp"); fi
  kb=$(/usr/bin/time -f '%M' "${cmd[@]}" 2>&1 >/dev/null | tail -n 1)
  echo "  $name: $kb KiB"
done
