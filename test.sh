#!/usr/bin/env bash
# Checks the formatting, builds the four programs, and runs every test of both editions, once
# optimised and once under the address and undefined-behaviour sanitizers. Needs no display.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/dependencies.sh
need_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

jobs=$(nproc)

# ctest gives every test a process of its own. Each optimised test program also runs whole, as one
# process, so that no test passes only because it runs alone: each must start from the state its
# fixture sets, whatever the tests before it left. The whole-game runs play for minutes and start
# from a command line of their own; they are left to ctest.
whole_programs=(first second second-rain second-plain)
whole_filter='-FirstEditionRun.*:SecondEditionRun.*:SavedGameRun.*:RandomKeys.*:AttractLoop.*'
whole_pids=()

start_whole_programs() {
    local name
    for name in "${whole_programs[@]}"; do
        # In the folder where ctest runs them: some tests write files into the current folder.
        (cd build/release/tests &&
            "../bin/varnapor-tests-$name" --gtest_filter="$whole_filter" \
                >"../whole-$name.log" 2>&1) &
        whole_pids+=($!)
    done
}

check_whole_programs() {
    local i failed=0
    for i in "${!whole_programs[@]}"; do
        if ! wait "${whole_pids[$i]}"; then
            echo "varnapor-tests-${whole_programs[$i]} failed when run whole:"
            tail -n 40 "build/release/whole-${whole_programs[$i]}.log"
            failed=1
        fi
    done
    return "$failed"
}

echo "== formatting"
mapfile -t sources < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find src tests tools bench -name '*.cpp' -o -name '*.h')
clang-format --dry-run --Werror "${sources[@]}"

for preset in release sanitize; do
    echo "== $preset"
    cmake --preset "$preset" -DVARNAPOR_WERROR=ON >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    ASAN_OPTIONS=detect_leaks=0 ctest --preset "$preset" -j "$jobs"
    if [ "$preset" = release ]; then
        start_whole_programs # side by side with the sanitized build and its tests
    fi
done

echo "== each optimised test program as one process"
check_whole_programs
echo "all whole runs passed"
