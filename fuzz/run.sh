#!/usr/bin/env bash
# Runs the fuzz targets of a build made with TINTFORGE_FUZZ=ON.
#   fuzz/run.sh fuzz BUILD_DIR SECONDS [TARGET...]  fuzz each target for SECONDS; new inputs go to
#                                                   BUILD_DIR/fuzz/work/NAME, failures to BUILD_DIR/fuzz/artifacts
#   fuzz/run.sh replay BUILD_DIR [TARGET...]        run every seed and regression of each target once
# An input that crashes, leaks, trips a sanitizer or a check, or runs longer than a second fails.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:?fuzz or replay}
build=${2:?build folder}
shift 2
seconds=60
if [[ $mode == fuzz ]]; then
  seconds=${1:?seconds}
  shift
fi
wanted=("$@")

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

list="$build/fuzz/targets.txt"
[[ -f $list ]] || { echo "no $list: configure the build with -DTINTFORGE_FUZZ=ON" >&2; exit 1; }

failed=()
while IFS='|' read -r name program dict seeds regressions; do
  [[ -n $name ]] || continue
  if ((${#wanted[@]})) && [[ " ${wanted[*]} " != *" $name "* ]]; then continue; fi
  read -r -a seed_dirs <<<"$seeds"
  options=(-timeout=1 -rss_limit_mb=2048 -print_final_stats=1)
  [[ -n $regressions ]] && replayed=("${seed_dirs[@]}" "$regressions") || replayed=("${seed_dirs[@]}")
  [[ -n $dict ]] && options+=("-dict=$dict")
  if [[ $mode == fuzz ]]; then
    work="$build/fuzz/work/$name"
    artifacts="$build/fuzz/artifacts"
    mkdir -p "$work" "$artifacts"
    echo "== fuzzing $name for $seconds s"
    if ! nice "$program" "${options[@]}" -max_len=16384 -max_total_time="$seconds" -artifact_prefix="$artifacts/$name-" \
      "$work" "${seed_dirs[@]}" >"$build/fuzz/$name.log" 2>&1; then
      failed+=("$name")
    fi
    grep -E '^#[0-9]+.*(DONE|INITED)|stat::number_of_executed_units|stat::peak_rss_mb' "$build/fuzz/$name.log" || true
  else
    echo "== replaying the corpus of $name"
    if ! "$program" "${options[@]}" -runs=0 "${replayed[@]}" >"$build/fuzz/$name-replay.log" 2>&1; then
      failed+=("$name")
      tail -40 "$build/fuzz/$name-replay.log"
    fi
  fi
done <"$list"

if ((${#failed[@]})); then
  echo "failed: ${failed[*]} (see $build/fuzz/*.log)" >&2
  exit 1
fi
