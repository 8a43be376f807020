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

seconds() {
    local start end
    start=$(date +%s.%N)
    "$@" > /dev/null
    end=$(date +%s.%N)
    echo "$end - $start" | bc -l
}

printf "\n%-28s %12s %12s %10s\n" "search" "find in files" "grep -rn" "ratio"
run() {
    local label=$1 ours=$2 theirs=$3 ratio
    ratio=$(echo "$theirs / $ours" | bc -l)
    printf "%-28s %11.3fs %11.3fs %9.2fx  (throughput of find in files / grep)\n" "$label" "$ours" "$theirs" "$ratio"
}

"$cli" -c needle "*.qc" "$tree" > /dev/null  # warm up
ours=$(seconds "$cli" -c needle '*.qc' "$tree")
theirs=$(seconds grep -rn --include='*.qc' needle "$tree")
run "plain word 'needle'" "$ours" "$theirs"

ours=$(seconds "$cli" -r -c 'needle[0-9]+ *$' '*.qc' "$tree")
theirs=$(seconds grep -rnE --include='*.qc' 'needle[0-9]+ *$' "$tree")
run "regex 'needle[0-9]+ *\$'" "$ours" "$theirs"

ours=$(seconds "$cli" needle '*.qc' "$tree")
theirs=$(seconds grep -rni --include='*.qc' needle "$tree")
run "plain word, any case" "$ours" "$theirs"

# Same results as grep (grep keeps the carriage returns that find in files drops).
ours_count=$("$cli" -c needle '*.qc' "$tree" | tail -1)
grep_count=$(grep -rn --include='*.qc' needle "$tree" | wc -l)
echo
echo "find in files: $ours_count   grep: $grep_count lines"
