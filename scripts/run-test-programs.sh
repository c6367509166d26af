#!/usr/bin/env bash
# Runs every test program of a build whole, as one process, in its own folder as CTest does, so
# that a test leaving state behind for a later one in the same program fails here even when each
# passes alone. Programs run side by side, JOBS at a time; each one's output goes to
# BUILD_DIR/test-programs/NAME.log and is printed when it fails.
#   scripts/run-test-programs.sh BUILD_DIR [JOBS]
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
jobs=${2:-$(nproc)}
list="$build/tests/test_programs.txt"
[[ -f $list ]] || { echo "no $list: build the tests first" >&2; exit 1; }
logs="$build/test-programs"
rm -rf "$logs"
mkdir -p "$logs"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export LOGS=$logs

run_one() {
  local program=$1 name
  name=$(basename "$program")
  if (cd "$(dirname "$program")" && timeout 1800 "$program" --gtest_brief=1) >"$LOGS/$name.log" 2>&1; then
    echo "whole: $name passed"
  else
    echo "whole: $name FAILED"
    tail -n 60 "$LOGS/$name.log"
    touch "$LOGS/$name.failed"
  fi
}
export -f run_one

grep -v '^$' "$list" | xargs -P "$jobs" -I{} bash -c 'run_one "$1"' _ {}
failed=$(find "$logs" -name '*.failed' -printf '%f\n' | sed 's/\.failed$//' | sort)
if [[ -n $failed ]]; then
  echo "whole: failed as one process:" $failed
  exit 1
fi
echo "whole: every test program passed as one process"
