#!/usr/bin/env bash
# Whole --render processes beside gnuplot drawing the same, with hyperfine: ten functions at
# 800x600 (PNG, and Tarnwick's JPEG, BMP, SVG and PDF), and data files of 1,000,000 and
# 10,000,000 points, smooth and noisy (gnuplot's png terminal; pngcairo for the functions).
# Prints medians, the ratio of each Tarnwick run to gnuplot png, and peak memory.
# Usage: bench/compare_gnuplot.sh [path/to/tarnwick] [path/to/make_points]
#   BEFORE=path/to/other/tarnwick   also times another build in the same run (before/after)
#   CASES="functions formats data"  the groups to run (all by default)
#   DATA=folder                     where the data files are kept (made once, reused)
#   COUNTS="1000000 10000000"       the sizes of the data files
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bin="${1:-$here/../build/src/tarnwick}"
make_points="${2:-$(dirname "$bin")/../bench/make_points}"
before="${BEFORE:-}"
cases="${CASES:-functions formats data}"
data="${DATA:-/tmp/tarnwick-bench-data}"
counts="${COUNTS:-1000000 10000000}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

functions=(sin cos tan "x^2" ln sqrt "1/x" "x^3-x" abs floor)
function_args=()
for f in "${functions[@]}"; do
  case "$f" in sin|cos|tan|ln|sqrt|abs|floor) f="$f(x)" ;; esac
  function_args+=(--function "$f")
done

gnuplot_script() {  # terminal, output, plot command
  cat <<GP
set terminal $1 size 800,600
set output '$2'
set samples 800
set xrange [-5:5]
set yrange [-3:3]
set grid
$3
GP
}
gnuplot_script png "$work/g.png" \
  "plot sin(x), cos(x), tan(x), x**2, log(x), sqrt(x), 1/x, x**3-x, abs(x), floor(x)" \
  >"$work/functions-png.gp"
gnuplot_script pngcairo "$work/g.png" \
  "plot sin(x), cos(x), tan(x), x**2, log(x), sqrt(x), 1/x, x**3-x, abs(x), floor(x)" \
  >"$work/functions-pngcairo.gp"

# One comparison: name, runs, then "label=command" pairs; gnuplot png's label is "gnuplot".
compare() {
  local name="$1" runs="$2"
  shift 2
  local args=()
  for pair in "$@"; do args+=(-n "${pair%%=*}" "${pair#*=}"); done
  hyperfine -N --warmup 2 --runs "$runs" --export-json "$work/$name.json" "${args[@]}" \
    >/dev/null 2>&1
  python3 - "$work/$name.json" "$name" <<'PY'
import json, statistics, sys
results = json.load(open(sys.argv[1]))["results"]
median = {r["command"]: statistics.median(r["times"]) * 1000 for r in results}
peer = median.get("gnuplot")
print(f"\n## {sys.argv[2]} (median ms; ratio to gnuplot png)")
for name, ms in median.items():
    ratio = f"{ms / peer:5.2f}x" if peer else ""
    print(f"  {name:28s} {ms:9.1f}  {ratio}")
PY
}

peak() {  # label, command...: peak resident memory
  local label="$1"
  shift
  local kb
  kb=$(/usr/bin/time -f '%M' "$@" 2>&1 >/dev/null | tail -n 1)
  printf '  %-28s %8d KiB\n' "$label" "$kb"
}

builds=("after=$bin")
if [ -n "$before" ]; then builds+=("before=$before"); fi

if [[ " $cases " == *" functions "* ]]; then
  pairs=("gnuplot=gnuplot $work/functions-png.gp" "gnuplot pngcairo=gnuplot $work/functions-pngcairo.gp")
  for b in "${builds[@]}"; do
    pairs+=("${b%%=*} png=$(printf '%q ' "${b#*=}" --render "$work/t.png" "${function_args[@]}")")
  done
  compare "ten functions, 800x600 PNG" 30 "${pairs[@]}"
fi

if [[ " $cases " == *" formats "* ]]; then
  pairs=("gnuplot=gnuplot $work/functions-png.gp")
  for ext in jpg bmp svg pdf; do
    for b in "${builds[@]}"; do
      pairs+=("${b%%=*} $ext=$(printf '%q ' "${b#*=}" --render "$work/t.$ext" "${function_args[@]}")")
    done
  done
  compare "ten functions, 800x600, other formats" 20 "${pairs[@]}"
fi

if [[ " $cases " == *" data "* ]]; then
  for count in $counts; do
    for shape in smooth noisy; do
      file=$("$make_points" "$data" "$shape" "$count")
      gnuplot_script png "$work/g.png" "plot '$file' every ::1 using 1:2 with lines notitle" \
        >"$work/data.gp"
      pairs=("gnuplot=gnuplot $work/data.gp")
      for b in "${builds[@]}"; do
        pairs+=("${b%%=*}=$(printf '%q ' "${b#*=}" --render "$work/t.png" --data "$file")")
      done
      runs=10
      if [ "$count" -ge 10000000 ]; then runs=3; fi
      compare "$shape data, $count points, 800x600 PNG" "$runs" "${pairs[@]}"
      peak "gnuplot ($shape $count)" gnuplot "$work/data.gp"
      for b in "${builds[@]}"; do
        peak "${b%%=*} ($shape $count)" "${b#*=}" --render "$work/t.png" --data "$file"
      done
    done
  done
fi
