#!/usr/bin/env bash
# Builds and starts the game; flags go to the game.
set -euo pipefail
root=$(dirname "$0")/..

"$root/scripts/build.sh" release brontak
exec "$root/build/release/bin/brontak" "$@"
