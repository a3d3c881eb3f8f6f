#!/bin/sh
# Times the Calculate command (EngineBench) and Octave's magic(n) plus a line
# check in one run, and prints both figures and their ratio per n.
# Usage: bench/run_engine_bench.sh [BUILD_DIR]   (default: build)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
bench=$build/bench/engine_bench
[ -x "$bench" ] || { echo "no $bench: build the engine_bench target first" >&2; exit 1; }
command -v octave >/dev/null || { echo "octave is missing (apt-get install -y octave)" >&2; exit 1; }

out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
"$bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=console | tee "$out"
# Octave 7 prints a harmless complaint about its exit; anything else is shown.
octave_out=$(octave --no-gui --norc --quiet "$here/octave_magic.m" 2>"$err")
grep -v 'while preparing to exit' "$err" >&2 || true
echo "$octave_out"

echo
echo "n      engine ms   octave ms   octave/engine"
for n in 1625 1624 1622; do
    e=$(awk -v n="$n" '$1 == "Calculate/n:" n "/min_time:1.000_median" || $1 == "Calculate/n:" n "_median" || $1 ~ "^Calculate/n:" n "/.*_median$" {print $2; exit}' "$out")
    o=$(echo "$octave_out" | awk -v n="$n" '$0 ~ "magic\\(" n "\\)" {print $3; exit}')
    awk -v n="$n" -v e="$e" -v o="$o" 'BEGIN { printf "%-6s %9.2f   %9.2f   %9.1fx\n", n, e, o, o / e }'
done
