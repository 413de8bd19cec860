#!/usr/bin/env bash
# Times "Set from the drawing" in the real program under Wine over a folder of 1,000 DXF
# drawings (each an A3 frame at 1:100, portrait, and a thumbnail): the progress window shows
# and the window answers while the drawings are read, and the figures are logged. A
# second pass stops the reading with Escape and checks that no row changed.
#   bench/win/drawing_rules.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/bench/win/prepare.sh"
data=$build/bench-data/drawing-rules
LIST_FOLDER=$(printf 'Z:%s' "$data" | tr / '\\')
export LIST_FOLDER
bench_up
if [ ! -f "$data/.made" ]; then
  rm -rf "$data"
  mkdir -p "$data"
  seed=$(mktemp --suffix=.scn)
  echo "write-drawing $LIST_FOLDER\\seed.dxf dxf bmp:256x180 frame:29700x42000" >"$seed"
  bash "$root/tests/e2e/run-scenario.sh" "$build" "$seed" >/dev/null
  rm -f "$seed"
  (cd "$data" && seq -f 'Plan-%04g.dxf' 0 999 | xargs -I{} cp seed.dxf {} && rm seed.dxf)
  touch "$data/.made"
fi
bash "$root/tests/e2e/run-scenario.sh" "$build" "$root/bench/win/drawing_rules.scn" |
  grep -E 'expect-elapsed|expect-responsive|FAIL|PASS'
