#!/usr/bin/env bash
# Takes the README's and the user guide's pictures of the main window anew, from the real program
# on a sample project, captured from the X server: docs/kovra-at-work.png (the main form selected,
# its source open), docs/tab-groups.png (two editor tab groups side by side, a tab's menu open) and
# docs/feedback/after-input-box*.png (the Enter Form Name box, its refusal of "9lives" and of the
# name of a form that is there already) and docs/feedback/after-inspector-error.png (an emptied X
# refused in the inspector).
# Run from the source folder after a build:  KOVRA_WM=1 tools/xvfb-run-test.sh tools/guide-pictures.sh
set -eu
build=build
source "$(dirname "$0")/picture-session.sh"
# Points are in the frame's client area at its first-run size.
click() { xdotool mousemove --window "$frame" "$1" "$2" sleep 0.2 click "${3:-1}"; sleep 0.8; }
double() { xdotool mousemove --window "$frame" "$1" "$2" sleep 0.2 click --repeat 2 --delay 80 1; sleep 1.5; }
rest() { xdotool mousemove --window "$frame" 600 430; sleep 0.5; }
project_tab=(39 111) source_tab=(106 111)

# The Enter Form Name box from the Forms folder's menu, then its refusals of a name that starts
# with a digit and of a name already taken.
click 89 185; click 89 185 3; xdotool key Down Return; sleep 1.5
picture "$frame" docs/feedback/after-input-box.png
xdotool type --delay 40 9lives; xdotool key Return; sleep 1
picture "$frame" docs/feedback/after-input-box-error.png
xdotool type --delay 40 mainForm; xdotool key Return; sleep 1
picture "$frame" docs/feedback/after-input-box-taken.png
xdotool key Escape; sleep 0.3; xdotool key Escape; sleep 1

# The welcome label's X emptied in the inspector and Return.
click 146 231; click 1119 467; xdotool key ctrl+a BackSpace Return; sleep 1
picture "$frame" docs/feedback/after-inspector-error.png
xdotool key Escape; sleep 0.3; xdotool key Escape; sleep 1

# The main form selected in the Project tree, its source open from the Source tree.
click "${source_tab[@]}"; double 127 323
click "${project_tab[@]}"; click 146 231; click 117 208; rest
picture "$frame" docs/kovra-at-work.png

# The application's source beside it, in a new vertical tab group, and the new group's tab menu.
click "${source_tab[@]}"; double 117 231
click 419 110 3; xdotool key v; sleep 1.5
click 637 110 3; sleep 0.5
picture "$frame" docs/tab-groups.png
xdotool key Escape
kill -TERM "$pid"; wait "$pid" || true
