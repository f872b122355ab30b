#!/usr/bin/env bash
# Checks the formatting, builds the four programs, and runs every test of both editions, once
# optimised and once under the address and undefined-behaviour sanitizers. Needs no display.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/dependencies.sh
need_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

jobs=$(nproc)

echo "== formatting"
mapfile -t sources < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find src tests tools bench -name '*.cpp' -o -name '*.h')
clang-format --dry-run --Werror "${sources[@]}"

for preset in release sanitize; do
    echo "== $preset"
    cmake --preset "$preset" -DVARNAPOR_WERROR=ON >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    ASAN_OPTIONS=detect_leaks=0 ctest --preset "$preset" -j "$jobs"
done
