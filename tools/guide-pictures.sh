#!/usr/bin/env bash
# Takes the README's and the user guide's pictures of the main window anew, from the real program
# on a sample project, captured from the X server: docs/kovra-at-work.png (the main form selected,
# its source open), docs/tab-groups.png (two editor tab groups side by side, a tab's menu open) and
# docs/feedback/after-input-box*.png (the Enter Form Name box, its refusal of "9lives" and of the
# name of a form that is there already) and docs/feedback/after-inspector-error.png (an emptied X
# refused in the inspector).
# Run from the source folder after a build:  KOVRA_WM=1 tools/xvfb-run-test.sh tools/guide-pictures.sh
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" HOME="$work/home"
mkdir -p "$HOME"
build/bin/new-project Sample "$work/sample" > /dev/null
build/bin/kovra "$work/sample/Sample/Sample.qen" > "$work/log" 2>&1 & pid=$!
frame=""
for _ in $(seq 300); do
  frame=$(xdotool search --name "Sample.qen - Kovra" 2>/dev/null | head -1) && [[ -n "$frame" ]] && break
  sleep 0.1
done
sleep 3
xdotool windowactivate --sync "$frame"; sleep 1
# Points are in the frame's client area at its first-run size.
click() { xdotool mousemove --window "$frame" "$1" "$2" sleep 0.2 click "${3:-1}"; sleep 0.8; }
double() { xdotool mousemove --window "$frame" "$1" "$2" sleep 0.2 click --repeat 2 --delay 80 1; sleep 1.5; }
rest() { xdotool mousemove --window "$frame" 600 430; sleep 0.5; }
picture() {  # a window with its frame as the window manager draws it, and what lies over it
  eval "$(xwininfo -id "$1" | sed -n -E 's/^ *Absolute upper-left X: *(-?[0-9]+)/x=\1/p; s/^ *Absolute upper-left Y: *(-?[0-9]+)/y=\1/p; s/^ *Width: *([0-9]+)/w=\1/p; s/^ *Height: *([0-9]+)/h=\1/p')"
  read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -E 's/.*= //; s/,//g')
  import -window root "$work/root.png"
  convert "$work/root.png" -crop "$((w + l + r))x$((h + t + b))+$((x - l))+$((y - t))" +repage "$2"
}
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
click 146 231; click 1119 395; xdotool key ctrl+a BackSpace Return; sleep 1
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
