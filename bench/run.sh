#!/usr/bin/env bash
# Builds every benchmark in Release, in a build folder of its own, runs them and prints one table:
# each figure with its goal and whether it holds. Where a figure has a peer measured in the same
# run (pugixml parsing the same text, a bare wx frame, grep on the same tree) the goal is a ratio
# to that peer, so that a busy machine slows both sides alike.
#   bench/run.sh [build folder]        (default: build-bench beside the sources)
# A new benchmark program in bench/ is run and listed by itself; its goal is one line in GOALS
# below. Needs an X server for the window benchmarks: without a display the script runs itself
# under one (tools/xvfb-run-test.sh, with a window manager).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build-bench}")
if [[ -z "${DISPLAY:-}" ]]; then
  KOVRA_WM=1 exec "$root/tools/xvfb-run-test.sh" "$0" "$build"
fi

echo "building the benchmarks in $build (Release) ..."
launcher=()
command -v ccache > /dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
mkdir -p "$build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" > "$build/bench-configure.log"
mapfile -t targets < <(cmake --build "$build" --target help | sed -n 's/^\(bench_[A-Za-z0-9_]*\|find_in_files_cli\|kovra_start\|bare_start\|new-project\): .*/\1/p')
cmake --build "$build" --target "${targets[@]}" > "$build/bench-build.log"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Google Benchmark programs: five repetitions each, the median kept. The start-up program is
# run by its own script below.
for program in "$build"/bin/bench_*; do
  name=$(basename "$program")
  [[ "$name" == bench_startup ]] && continue
  echo "running $name ..."
  "$program" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_format=json \
    --benchmark_out="$work/$name.json" > "$work/$name.log" 2>&1 || echo "  $name failed (see its figures as missing)"
done
echo "running find in files beside grep ..."
bash "$root/bench/find/find_vs_grep.sh" "$build" > "$work/find_vs_grep.txt" 2>&1 || true
echo "running the start-up benchmark ..."
bash "$root/bench/startup/run.sh" "$build" > "$work/startup.txt" 2>&1 || true

python3 - "$work" <<'PY'
import glob, json, os, re, sys

work = sys.argv[1]

# The goals. A row is (what is measured, program, benchmark name, time kind, goal, unit) for a
# time; (what, program, name, counter, goal, unit) for a figure a benchmark reports itself; and
# ("ratio", ...) for a figure against its peer. "cpu" is the measuring thread's processor time,
# "real" wall time (for work that waits on another process: the X server, a socket).
GOALS = [
    ("checkpoint, 50 forms x 40 controls", "bench_editing", "BM_CheckPoint", "cpu", 2, "ms"),
    ("undo, same project", "bench_editing", "BM_Undo", "cpu", 10, "ms"),
    ("modified test, same project", "bench_project", "BM_ModifiedTest", "cpu", 5, "ms"),
    ("save and reopen, same project", "bench_record", "BM_ProjectSaveAndReopen", "cpu", 30, "ms"),
    ("symbol refresh, 100 x 1,000-line files", "bench_project", "BM_RefreshSymbols100Files", "cpu", 30, "ms"),
    ("quick parse of a 10,000-line file", "bench_compiler", "BM_QuickParse10000Lines", "cpu", 10, "ms"),
    ("redraw of a 40-control form, zoom 1", "bench_draw", "BM_RedrawForm40Controls", "cpu", 100, "us"),
    ("redraw of a 40-control form, zoom 3", "bench_draw", "BM_RedrawAndZoom3", "cpu", 300, "us"),
    ("simgate: one HasDatabase round trip on loopback, the fake emulator's work included", "bench_simgate",
     "BM_HasDatabaseRoundTrip", "real", 0.5, "ms"),
    ("designer: drag step, 40 controls, zoom 3", "bench_designer", "BM_DragStep40ControlsZoom3", "real", 2, "ms"),
    ("inspector: select another control, 50 x 40", "bench_inspector", "BM_SelectAnotherControl", "real", 20, "ms"),
    ("editor: open and show 100,000 lines", "bench_editor", "BM_OpenLargeFile", "real", 300, "ms"),
    # What a key waits for: the edit, the folding down to the window's end and the paint. The
    # folding of the lines below the window that idle time does between keys is BM_Refold...,
    # listed without a goal.
    ("editor: a keystroke in 100,000 lines", "bench_editor", "BM_Type.*", "real", 5, "ms"),
    ("Find pane: 300,000 results found and shown", "bench_find_pane", "BM_FindPaneShowsResults", "real", 2000, "ms"),
    ("ratio", "XML read of a 5,000-object tree / pugixml parse alone",
     ("bench_model", "BM_ReadTree"), ("bench_model", "BM_PugixmlParseOnly"), "cpu", 2.5),
]

UNIT_SCALE = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}

def medians():
    """program -> {benchmark name: median entry} from the JSON of each program."""
    found = {}
    for path in sorted(glob.glob(os.path.join(work, "bench_*.json"))):
        program = os.path.basename(path)[:-5]
        try:
            entries = json.load(open(path)).get("benchmarks", [])
        except (ValueError, OSError):
            entries = []
        found[program] = {e["run_name"]: e for e in entries if e.get("aggregate_name") == "median"}
    return found

def goal_ms(limit, unit):
    """A goal written in its row's unit (microseconds unless "ms"), in milliseconds."""
    return limit if unit == "ms" else limit / 1000

def value_ms(entry, kind):
    if kind in ("cpu", "real"):
        return entry[kind + "_time"] * UNIT_SCALE[entry["time_unit"]]
    return entry[kind]  # a counter, already in its unit

def show(value, unit):
    if value is None:
        return "-"
    if unit == "us":
        return f"{value * 1000:.0f} us"
    if unit == "x":
        return f"{value:.2f}x"
    return f"{value:.2f} ms" if value < 10 else f"{value:.1f} ms"

rows = []  # (what, figure, goal, verdict)
bench = medians()
claimed = set()

def verdict(value, goal, at_least=False):
    # A time or a ratio of times at or below zero measured nothing: the bench is at fault.
    if value is None or value <= 0:
        return "missing"
    return "holds" if (value >= goal if at_least else value <= goal) else "misses"

for goal in GOALS:
    if goal[0] == "ratio":
        _, what, (p1, n1), (p2, n2), kind, limit = goal
        a, b = bench.get(p1, {}).get(n1), bench.get(p2, {}).get(n2)
        claimed.update({(p1, n1), (p2, n2)})
        ratio = value_ms(a, kind) / value_ms(b, kind) if a and b else None
        detail = f" ({show(value_ms(a, kind), 'ms')} / {show(value_ms(b, kind), 'ms')})" if a and b else ""
        rows.append((what, show(ratio, "x") + detail, f"<= {limit}x", verdict(ratio, limit)))
        continue
    what, program, pattern, kind, limit, unit = goal
    matches = [n for n in bench.get(program, {}) if re.fullmatch(pattern, n.split("/")[0])]
    if not matches:
        rows.append((what, "-", f"<= {show(goal_ms(limit, unit), unit)}", "missing"))
    for name in matches:
        claimed.add((program, name))
        value = value_ms(bench[program][name], kind)
        label = what if len(matches) == 1 else f"{what} ({name.split('/')[0]})"
        rows.append((label, show(value, unit), f"<= {show(goal_ms(limit, unit), unit)}", verdict(value, goal_ms(limit, unit))))

# Figures of the same run that have a peer outside Google Benchmark.
text = open(os.path.join(work, "find_vs_grep.txt")).read() if os.path.exists(os.path.join(work, "find_vs_grep.txt")) else ""
found_grep = False
for m in re.finditer(r"^(.*?)\s+([\d.]+)s\s+([\d.]+)s\s+([\d.]+)x.*?(results differ: .*)?$", text, re.M):
    found_grep = True
    # Times of searches that found different lines compare different work: no verdict.
    rows.append((f"find in files / grep -rn: {m.group(1).strip()}", f"{float(m.group(4)):.2f}x of grep's speed"
                 f" ({m.group(2)}s / {m.group(3)}s)" + (f", {m.group(5)}" if m.group(5) else ""), ">= 0.5x",
                 "missing" if m.group(5) else verdict(float(m.group(4)), 0.5, at_least=True)))
if not found_grep:
    rows.append(("find in files / grep -rn", "-", ">= 0.5x", "missing"))
text = open(os.path.join(work, "startup.txt")).read() if os.path.exists(os.path.join(work, "startup.txt")) else ""
m = re.search(r"^\s*\|\s*([\d.]+) ms \|\s*([\d.]+) ms \|\s*([\d.]+)x", text, re.M)
rows.append(("start to main window / bare wx frame",
             f"{float(m.group(3)):.2f}x ({m.group(1)} / {m.group(2)} ms)" if m else "-", "<= 1.5x",
             verdict(float(m.group(3)) if m else None, 1.5)))

# Every other benchmark of the run, without a goal.
for program, entries in bench.items():
    for name, entry in entries.items():
        if (program, name) in claimed:
            continue
        kind = "real" if "real_time" in name else "cpu"
        rows.append((f"{program}: {name}", show(value_ms(entry, kind), "ms"), "-", "-"))
for program in sorted({os.path.basename(p)[:-4] for p in glob.glob(os.path.join(work, "bench_*.log"))} - set(bench)):
    rows.append((f"{program}", "-", "-", "missing"))

width = max(len(r[0]) for r in rows)
fig = max(len(r[1]) for r in rows)
aim = max(len(r[2]) for r in rows)
print()
print("Medians of 5 repetitions; processor time of the measuring thread, wall time where the work waits on")
print("another process (the X server, the emulator link, start-up, grep).")
print()
print(f"{'measure':<{width}} | {'figure':<{fig}} | {'goal':<{aim}} | verdict")
print(f"{'-' * width}-|-{'-' * fig}-|-{'-' * aim}-|--------")
for what, figure, goal, result in rows:
    print(f"{what:<{width}} | {figure:<{fig}} | {goal:<{aim}} | {result}")
print()
print(f"{sum(r[3] == 'holds' for r in rows)} hold, {sum(r[3] == 'misses' for r in rows)} miss, "
      f"{sum(r[3] == 'missing' for r in rows)} missing")
PY
