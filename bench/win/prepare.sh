# Sourced by the Wine measurements after they set $root: installs what is missing, builds
# the Windows build into $build, and gives bench_up, which makes the Wine bench ready and
# takes it down when the script ends.
source "$root/scripts/lib.sh"
ensure_packages "${windows_packages[@]}" "${bench_packages[@]}"
build_preset win64
build=$root/build/win64

bench_down() { "$root/tests/e2e/bench.sh" down "$build"; }
bench_up() {
  trap bench_down EXIT
  "$root/tests/e2e/bench.sh" up "$build"
}

# copies_of NAME COUNT STEP PATTERN: a folder build/win64/bench-data/NAME of COUNT copies of
# the drawing that the driver's step STEP (a write-drawing with the path SEED) writes,
# named by the printf PATTERN; made once. Sets data and LIST_FOLDER, the folder as Windows
# names it.
copies_of() {
  data=$build/bench-data/$1
  LIST_FOLDER=$(printf 'Z:%s' "$data" | tr / '\\')
  export LIST_FOLDER
  [ -f "$data/.made" ] && return
  rm -rf "$data"
  mkdir -p "$data"
  local seed
  seed=$(mktemp --suffix=.scn)
  echo "${3//SEED/$LIST_FOLDER\\seed}" >"$seed"
  bash "$root/tests/e2e/run-scenario.sh" "$build" "$seed" >/dev/null
  rm -f "$seed"
  (cd "$data" && seq -f "$4" 0 $(($2 - 1)) | xargs -I{} cp seed.* {} && rm seed.*)
  touch "$data/.made"
}
