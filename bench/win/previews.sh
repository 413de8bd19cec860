#!/usr/bin/env bash
# Times the preview pane in the real program under Wine: a folder of 10,000 drawings of
# the 2018 format with PNG previews is collected, the pane shown, and the focus moved
# down row by row; after each step the window must answer, and the figure is logged.
#   bench/win/previews.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/bench/win/prepare.sh"
bench_up
copies_of previews 10000 'write-drawing SEED.dwg AC1032 png:256x94' 'Sheet-%05g.dwg'
bash "$root/tests/e2e/run-scenario.sh" "$build" "$root/bench/win/preview_focus.scn" |
  grep -E 'expect-elapsed|expect-responsive|FAIL|PASS'
