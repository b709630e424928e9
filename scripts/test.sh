#!/usr/bin/env bash
# Usage: test.sh [PRESET]. Builds and runs every test; needs no display and no sound card.
# The tsan preset builds and runs the service's tests alone: the service is what runs many threads.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-release}
declare -A only=([tsan]=service-tests)
target=${only[$preset]:-all}
labels=()
[[ $target == all ]] || labels=(-L "^$target\$")

scripts/build.sh "$preset" "$target"
ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error "${labels[@]}"
