#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Kovra, simgate, the compiler stand-in, the tools
# and the benchmarks, and runs every test. Under CI=true the engine's tests also run once
# more under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
./tools/setup-debian.sh

jobs=$(nproc)
if [[ "${CI:-}" == "true" ]]; then
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DKOVRA_ENGINE_ONLY=ON -DKOVRA_SANITIZE=ON -DKOVRA_BENCH=OFF
  cmake --build build-asan -j "$jobs"
  (cd build-asan && ASAN_OPTIONS=detect_leaks=1 \
     ctest --output-on-failure -j "$jobs" -L 'support|model|compiler|simgate|project' -LE gui)
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$jobs"
cd build
ctest --output-on-failure -j "$jobs"
