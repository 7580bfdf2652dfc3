#!/usr/bin/env bash
# The command line as users run it: exit statuses, messages, printed labels and list, and
# the picture files it writes.
set -u
bin="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# expect STATUS COMMAND...: runs the program, keeps stdout/stderr in $work/out and $work/err.
expect() {
  local want="$1"; shift
  "$bin" "$@" >"$work/out" 2>"$work/err"
  local got=$?
  [ "$got" = "$want" ] || fail "status $got, expected $want: $* ($(head -c 300 "$work/err"))"
}

contains() { grep -qF -- "$2" "$1" || fail "$1 lacks: $2"; }

# A picture with labels and the list.
expect 0 --render "$work/a.jpg" --function "sin(x)" --function "x^2;ff0000" \
  --vector "v;0;0;1;1" --labels --list
[ -s "$work/a.jpg" ] || fail "a.jpg not written"
[ "$(identify -format '%m %w %h' "$work/a.jpg")" = "JPEG 800 600" ] || fail "a.jpg is not an 800x600 JPEG"
contains "$work/out" "405 303 (0.0000, 0.0000)"
contains "$work/out" "3.1416, 0.0000)"
printf '向量\t\t(0, 0) -> (1, 1)\n一元单值函数\tff0000\ty = x^2\n一元单值函数\tff\ty = sin(x)\n' >"$work/list"
tail -n 3 "$work/out" | cmp -s - "$work/list" || fail "list rows: $(tail -n 3 "$work/out")"

# Every format, at the size asked.
for ext in png bmp jpeg; do
  expect 0 --render "$work/b.$ext" --size 320x200 --function "cos(x)"
  [ "$(identify -format '%w %h' "$work/b.$ext")" = "320 200" ] || fail "b.$ext size"
done
expect 0 --render "$work/c.svg" --function "tan(x)"
contains "$work/c.svg" "<svg"
expect 0 --render "$work/c.pdf" --function "1/x"
head -c 5 "$work/c.pdf" | grep -q '%PDF-' || fail "c.pdf is not a PDF"

# Options in both spellings, and a window given with negative numbers.
expect 0 --render="$work/d.png" --window=-1,1,-1,1 --samples=50 --decimals 2 --labels --function "x"
contains "$work/out" "(0.00, 0.00)"

# Refused objects: the dialog's message, status 2, no picture.
expect 2 --render "$work/e.png" --function "2x"
contains "$work/err" "解析式出错！C++异常 => 缺少运算符！"
[ ! -e "$work/e.png" ] || fail "a refused object still wrote the picture"
expect 2 --render "$work/e.png" --function ""
contains "$work/err" "请输入一个函数表达式！"
expect 2 --render "$work/e.png" --vector "v;1;2;3"
contains "$work/err" "终止点纵坐标不能为空！"

# --lang: the messages in the language asked for, Chinese without it; what scripts read
# (labels, list rows, numbers) is the same in every language.
expect 2 --lang en --render "$work/e.png" --function "2x"
contains "$work/err" "Error in the formula: Missing operator!"
expect 2 --lang=en --render "$work/e.png" --vector "v;1;2;3"
contains "$work/err" "The end point's y cannot be empty!"
expect 2 --lang zh --render "$work/e.png" --function "2x"
contains "$work/err" "解析式出错！C++异常 => 缺少运算符！"
for lang in zh en; do
  expect 0 --lang "$lang" --render "$work/l.png" --function "sin(x)" --area "x^2;0;1" \
    --vector "v;0;0;1;1" --labels --list
  mv "$work/out" "$work/out.$lang"
  expect 0 --lang "$lang" --render "$work/l.png" --style clear --function "sin(x)" \
    --area "x^2;0;1" --label-boxes
  cat "$work/out" >>"$work/out.$lang"
done
cmp -s "$work/out.zh" "$work/out.en" || fail "--lang en changed labels or list: $(diff "$work/out.zh" "$work/out.en")"
contains "$work/out.en" "一元单值函数"
expect 1 --lang fr --render "$work/e.png" --function "x"
contains "$work/err" "--lang takes en or zh"
expect 1 --render "$work/e.png" --function "x" --lang

# Usage errors: status 1.
expect 1 --render "$work/f.png" --size 0x10
expect 1 --render "$work/f.png" --window=1,2,3
expect 1 --render "$work/f.png" --samples many
expect 1 --render "$work/f.gif" --function "x"
expect 1 --render "$work/f.png" --bogus
expect 1 --render "$work/f.png" --function "x;ff;extra"

# A picture that cannot be written is reported, not taken for saved.
expect 3 --render "$work/no/such/dir/g.png" --function "x"
[ -s "$work/err" ] || fail "write failure without a message"

expect 0 --help
contains "$work/out" "--render OUT"
expect 0 --version
contains "$work/out" "tarnwick "

# The other curve kinds: rows in the list, the dialogs' messages, the data file by its name.
printf '3\n0 0\n1 1.5\n2 -0.25' >"$work/pts;1.txt"
expect 0 --render "$work/k.png" --param "cos(t);sin(t)" --param3d "cos(t);sin(t);t/4" \
  --polar "sin(4*x);0;6.3;ff0000" --conic "1;1;4" --data "$work/pts;1.txt" --list
[ "$(identify -format '%m %w %h' "$work/k.png")" = "PNG 800 600" ] || fail "k.png is not an 800x600 PNG"
printf '导入数据\t0\tpts;1.txt\n一元参数方程\t0\tx = 2*cos(t), y = 2*sin(t)\n一元极坐标方程\tff0000\t[0, 6.3] r = sin(4*x)\n三维一元参数方程\tff\tx = cos(t), y = sin(t), z = t/4\n一元参数方程\tff\tx = cos(t), y = sin(t)\n' >"$work/rows"
cmp -s "$work/out" "$work/rows" || fail "curve rows: $(cat "$work/out")"
abs_bin="$(cd "$(dirname "$bin")" && pwd)/$(basename "$bin")"
(cd "$work" && "$abs_bin" --render k2.png --data "pts;1.txt" --list >out2) && grep -qF "pts;1.txt" "$work/out2" || fail "relative --data not named after its file"
expect 0 --render "$work/k3.png" --conic "1000000000000;1;1" --list
contains "$work/out" "x = 0.000001*cos(t)"
expect 2 --render "$work/k4.png" --conic "0;1;1"
contains "$work/err" "X的系数不能为0！"
expect 2 --render "$work/k4.png" --param "t;2t"
contains "$work/err" "解析式出错！C++异常 => 缺少运算符！"
expect 2 --render "$work/k4.png" --data "$work/missing.txt"
contains "$work/err" "打开文件失败！"
printf -- '-3\n1 2\n' >"$work/neg.txt"
expect 2 --render "$work/k4.png" --data "$work/neg.txt"
contains "$work/err" "文件格式错误"
[ ! -e "$work/k4.png" ] || fail "a refused curve still wrote the picture"
expect 1 --render "$work/k4.png" --polar "x;0;1;ff;extra"

# Under a locale with a decimal comma (Qt adopts the environment's locale, C's number
# formatting included) the labels, the list and the picture are those of the C locale, with
# decimal points. A fresh machine has no such locale installed: it is compiled here from
# glibc's sources (the locales package) and found through LOCPATH.
mkdir -p "$work/locale"
localedef -i de_DE -f UTF-8 "$work/locale/de_DE.UTF-8" >"$work/localedef.log" 2>&1
comma=(env LOCPATH="$work/locale" LC_ALL=de_DE.UTF-8)
if [ "$("${comma[@]}" locale decimal_point 2>/dev/null)" != "," ]; then
  fail "no de_DE locale with a decimal comma (localedef: $(tail -n 2 "$work/localedef.log"))"
else
  args=(--window=-2.5,2.5,-1.5,1.5 --labels --list --function "x^2/2-0.5" --function "sin(x)"
        --vector "v;0.5;0.25;1.5;-0.75" --param "0.5*cos(t);0.5*sin(t)" --polar "0.5*x;0;6.5")
  env LC_ALL=C "$bin" --render "$work/point.png" "${args[@]}" >"$work/point.out" 2>&1 ||
    fail "status $? under the C locale"
  "${comma[@]}" "$bin" --render "$work/comma.png" "${args[@]}" >"$work/comma.out" 2>&1 ||
    fail "status $? under de_DE"
  contains "$work/point.out" "405 403 (0.0000, -0.5000)"
  contains "$work/point.out" "(0.5, 0.25) -> (1.5, -0.75)"
  cmp -s "$work/point.out" "$work/comma.out" ||
    fail "labels or list differ under de_DE: $(diff "$work/point.out" "$work/comma.out" | head -n 6)"
  ! grep -qE '[0-9],[0-9]' "$work/comma.out" || fail "a decimal comma under de_DE"
  cmp -s "$work/point.png" "$work/comma.png" || fail "the picture differs under de_DE"
fi

# The tools: the derivative in the list, the area's numbers, the table, crossing labels.
expect 0 --render "$work/t.png" --function "x^3-3*x" --derivative "x^3-3*x" --list
contains "$work/out" "$(printf '一元单值函数\tff0000\ty = 3*x^2-3')"
expect 0 --area "x^3-3*x;0;1.5"
grep -qE '^0 1\.5 -2\.109375 [0-9.e+-]+$' "$work/out" || fail "area numbers: $(cat "$work/out")"
expect 2 --area "1/x;-1;1"
contains "$work/err" "函数在 x = 0 处没有定义或为无穷大，求不出积分。"
expect 0 --table "x^2;0;1;0.5" --decimals 1
printf 'x\tx^2\n0.0\t0.0\n0.5\t0.2\n1.0\t1.0\n' | cmp -s - "$work/out" || fail "table: $(cat "$work/out")"
expect 0 --render "$work/t.png" --intersections --labels --function "x^3-3*x" --function "2-x^2"
contains "$work/out" "(-0.6180, 1.6180)"
expect 1 --table "x;0;1"

# What is not a regular file is refused at once, never waited on.
mkfifo "$work/fifo"
for path in "$work/fifo" /dev/zero; do
  "$bin" --render "$work/k5.png" --data "$path" >"$work/out" 2>"$work/err" &
  reader=$!
  for _ in $(seq 100); do kill -0 "$reader" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$reader" 2>/dev/null; then
    fail "--data $path still waits after 10 s"
    exec 3<>"$work/fifo"; exec 3>&-  # come and go as a writer, so it ends
    kill "$reader" 2>/dev/null
  fi
  wait "$reader"
  status=$?
  [ "$status" = 2 ] || fail "--data $path: status $status, expected 2"
  contains "$work/err" "不是普通文件"
done

# A formula longer than the dialog takes is refused, not cut and drawn as something else.
long="x$(printf '+0%.0s' $(seq 126))+1000"
expect 2 --render "$work/k6.png" --function "$long"
contains "$work/err" "255"
[ ! -e "$work/k6.png" ] || fail "a formula over the limit still drew the picture"

if [ "$failures" -eq 0 ]; then
  echo "cli: all checks passed"
fi
exit $((failures > 0))
