#!/usr/bin/env bash
# Long fuzz runs by hand, two at a time, after `source scripts/lib.sh && build_preset fuzz`:
#   fuzz/deep-run.sh RUNS [TARGET...]      (all targets when none is named)
# Each target runs RUNS inputs of up to 4 KB from its corpus in the repository
# (fuzz/corpus/<target>; a longer seed is cut);
# what increases coverage is merged back into that corpus, minimized, for the next run and
# for the short runs of the test suite. Prints each target's count of runs and the log.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$root/build/fuzz/fuzz
runs=${1:?usage: deep-run.sh RUNS [TARGET...]}
shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=($(cd "$bin" && ls fuzz_* | grep -v '\.'))

run_one() {
  local target=$1 runs=$2 root=$3 bin=$4
  local kept=$root/fuzz/corpus/$target found=$root/build/fuzz/deep/$target log=$root/build/fuzz/deep/$target.log
  mkdir -p "$kept" "$found"
  nice "$bin/$target" -runs="$runs" -max_len=4096 -timeout=10 -print_final_stats=1 "$found" "$kept" >"$log" 2>&1 ||
    { echo "$target: FAILED, see $log"; return 1; }
  "$bin/$target" -merge=1 "$kept" "$found" >>"$log" 2>&1
  echo "$target: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') runs clean"
}
export -f run_one
printf '%s\n' "${targets[@]}" | xargs -P 2 -I{} bash -c 'run_one "$@"' _ {} "$runs" "$root" "$bin"
