#!/usr/bin/env bash
# Usage: test.sh [PRESET]. Builds and runs every test; needs no display and no sound card.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-release}

scripts/build.sh "$preset"
ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error
