#!/usr/bin/env bash
# Takes docs/autohide.png anew: the real program on a sample project, its Output bar auto-hidden
# and slid out by the Build key, captured from the X server. Run from the source folder after a
# build:  KOVRA_WM=1 tools/xvfb-run-test.sh tools/autohide-picture.sh
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" HOME="$work/home"
mkdir -p "$HOME"
build/bin/new-project Sample "$work/sample" > /dev/null
project="$work/sample/Sample/Sample.qen"
wait_window() { for _ in $(seq 300); do xdotool search --name "Kovra" > /dev/null 2>&1 && return 0; sleep 0.1; done; return 1; }

# A first run writes the layout; the bottom group is then auto-hidden at the bottom side.
build/bin/kovra "$project" & pid=$!
wait_window; sleep 3
kill -TERM "$pid"; wait "$pid" || true
sed -i -E 's#^(Bars=.*)/- - - -$#\1/- - - B#' "$XDG_CONFIG_HOME"/kovra/*

build/bin/kovra "$project" & pid=$!
wait_window; sleep 3
xdotool windowactivate --sync "$(xdotool search --name "Kovra" | head -1)"; sleep 1
xdotool key F7; sleep 2
import -window root "$work/root.png"
kill -TERM "$pid"; wait "$pid" || true
# The frame alone, without the screen's empty rest.
convert "$work/root.png" -bordercolor black -border 1 -trim +repage docs/autohide.png
