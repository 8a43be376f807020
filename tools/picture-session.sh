# Sourced by the picture scripts: starts the built program on a fresh sample project (or none) with a
# home of its own, waits for its main window and gives the means to capture it.
# Needs: build (the build folder); with bare=1 the program starts without a project. Sets: work
# (a scratch folder removed on exit), pid (the program's), frame (its main window's X id).
# Gives: named <title pattern> [least width] (the X id of a shown window whose title matches,
# waited for) and picture <window id> <file>.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" HOME="$work/home"
mkdir -p "$HOME"
named() {  # <title pattern> [least width]
  local id width
  for _ in $(seq 300); do
    for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
      width=$(xdotool getwindowgeometry "$id" 2>/dev/null | sed -n -E 's/.*Geometry: ([0-9]+)x.*/\1/p')
      (( ${width:-0} >= ${2:-0} )) && echo "$id" && return
    done
    sleep 0.1
  done
}
if [[ "${bare:-}" == 1 ]]; then
  "$build/bin/kovra" > "$work/log" 2>&1 & pid=$!
  # The splash screen bears the same title; the frame is the wide one.
  frame=$(named "^Kovra$" 800)
else
  "$build/bin/new-project" Sample "$work/sample" > /dev/null
  "$build/bin/kovra" "$work/sample/Sample/Sample.qen" > "$work/log" 2>&1 & pid=$!
  frame=$(named "Sample.qen - Kovra")
fi
sleep 3
xdotool windowactivate --sync "$frame"; sleep 1
picture() {  # a window with its frame as the window manager draws it, and what lies over it
  eval "$(xwininfo -id "$1" | sed -n -E 's/^ *Absolute upper-left X: *(-?[0-9]+)/x=\1/p; s/^ *Absolute upper-left Y: *(-?[0-9]+)/y=\1/p; s/^ *Width: *([0-9]+)/w=\1/p; s/^ *Height: *([0-9]+)/h=\1/p')"
  read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -E 's/.*= //; s/,//g')
  import -window root "$work/root.png"
  convert "$work/root.png" -crop "$((w + l + r))x$((h + t + b))+$((x - l))+$((y - t))" +repage "$2"
}
