#!/usr/bin/env bash
# Prints, side by side, the time to a shown main window with the sample project and the time of
# a bare wx frame with one pane, and their ratio (the goal is at most 2).
#   bench/startup/run.sh [build folder]
set -euo pipefail
build=$(realpath "${1:-$(dirname "$0")/../../build}")
cmake --build "$build" --target bench_startup > /dev/null
json=$(mktemp)
trap 'rm -f "$json"' EXIT
runner=()
[[ -n "${DISPLAY:-}" ]] || runner=(xvfb-run -a -s "-screen 0 1280x1024x24")
"${runner[@]}" "$build/bin/bench_startup" --benchmark_format=json --benchmark_out="$json" > /dev/null 2>&1
python3 - "$json" <<'PY'
import json, sys
times = {b["name"].split("/")[0]: b["real_time"] for b in json.load(open(sys.argv[1]))["benchmarks"]}
kovra, bare = times["BM_MainFrameWithSampleProject"], times["BM_BareFrameWithOnePane"]
print(f"{'main window with the sample project':>38} | {'bare wx frame with one pane':>28} | ratio")
print(f"{kovra:>35.1f} ms | {bare:>25.1f} ms | {kovra / bare:.2f}x (goal: at most 2x)")
PY
