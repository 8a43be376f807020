#!/usr/bin/env bash
# Prints, side by side, the time from launch to a shown main window with the sample project and
# the time from launch to a shown bare wx frame with one pane, and their ratio (the goal is at
# most 1.5). Shown means mapped by the X server and painted (start_probe.h), for both programs on
# the same X server and window manager. Each program is started afresh, in turns, several times
# (the median is shown), with a profile of its own that the first, unmeasured start fills as a
# person's would be. A second line shows the frame alone, made again and again in one warm process.
#   bench/startup/run.sh [build folder]
set -euo pipefail
if [[ -z "${DISPLAY:-}" ]]; then
  KOVRA_WM=1 exec "$(dirname "$0")/../../tools/xvfb-run-test.sh" "$0" "$@"
fi
build=$(realpath "${1:-$(dirname "$0")/../../build}")
cmake --build "$build" --target bench_startup kovra_start bare_start new-project > /dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bin/new-project" Sample "$work" > /dev/null
mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime"

python3 - "$build/bin" "$work/Sample/Sample.qen" <<'PY'
import os, statistics, subprocess, sys, time
bin_dir, project = sys.argv[1:3]
programs = {"kovra": [f"{bin_dir}/kovra_start", project], "bare": [f"{bin_dir}/bare_start"]}
def start(args):
  env = dict(os.environ, KOVRA_BENCH_T0=str(time.monotonic_ns()))
  out = subprocess.run(args, env=env, capture_output=True, text=True, timeout=60).stdout.split()
  return float(out[-1])
for args in programs.values():
  start(args)  # fills the profile and the disk cache
times = {name: [] for name in programs}
# One start can take a tenth longer or shorter than the next on a busy machine: 21 starts each
# keep the medians, and so the ratio, from swinging with them.
for _ in range(21):
  for name, args in programs.items():
      times[name].append(start(args))
kovra, bare = statistics.median(times["kovra"]), statistics.median(times["bare"])
print(f"{'from launch':>12} | {'main window with the sample project':>35} | {'bare wx frame with one pane':>27} | ratio")
print(f"{'':>12} | {kovra:>32.1f} ms | {bare:>24.1f} ms | {kovra / bare:.2f}x (goal: at most 1.5x)")
PY
json="$work/warm.json"
"$build/bin/bench_startup" --benchmark_format=json --benchmark_out="$json" > /dev/null 2>&1
python3 - "$json" <<'PY'
import json, sys
times = {b["name"].split("/")[0]: b["real_time"] for b in json.load(open(sys.argv[1]))["benchmarks"]}
kovra, bare = times["BM_MainFrameWithSampleProject"], times["BM_BareFrameWithOnePane"]
print(f"{'frame alone':>12} | {kovra:>32.1f} ms | {bare:>24.1f} ms | {kovra / bare:.2f}x (warm, in one process)")
PY

