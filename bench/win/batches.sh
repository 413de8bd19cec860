#!/usr/bin/env bash
# Times 48 drawings under Wine, the CAD stand-in taking 1 s to start and 0.1 s per drawing
# it opens: row by row with one CAD process, batches of 12 with four at once, the whole
# list with one process and in four parts; prints the four times, the two ratios the
# batches are for, and Dovevar's own time per drawing in the row-by-row run (beyond the
# stand-in's time and the 500 ms pause after each start).
#   bench/win/batches.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/bench/win/prepare.sh"
bench_up
log=$(bash "$root/tests/e2e/run-scenario.sh" "$build" "$root/bench/win/forty_eight_in_batches.scn")
echo "$log" | grep -E 'expect-elapsed|FAIL|PASS'
figures=($(echo "$log" | sed -n 's/.*expect-elapsed.*(took \([0-9]*\) ms).*/\1/p'))
alone=$((figures[0] / 4))
echo "stand-in alone on one drawing: $alone ms"
echo "per row, one process: ${figures[1]} ms; batches of 12, four at once: ${figures[2]} ms"
echo "whole list, one process: ${figures[3]} ms; in four parts at once: ${figures[4]} ms"
awk -v row="${figures[1]}" -v batches="${figures[2]}" -v one="${figures[3]}" -v four="${figures[4]}" \
    -v alone="$alone" 'BEGIN {
  printf "batches of 12 at four / per row at one: %.3f (goal 0.08)\n", batches / row
  printf "whole list at four / at one: %.3f (goal 0.45)\n", four / one
  printf "own time per drawing, per row: %.1f ms (goal 5)\n", (row - 48 * alone - 48 * 500) / 48
}'
