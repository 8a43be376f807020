#!/usr/bin/env bash
# ./run.sh [project.qen]: sets up a fresh Debian 12 machine, builds Kovra (Release, in build/)
# and starts it on the project; with no argument on a sample project made once from the
# shipped wizard under build/sample.
set -euo pipefail
cd "$(dirname "$0")"
./tools/setup-debian.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build -j "$(nproc)" --target kovra new-project

if [[ $# -gt 0 ]]; then
  project=$(realpath "$1")
else
  project="$PWD/build/sample/Sample/Sample.qen"
  [[ -f "$project" ]] || build/bin/new-project Sample build/sample > /dev/null
fi

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display to show Kovra on; start it under a virtual X server with: xvfb-run -a $PWD/build/bin/kovra \"$project\""
  exit 0
fi
exec build/bin/kovra "$project"
