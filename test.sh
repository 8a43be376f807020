#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Kovra, simgate, the compiler stand-in, the tools
# and the benchmarks, and runs every test. Under CI=true the engine's tests also run once
# more under AddressSanitizer and UndefinedBehaviorSanitizer; built with clang, that pass also
# runs each fuzz target of tests/fuzz for a few seconds.
set -euo pipefail
cd "$(dirname "$0")"
./tools/setup-debian.sh

jobs=$(nproc)
if [[ "${CI:-}" == "true" ]]; then
  asan_dir=build-asan compilers=()
  if command -v clang++ >/dev/null; then
    asan_dir=build-asan-clang
    compilers=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
  fi
  cmake -S . -B "$asan_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug "${compilers[@]}" \
        -DKOVRA_ENGINE_ONLY=ON -DKOVRA_SANITIZE=ON -DKOVRA_BENCH=OFF
  cmake --build "$asan_dir" -j "$jobs"
  # Unoptimised and instrumented, the regular-expression engine's recursion takes several
  # times the stack it takes in the program, more than the usual 8 MB for the longest values
  # the restriction rules accept.
  (cd "$asan_dir" && { ulimit -s 65536 || true; } && ASAN_OPTIONS=detect_leaks=1 \
     ctest --output-on-failure -j "$jobs" -L 'support|model|compiler|simgate|project|fuzz' -LE gui)
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$jobs"
cd build
ctest --output-on-failure -j "$jobs"
