#!/bin/sh
# One run prints, per n, the Calculate command (Calculate: a window that
# recalculates; CalculateFresh: on new memory, as a kolvane-cli run), the
# first-touch floor (one n x n array of 32-bit numbers, freshly mapped with
# huge pages advised, written once and read once) and Octave's magic(n) plus
# a line check, side by side. Then kolvane-cli as whole processes: the median
# of 15 runs of `square 1` and `square N --summary`, the difference, and the
# peak memory of the order-1625 run (/usr/bin/time -v).
# Usage: bench/run_engine_bench.sh [BUILD_DIR]   (default: build)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
bench=$build/bench/engine_bench
cli=$build/kolvane-cli
[ -x "$bench" ] || { echo "no $bench: build the engine_bench target first" >&2; exit 1; }

out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
"$bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=console | tee "$out"
octave_out=""
if command -v octave >/dev/null; then
    # Octave 7 prints a harmless complaint about its exit; anything else is shown.
    octave_out=$(octave --no-gui --norc --quiet "$here/octave_magic.m" 2>"$err")
    grep -v 'while preparing to exit' "$err" >&2 || true
    echo "$octave_out"
else
    echo "octave is missing (apt-get install -y octave): its column stays empty" >&2
fi

median() {  # NAME n: the median time in ms of benchmark NAME at n
    awk -v name="$1" -v n="$2" '$1 ~ "^" name "/n:" n "(/.*)?_median$" {print $2; exit}' "$out"
}
echo
echo "n      engine ms   fresh ms   floor ms   octave ms   fresh/floor"
for n in 1625 1624 1622; do
    o=$(echo "$octave_out" | awk -v n="$n" '$0 ~ "magic\\(" n "\\)" {print $3; exit}')
    awk -v n="$n" -v e="$(median Calculate "$n")" -v f="$(median CalculateFresh "$n")" \
        -v l="$(median Floor "$n")" -v o="${o:-0}" 'BEGIN {
        printf "%-6s %9.2f  %9.2f  %9.2f   %9.2f   %9.1fx\n", n, e, f, l, o, f / l }'
done

[ -x "$cli" ] || exit 0
runs() {  # the median wall time in ms of 15 runs of the command
    for _ in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15; do
        s=$(date +%s%N)
        "$@" >/dev/null 2>&1
        e=$(date +%s%N)
        echo $(( (e - s) / 1000 ))
    done | sort -n | sed -n 8p | awk '{printf "%.2f", $1 / 1000}'
}
echo
echo "kolvane-cli, whole processes (median of 15 runs):"
one=$(runs "$cli" square 1)
for n in 1625 1624 1622; do
    big=$(runs "$cli" square "$n" --summary)
    awk -v n="$n" -v one="$one" -v big="$big" -v l="$(median Floor "$n")" 'BEGIN {
        printf "square 1: %s ms  square %s --summary: %s ms  extra: %.2f ms = %.1fx the floor\n",
            one, n, big, big - one, (big - one) / l }'
done
if [ -x /usr/bin/time ]; then
    /usr/bin/time -v "$cli" square 1625 --summary 2>&1 >/dev/null |
        awk -F': ' '/Maximum resident/ {printf "peak memory of square 1625 --summary: %.1f MB\n", $2 / 1024}
                    /Minor/ {print "page faults: " $2}'
fi
