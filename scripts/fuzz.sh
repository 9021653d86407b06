#!/usr/bin/env bash
# Runs every fuzz target for SECONDS each (default 600), one after the other, on a corpus kept
# between runs in build-fuzz/kept-corpus (the seeds in fuzz/seeds are added each time). Crashes
# land in build-fuzz/crashes. Prints each target's speed and coverage at the end.
#   scripts/fuzz.sh [SECONDS]        FUZZ_TARGETS="startup search_query" to run only some
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
build=$root/build-fuzz
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTAVROLEX_FUZZ=ON -DTAVROLEX_UI=OFF -DTAVROLEX_TESTS=OFF -DTAVROLEX_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"

mkdir -p "$build/crashes" "$build/logs"
summary=()
status=0
for target in "$build"/bin/*_fuzz; do
  [[ -x $target ]] || continue
  name=$(basename "$target" _fuzz)
  if [[ -n ${FUZZ_TARGETS:-} && " $FUZZ_TARGETS " != *" $name "* ]]; then continue; fi
  corpus=$build/kept-corpus/$name
  mkdir -p "$corpus"
  [[ -d $root/fuzz/seeds/$name ]] && cp -r "$root/fuzz/seeds/$name"/. "$corpus"/
  log=$build/logs/$name.log
  echo "-- $name: $seconds s"
  if ! "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$build/crashes/$name-" "$corpus" >"$log" 2>&1; then
    status=1
    echo "   FAILED, see $log"
  fi
  cov=$(grep -Eo 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+' "$log" | tail -1 || true)
  speed=$(grep -Eo 'stat::average_exec_per_sec: *[0-9]+' "$log" | grep -Eo '[0-9]+$' || true)
  runs=$(grep -Eo 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -Eo '[0-9]+$' || true)
  summary+=("$(printf '%-14s %8s execs/s %12s runs  %s' "$name" "${speed:-?}" "${runs:-?}" "${cov:-?}")")
done
echo "== fuzz summary ($seconds s a target)"
printf '%s\n' "${summary[@]}"
exit $status
