#!/usr/bin/env bash
# bench/check's reading of its table and of the benches' output, on small made-up outputs: the values it takes,
# its verdicts and summaries, the bad rows it refuses, bench/ded-clients' sums of the clients' ghost ages; and the
# project's table itself: well formed, each row's program a benchmark of bench/CMakeLists.txt or a script of bench/,
# each case name one its source registers, and every goal a bench's header, a bench script or the benchmark page
# states has its row.
set -uo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
source "$here/bench/check-lib.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
expect() { # expect WHAT WANTED GOT
  if [ "$2" != "$3" ]; then echo "FAIL $1: wanted \"$2\", got \"$3\""; failures=$((failures + 1)); fi
}

# Google Benchmark's CSV: units differ per case, a counter column, a name with a comma inside its quotes, a
# case that failed, stderr lines before the header.
cat >"$work/out.csv" <<'EOF'
2027-01-02T15:00:00+00:00
Running build/release/bench/bench_x
name,iterations,real_time,cpu_time,time_unit,bytes_per_second,items_per_second,label,error_occurred,error_message,"ratio"
"BM_Fast",1000,2.5,2,us,,,,,,
"BM_Slow/1/min_time:2.000",10,7000,6000,ns,,,,,,
"BM_Tmpl<a, b>",10,1,1,ms,,,,,,1.25
"BM_Broken",0,0,0,ns,,,,true,"no device",
EOF
expect "ratio across units" 3 "$(gbench_value ratio "$work/out.csv" BM_Slow/1 BM_Fast)"
expect "speed is the inverse" 0.3333 "$(gbench_value speed "$work/out.csv" BM_Slow/1 BM_Fast)"
expect "a quoted name with a comma" 166.7 "$(gbench_value ratio "$work/out.csv" "BM_Tmpl<a, b>" BM_Slow/1)"
expect "a counter" 1.25 "$(gbench_value counter "$work/out.csv" "BM_Tmpl<a, b>" ratio)"
expect "a missing case" "" "$(gbench_value ratio "$work/out.csv" BM_Fast BM_Gone)"
expect "a case that failed" "" "$(gbench_value ratio "$work/out.csv" BM_Fast BM_Broken)"
expect "a missing counter" "" "$(gbench_value counter "$work/out.csv" BM_Fast nothing)"
expect "an empty output" "" "$(gbench_value ratio /dev/null BM_Fast BM_Slow/1)"
# The filter takes the two cases and their suffixes, not a case whose name starts like one.
filter="$(gbench_filter "BM_T<a::b>/1" BM_Fast)"
for name in "BM_T<a::b>/1" "BM_Fast" "BM_Fast/min_time:2.000"; do
  expect "the filter takes $name" yes "$(printf '%s\n' "$name" | grep -qE "$filter" && echo yes || echo no)"
done
for name in "BM_FastLater" "BM_T<a::b>/10" "XBM_Fast"; do
  expect "the filter leaves $name" no "$(printf '%s\n' "$name" | grep -qE "$filter" && echo yes || echo no)"
done

# A script's lines: the last matching line's group, whatever the line's start.
cat >"$work/script.out" <<'EOF'
run 1, 16 clients (16 spawned) and 8 bots, 24 players: 0.0285 of one core, 0.950 ms a tick (bound 1.0, within)
run 1, 64 clients (64 spawned) and 8 bots, 71 players: 0.0840 of one core, 2.800 ms a tick (bound 3.3, within)
run 2, 16 clients (16 spawned) and 8 bots, 24 players: 0.0300 of one core, 1.000 ms a tick (bound 1.0, over)
cpu 710 s (user 650, sys 60), wall 300 s, 127000 lines: 5.59 CPU s per 1,000 lines
EOF
expect "an anchored regex" 0.950 "$(script_value "$work/script.out" '^run 1, 16 clients .* of one core, ([0-9.]+) ms a tick')"
expect "the last match" 1.000 "$(script_value "$work/script.out" '16 clients .* ([0-9.]+) ms a tick')"
expect "an unanchored regex" 5.59 "$(script_value "$work/script.out" ': ([0-9.]+) CPU s per 1,000 lines')"
expect "no match" "" "$(script_value "$work/script.out" '^run 3, 16 clients .* ([0-9.]+) ms')"

# Verdicts at and around the bound, and without a value.
while read -r value bound wanted; do
  expect "$value $bound" "$wanted" "$(goal_verdict "$value" "${bound/_/ }")"
done <<'EOF'
1.5 <=_1.5 within
1.51 <=_1.5 over
1.5 <_1.5 over
0.8 >=_0.8 within
0.79 >=_0.8 over
10 >_9.5 within
EOF
expect "no value" none "$(goal_verdict "" "<= 1")"
# (The table's bounds hold a space; the loop above reads them with "_" in its place.)
expect "median of three" "2 1 5" "$(goal_summary 5 1 2)"
expect "median of two" "1.5 1 2" "$(goal_summary 2 1)"
expect "empty values left out" "3 3 3" "$(goal_summary "" 3 "")"
expect "no values" "" "$(goal_summary "" "")"

# bench/ded-clients' reading of the clients' ghost ages: the views inside the window summed (the bins' mean and 95th
# percentile in ms at 30 ticks a second, the last bin as 64 ticks; each kind of update's mean bytes and share of the
# bits), a view without its end or outside left out.
bins() { local out="" i; for ((i = 0; i < 65; i++)); do out+=" ${1:-0}"; shift || true; done; echo "$out"; }
{
  printf 'view 0\nclock 100.5\nages near%s\nages far%s\ndatagrams 10 full 1\nupdate bits 10 800 5 400 2 1600\nend\n' \
    "$(bins 0 5 10)" "$(bins)"
  far="$(bins 0 0 0 10)"
  printf 'view 1\nclock 105\nages near%s\nages far%s 9\ndatagrams 30 full 27\nupdate bits 10 1600 0 0 0 0\nend\n' \
    "$(bins 0 0 1)" "${far% 0}"
  printf 'view 2\nclock 99\nages near%s\ndatagrams 5 full 5\nupdate bits 100 99999 0 0 0 0\nend\n' \
    "$(bins 0 0 0 0 0 7)"
  printf 'view 3\nclock 106\nages near%s\n' "$(bins 0 0 0 0 0 0 0 0 0 0 0 9)"
} >"$work/views0"
expect "ghost ages in the window" \
  "near 56.2 66.7 16 far 1063.2 2133.3 19 full 0.700 40 soldiers 15.0 0.545 others 10.0 0.091 new 100.0 0.364" \
  "$(awk -v t0=100 -v t1=110 -f "$here/bench/ghost-ages.awk" "$work/views0")"
expect "no view in the window" "near - - 0 far - - 0 full - 0 soldiers - - others - - new - -" \
  "$(awk -v t0=300 -v t1=310 -f "$here/bench/ghost-ages.awk" "$work/views0")"

# Bad rows are refused with their line; good ones pass.
cat >"$work/goals" <<'EOF'
# comment
a | <= 2 | - | ratio prog A B | fine
a | <= 2 | - | ratio prog A B | the id again
b | about 2 | - | ratio prog A B | a bound without an operator
c | <= 2 | - | median prog A B | an unknown measure
d | <= 2 | - | script x 1 ~ no group | a regex without a group
e | <= 2 | - | ratio prog A | a name short
f | <= 2 | ratio prog A B | four fields
EOF
errors="$(goal_check_table "$work/goals" 2>&1 >/dev/null)"
expect "bad rows refused" 1 "$(goal_check_table "$work/goals" 2>/dev/null; echo $?)"
for line in 3 4 5 6 7 8; do
  expect "line $line named" 1 "$(grep -c "goals:$line:" <<<"$errors")"
done
expect "the first row passes" "" "$(grep "goals:2:" <<<"$errors")"

# The project's table.
table="$here/bench/goals"
expect "the table is well formed" 0 "$(goal_check_table "$table"; echo $?)"
while IFS='|' read -r id _ _ measure _; do
  read -r kind program a b _ <<<"$measure"
  if [ "$kind" = script ]; then
    [ -x "$here/bench/$program" ] || { echo "FAIL $id: no script bench/$program"; failures=$((failures + 1)); }
    continue
  fi
  source="$(grep -oE "tarvos_bench\($program [A-Za-z]+\.cpp" "$here/bench/CMakeLists.txt" | awk '{ print $2 }')"
  [ -n "$source" ] || { echo "FAIL $id: $program is no benchmark of bench/CMakeLists.txt"; failures=$((failures + 1)); continue; }
  names=("$a")
  [ "$kind" = counter ] || names+=("$b")
  for name in "${names[@]}"; do
    function="${name%%[</]*}"
    grep -qE "BENCHMARK(_TEMPLATE)?\($function[,)]" "$here/bench/$source" ||
      { echo "FAIL $id: bench/$source registers no $function"; failures=$((failures + 1)); }
  done
  [ "$kind" != counter ] || grep -q "counters\[\"$b\"\]" "$here/bench/$source" ||
    { echo "FAIL $id: bench/$source sets no counter $b"; failures=$((failures + 1)); }
done < <(goal_rows "$table")

# Every goal stated elsewhere has its row: a bench whose header comment states one (its program, or the program
# it names as the goal's), a script held against a bound, a row of docs/benchmarks.md's table that gives one.
programs="$(goal_rows "$table" | awk -F'|' '{ split($4, m, " "); print m[2] }' | sort -u)"
has_row() { grep -qxF "$1" <<<"$programs"; }
for source in "$here"/bench/*Bench.cpp; do
  header="$(awk '/^#include/ { exit } { print }' "$source")"
  grep -qiE "the goal|at most|at least|should (cost|take|stay|reach|grow)" <<<"$header" || continue
  program="$(grep -oE "tarvos_bench\([a-z_0-9]+ $(basename "$source")" "$here/bench/CMakeLists.txt" | awk '{ print substr($1, 14) }')"
  named="$(grep -oE "bench_[a-z_0-9]+" <<<"$header" | sort -u)"
  found=0
  for candidate in $program $named; do has_row "$candidate" && found=1; done
  [ "$found" = 1 ] ||
    { echo "FAIL bench/$(basename "$source") states a goal that bench/goals has no row for"; failures=$((failures + 1)); }
done
for script in "$here"/bench/*; do
  [ -x "$script" ] && [ -f "$script" ] || continue
  awk 'NR > 1 && /^#/ { print; next } NR > 1 { exit }' "$script" | tr '\n' ' ' |
    grep -qE "against (its|the) (goal|bound)|the bound [0-9]|its bound" || continue
  has_row "$(basename "$script")" ||
    { echo "FAIL bench/$(basename "$script") holds a bound that bench/goals has no row for"; failures=$((failures + 1)); }
done
while read -r program; do
  has_row "$program" || { echo "FAIL docs/benchmarks.md gives $program a goal that bench/goals has no row for"; failures=$((failures + 1)); }
done < <(grep -E '^\| `bench_[a-z_0-9]+`[^|]*\|[^|]*(the goal is|goals? of)' "$here/docs/benchmarks.md" | grep -oE '^\| `bench_[a-z_0-9]+' | cut -c4-)

[ "$failures" -eq 0 ] && echo "bench/check's logic and table: all cases passed"
exit $((failures > 0))
