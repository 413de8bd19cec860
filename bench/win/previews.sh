#!/usr/bin/env bash
# Times the preview pane in the real program under Wine: a folder of 10,000 drawings of
# the 2018 format with PNG previews is collected, the pane shown, and the focus moved
# down row by row; after each step the window must answer, and the figure is logged.
#   bench/win/previews.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/bench/win/prepare.sh"
data=$build/bench-data/previews
LIST_FOLDER=$(printf 'Z:%s' "$data" | tr / '\\')
export LIST_FOLDER
bench_up
if [ ! -f "$data/.made" ]; then
  rm -rf "$data"
  mkdir -p "$data"
  seed=$(mktemp --suffix=.scn)
  echo "write-drawing $LIST_FOLDER\\seed.dwg AC1032 png:256x94" >"$seed"
  bash "$root/tests/e2e/run-scenario.sh" "$build" "$seed" >/dev/null
  rm -f "$seed"
  (cd "$data" && seq -f 'Sheet-%05g.dwg' 0 9999 | xargs -I{} cp seed.dwg {} && rm seed.dwg)
  touch "$data/.made"
fi
bash "$root/tests/e2e/run-scenario.sh" "$build" "$root/bench/win/preview_focus.scn" |
  grep -E 'expect-elapsed|expect-responsive|FAIL|PASS'
