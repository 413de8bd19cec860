#!/usr/bin/env bash
# Times "Set from the drawing" in the real program under Wine over a folder of 1,000 DXF
# drawings (each an A3 frame at 1:100, portrait, and a thumbnail): the progress window
# shows and the window answers while the drawings are read, and the figures are logged. A
# first pass stops the reading with Escape and checks that no row changed.
#   bench/win/drawing_rules.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/bench/win/prepare.sh"
bench_up
copies_of drawing-rules 1000 'write-drawing SEED.dxf dxf bmp:256x180 frame:29700x42000' 'Plan-%04g.dxf'
bash "$root/tests/e2e/run-scenario.sh" "$build" "$root/bench/win/drawing_rules.scn" |
  grep -E 'expect-elapsed|expect-responsive|FAIL|PASS'
