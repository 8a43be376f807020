#!/usr/bin/env bash
# Takes the Find In Files dialog and the default layout of a program build as real X pictures:
#   KOVRA_WM=1 tools/xvfb-run-test.sh tools/feedback-pictures.sh <build folder> <picture prefix> \
#       [<left sash x> <bottom sash y>]
# (the sashes' places in the frame's client area at the default layout: 248 and 578 here, 204 and
# 602 in builds whose left group was 200 pixels wide and the bottom one 150 high)
# writes <prefix>-find-dialog.png (the dialog after Ctrl+I), <prefix>-docks-dragged.png (the frame
# after its left and bottom docks were dragged larger) and <prefix>-default-layout.png (the same
# frame after Alt+D chose Default Layout). docs/feedback holds such pictures of an older build ("before")
# and of this one ("after").
set -eu
build=$1
prefix=$2
left_sash=${3:-248}
bottom_sash=${4:-578}
source "$(dirname "$0")/picture-session.sh"
drag() {  # from x y by dx dy, in the frame's client coordinates
  xdotool mousemove --window "$frame" "$1" "$2" sleep 0.3 mousedown 1 sleep 0.2
  for step in 1 2 3 4; do xdotool mousemove --window "$frame" $(($1 + $3 * step / 4)) $(($2 + $4 * step / 4)) sleep 0.1; done
  xdotool mouseup 1; sleep 0.5
}

# The default layout: the left dock dragged 120 pixels wider, the bottom dock 100 higher, Alt+D.
drag "$left_sash" 300 120 0
drag 600 "$bottom_sash" 0 -100
picture "$frame" "$prefix-docks-dragged.png"
xdotool key alt+d; sleep 2
picture "$frame" "$prefix-default-layout.png"

# The Find In Files dialog.
xdotool key ctrl+i; sleep 2
dialog=$(xdotool search --name "Find In Files" | tail -1)
xdotool windowactivate --sync "$dialog"; sleep 1
picture "$dialog" "$prefix-find-dialog.png"
# An end signal waits for the main loop, so the dialog goes first.
xdotool key Escape; sleep 1
kill -TERM "$pid"; wait "$pid" || true
