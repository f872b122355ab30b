#!/usr/bin/env bash
# Builds the game, writes the sample data set if it is not there yet, and starts one of the four
# programs in a window:  ./play.sh [first|second-snow|second-rain|second-plain] [options]
set -euo pipefail
cd "$(dirname "$0")"
source scripts/dependencies.sh
need_packages "${BUILD_PACKAGES[@]}"

program=first
case "${1:-}" in
first | second-snow | second-rain | second-plain) program=$1; shift ;;
esac

# Only what this start needs: the program, and the writer of the sample data where the tree has it.
targets=("varnapor-$program")
[ -f tools/sample_data/CMakeLists.txt ] && targets+=(varnapor-sample-data)
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target "${targets[@]}" >/dev/null

# The data lives outside build/ because saved games and the configuration lie beside it.
mkdir -p data
if [ -x build/release/bin/varnapor-sample-data ]; then
    [ -e data/.complete ] || { build/release/bin/varnapor-sample-data data && touch data/.complete; }
fi

cd data
exec "../build/release/bin/varnapor-$program" --windowed "$@"
