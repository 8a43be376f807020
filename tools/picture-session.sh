# Sourced by the picture scripts: starts the built program on a fresh sample project with a
# home of its own, waits for its main window and gives the means to capture it.
# Needs: build (the build folder). Sets: work (a scratch folder removed on exit), pid (the
# program's), frame (its main window's X id). Gives: picture <window id> <file>.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" HOME="$work/home"
mkdir -p "$HOME"
"$build/bin/new-project" Sample "$work/sample" > /dev/null
"$build/bin/kovra" "$work/sample/Sample/Sample.qen" > "$work/log" 2>&1 & pid=$!
frame=""
for _ in $(seq 300); do
  frame=$(xdotool search --name "Sample.qen - Kovra" 2>/dev/null | head -1) && [[ -n "$frame" ]] && break
  sleep 0.1
done
sleep 3
xdotool windowactivate --sync "$frame"; sleep 1
picture() {  # a window with its frame as the window manager draws it, and what lies over it
  eval "$(xwininfo -id "$1" | sed -n -E 's/^ *Absolute upper-left X: *(-?[0-9]+)/x=\1/p; s/^ *Absolute upper-left Y: *(-?[0-9]+)/y=\1/p; s/^ *Width: *([0-9]+)/w=\1/p; s/^ *Height: *([0-9]+)/h=\1/p')"
  read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -E 's/.*= //; s/,//g')
  import -window root "$work/root.png"
  convert "$work/root.png" -crop "$((w + l + r))x$((h + t + b))+$((x - l))+$((y - t))" +repage "$2"
}
