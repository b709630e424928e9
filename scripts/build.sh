#!/usr/bin/env bash
# Usage: build.sh PRESET [TARGET]. Installs what is missing and builds.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
# The presets share one cache, so that the assets are baked once.
export BRONTAK_BAKE_CACHE=${BRONTAK_BAKE_CACHE:-$PWD/build/bake-cache}
[[ -f build/$1/build.ninja ]] || cmake --preset "$1" --log-level=WARNING
cmake --build "build/$1" --target "${2:-all}"
