#!/usr/bin/env bash
# Usage: fuzz.sh [SECONDS [TARGET...]]. Fuzzes each target on one core; stops at the first finding.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-120}
targets=("${@:2}")
((${#targets[@]})) || mapfile -t targets < <(basename -s .txt tests/fuzz/cases/*.txt)

scripts/setup.sh clang-19 libclang-rt-19-dev llvm-19
scripts/build.sh fuzz brontak-fuzz

# A made-up answer can name a picture anywhere. Whatever is not for loopback goes to a proxy that is not there.
export http_proxy=http://127.0.0.1:1 https_proxy=http://127.0.0.1:1 no_proxy=localhost

for target in "${targets[@]}"; do
    corpus=build/fuzz/corpus/$target
    mkdir -p "$corpus"
    split -l 1 "tests/fuzz/cases/$target.txt" "$corpus/case-"
    BRONTAK_FUZZ_TARGET=$target build/fuzz/bin/brontak-fuzz "$corpus" -max_total_time="$seconds" -max_len=2048 \
        -timeout=20 -verbosity=0 -print_funcs=0 -print_final_stats=1 -artifact_prefix="build/fuzz/$target-"
done
