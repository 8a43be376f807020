#!/usr/bin/env bash
# Takes docs/customize.png anew: the real program at its first-run size without a project, a
# toolbar of the user's own made and "Options..." put onto it from Tools > Customize..., whose
# Commands page then shows the File commands; captured from the X server. Run from the source
# folder after a build:  KOVRA_WM=1 tools/xvfb-run-test.sh tools/customize-picture.sh
set -eu
build=build bare=1
source "$(dirname "$0")/picture-session.sh"
# Points are in the Customize dialog's client area.
click() { xdotool mousemove --window "$dialog" "$1" "$2" sleep 0.2 click 1; sleep 0.8; }
commands_tab=(66 27) toolbars_tab=(162 27) file_row=(33 88) tools_row=(38 180) first_command=(150 88)

xdotool key alt+t; sleep 0.5; xdotool key c; sleep 1.5
dialog=$(named "^Customize$")

# A new toolbar named "Build Bar" on the Toolbars page.
click "${toolbars_tab[@]}"; xdotool key alt+n; sleep 1.5
xdotool key ctrl+a; xdotool type --delay 40 "Build Bar"; xdotool key Return; sleep 1.5

# "Options...", the Tools menu's first command, onto it; then the File commands in view.
click "${commands_tab[@]}"; click "${tools_row[@]}"; click "${first_command[@]}"
xdotool key alt+a; sleep 1.5
click "${file_row[@]}"
picture "$frame" docs/customize.png
xdotool key Escape; sleep 1
kill -TERM "$pid"; wait "$pid" || true
