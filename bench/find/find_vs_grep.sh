#!/usr/bin/env bash
# Builds a tree of 2,000 files (50 MB) and times find in files beside `grep -rn` on it, for a
# plain word and for a regular expression.
#   bench/find/find_vs_grep.sh [build folder]   (default: build)
set -euo pipefail

build=${1:-build}
cli="$build/bin/find_in_files_cli"
[[ -x "$cli" ]] || cli=$(find "$build" -name find_in_files_cli -type f -perm -u+x | head -1)
[[ -x "$cli" ]] || { echo "build find_in_files_cli first (cmake --build $build --target find_in_files_cli)"; exit 1; }

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

python3 - "$tree" <<'PY'
import os, random, sys
root = sys.argv[1]
random.seed(3)
words = ["int", "return", "UIForm", "onopen", "value", "count", "Handler", "draw", "list", "field",
         "event", "button", "label", "{", "}", "=", ";", "(", ")", "0", "1", "if", "while", "for"]
files, size = 2000, 25 * 1024
for i in range(files):
    folder = os.path.join(root, "d%02d" % (i % 40), "s%d" % (i % 5))
    os.makedirs(folder, exist_ok=True)
    lines, total = [], 0
    while total < size:
        line = " ".join(random.choice(words) for _ in range(random.randint(3, 12)))
        if random.random() < 0.002:
            line += " needle%d" % random.randint(0, 99)
        lines.append(line)
        total += len(line) + 2
    with open(os.path.join(folder, "f%04d.qc" % i), "w", newline="\r\n") as f:
        f.write("\n".join(lines) + "\n")
PY

bytes=$(du -sb "$tree" | cut -f1)
printf "tree: %d files, %.1f MB\n" "$(find "$tree" -type f | wc -l)" "$(echo "$bytes / 1048576" | bc -l)"
cat "$tree"/*/*/* > /dev/null  # both read from the page cache

# The median of five wall times of a command.
seconds() {
    local start end times=()
    for _ in 1 2 3 4 5; do
        start=$(date +%s.%N)
        "$@" > /dev/null
        end=$(date +%s.%N)
        times+=("$(echo "$end - $start" | bc -l)")
    done
    printf "%s\n" "${times[@]}" | sort -g | sed -n 3p
}

# The two must find the same lines, or the times compare different work.
lines_found() { "$@" | sed -n 's/^\([0-9]*\) occurrence(s) have been found\.$/\1/p'; }

printf "\n%-28s %12s %12s %10s\n" "search" "find in files" "grep -rn" "ratio"
# Times the commands in the arrays ours and theirs.
run() {
    local label=$1 ours_count theirs_count ours_time theirs_time ratio
    ours_count=$(lines_found "${ours[@]}")
    theirs_count=$("${theirs[@]}" | wc -l)
    ours_time=$(seconds "${ours[@]}")
    theirs_time=$(seconds "${theirs[@]}")
    ratio=$(echo "$theirs_time / $ours_time" | bc -l)
    printf "%-28s %11.3fs %11.3fs %9.2fx  (throughput of find in files / grep)" "$label" "$ours_time" "$theirs_time" "$ratio"
    if [[ "$ours_count" != "$theirs_count" ]]; then
        printf "  results differ: %s / %s lines" "${ours_count:-?}" "$theirs_count"
    fi
    printf "\n"
}

"$cli" -c needle "*.qc" "$tree" > /dev/null  # warm up
ours=("$cli" -c needle '*.qc' "$tree")
theirs=(grep -rn --include='*.qc' needle "$tree")
run "plain word 'needle'"

# The files end their lines with CR LF: grep sees the CR before the line's end, find in files
# does not, so grep's expression lets one stand there.
ours=("$cli" -r -c 'needle[0-9]+ *$' '*.qc' "$tree")
theirs=(grep -rnE --include='*.qc' $'needle[0-9]+ *\r?$' "$tree")
run "regex 'needle[0-9]+ *\$'"

ours=("$cli" needle '*.qc' "$tree")
theirs=(grep -rni --include='*.qc' needle "$tree")
run "plain word, any case"
