#!/usr/bin/env bash
# ./run.sh [project.qen]: sets up a fresh Debian 12 machine, builds Kovra (Release, in build/)
# and starts it on the project; with no argument on a sample project made once from the
# shipped wizard under build/sample. Without a display, Kovra shows what it does by running its
# built-in verification suite on a virtual display and printing the results.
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
  echo "Meanwhile Kovra checks itself on a virtual display (its built-in verification suite, a few minutes):"
  suite=$(mktemp -d)
  trap 'rm -rf "$suite"' EXIT
  mkdir -p "$suite/runtime" && chmod 700 "$suite/runtime"
  # The suite's own settings and projects, never the person's.
  XDG_CONFIG_HOME="$suite/config" XDG_DATA_HOME="$suite/data" XDG_STATE_HOME="$suite/state" \
    XDG_RUNTIME_DIR="$suite/runtime" KOVRA_WM=1 \
    tools/xvfb-run-test.sh build/bin/kovra bvt --exit-with-result "--bvt-folder=$suite/projects" 2>/dev/null
  exit $?
fi
exec build/bin/kovra "$project"
