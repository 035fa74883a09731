# What bench/check does with the table bench/goals and the benches' output, apart from running them (sourced by
# bench/check and by its test, tests/tools/bench-check-test.sh).

# goal_rows TABLE: the table's rows without comments and blank lines, each field trimmed, split by "|" (tabs
# would not survive an editor; " | " does not occur inside a field).
goal_rows() {
  awk -F' [|] ' '/^[[:space:]]*(#|$)/ { next }
    { out = ""; for (i = 1; i <= NF; i++) { f = $i; gsub(/^[ \t]+|[ \t]+$/, "", f); out = out (i > 1 ? "|" : "") f }
      print out }' "$1"
}

# goal_check_table TABLE: says on stderr what is wrong with each bad row (its line) and returns non-zero if any is.
goal_check_table() {
  awk -F' [|] ' -v file="$1" '/^[[:space:]]*(#|$)/ { next }
    function bad(why) { printf "%s:%d: %s\n", file, FNR, why > "/dev/stderr"; errors++ }
    {
      if (NF != 5) { bad("5 fields wanted, " NF " found"); next }
      if (seen[$1]++) bad("the id " $1 " again")
      if ($2 !~ /^(<|<=|>|>=) [0-9]+(\.[0-9]+)?$/) bad("bound \"" $2 "\" is not an operator and a number")
      n = split($4, m, " ")
      if (m[1] ~ /^(ratio|speed|counter)$/) { if (n != 4) bad(m[1] " wants a program and two names") }
      else if (m[1] == "script") { if ($4 !~ / ~ .*\(.*\)/) bad("script wants \" ~ \" and a regex with a group") }
      else bad("unknown measure \"" m[1] "\"")
    }
    END { exit errors > 0 }' "$1"
}

# gbench_value KIND CSV A B: from Google Benchmark's --benchmark_format=csv output, the value of a ratio, speed
# or counter measure (B is the counter's name for a counter); prints nothing when a case or column is missing
# or a case reported an error.
gbench_value() {
  awk -v kind="$1" -v a="$3" -v b="$4" '
    function strip(s) { gsub(/^"|"$/, "", s); gsub(/\/(min_time|iterations|repeats):[0-9.]+/, "", s); return s }
    function scale(u) { return u == "ns" ? 1e-9 : u == "us" ? 1e-6 : u == "ms" ? 1e-3 : 1 }
    # A name may hold commas inside its quotes ("<a, b>"): such a line is joined back before the split.
    function fields(line,   n, i, j, out, f) {
      n = split(line, f, ","); j = 0
      for (i = 1; i <= n; i++) {
        if (f[i] ~ /^"/ && f[i] !~ /"$/) { while (i < n && f[i] !~ /"$/) { f[i + 1] = f[i] "," f[i + 1]; i++ } }
        cell[++j] = f[i]
      }
      return j
    }
    # Counters are quoted in the header, the fixed columns are not.
    !header && /^name,/ { header = 1; n = fields($0); for (i = 1; i <= n; i++) col[strip(cell[i])] = i; next }
    header {
      fields($0); name = strip(cell[col["name"]])
      if (col["error_occurred"] && cell[col["error_occurred"]] == "true") { failed[name] = 1; next }
      cpu[name] = cell[col["cpu_time"]] * scale(cell[col["time_unit"]])
      if (kind == "counter" && (b in col)) counter[name] = cell[col[b]]
    }
    END {
      if (a in failed || b in failed) exit
      if (kind == "counter") { if ((a in counter) && counter[a] != "") printf "%.4g\n", counter[a]; exit }
      if (!(a in cpu) || !(b in cpu) || cpu[a] <= 0 || cpu[b] <= 0) exit
      printf "%.4g\n", kind == "ratio" ? cpu[a] / cpu[b] : cpu[b] / cpu[a]
    }' "$2"
}

# gbench_filter A B: a --benchmark_filter that runs cases A and B and any of their repetitions' suffixes.
gbench_filter() {
  local a b
  a="$(printf '%s' "$1" | sed 's/[][\\.^$*+?(){}|]/\\&/g')"
  b="$(printf '%s' "$2" | sed 's/[][\\.^$*+?(){}|]/\\&/g')"
  printf '^(%s|%s)(/min_time:.*|/iterations:.*)?$' "$a" "$b"
}

# script_value OUTPUT REGEX: the first group of REGEX on the last line of the file OUTPUT that matches it.
script_value() {
  local re="$2" d=$'\001'
  [ "${re#^}" != "$re" ] || re="^.*$re"
  { grep -E -- "$2" "$1" || true; } | tail -1 | sed -nE "s${d}${re}.*\$${d}\\1${d}p"
}

# goal_verdict VALUE BOUND: "within" when VALUE meets BOUND ("<= 1.5"), "over" when it does not, "none" when
# there is no value.
goal_verdict() {
  [ -n "$1" ] || { echo none; return; }
  awk -v v="$1" -v op="${2%% *}" -v b="${2#* }" 'BEGIN {
    ok = op == "<" ? v < b : op == "<=" ? v <= b : op == ">" ? v > b : v >= b
    print ok ? "within" : "over" }'
}

# goal_summary VALUES...: the median, the least and the greatest of the values given (empty ones left out), as
# "median low high"; nothing when none is given.
goal_summary() {
  printf '%s\n' "$@" | awk 'NF { v[++n] = $1 + 0 } END {
    if (n == 0) exit
    for (i = 2; i <= n; i++) { x = v[i]; for (j = i - 1; j >= 1 && v[j] > x; j--) v[j + 1] = v[j]; v[j + 1] = x }
    printf "%.4g %.4g %.4g\n", (n % 2) ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2, v[1], v[n] }'
}
