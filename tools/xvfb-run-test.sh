#!/usr/bin/env bash
# Runs one command under an X server of its own. The server picks a free display number itself
# (-displayfd), so that many tests can start at once without racing for the same number, as
# xvfb-run -a does. With KOVRA_WM=1 a small window manager runs too, for tests that need the
# focus and activation a person's desktop gives.
set -u
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkfifo "$tmp/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb=$!
display=""
read -r -t 30 display <"$tmp/display" || true
if [[ -z "$display" ]]; then
  echo "xvfb-run-test: the X server did not start" >&2
  cat "$tmp/xvfb.log" >&2
  kill "$xvfb" 2>/dev/null
  exit 1
fi
export DISPLAY=":$display"
wm=""
if [[ "${KOVRA_WM:-}" == "1" ]]; then
  # Asked for, the window manager must run: without one the command would pass or fail for
  # reasons a user never sees.
  if ! command -v openbox >/dev/null; then
    echo "xvfb-run-test: KOVRA_WM=1 needs openbox (tools/setup-debian.sh installs it)" >&2
    kill "$xvfb" 2>/dev/null
    exit 1
  fi
  # On a loaded machine the window manager can take seconds to start, and now and then it
  # cannot open a display that has only just come up: it is started again then.
  wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  for _ in 1 2 3; do
    openbox --sm-disable >"$tmp/wm.log" 2>&1 &
    wm=$!
    for _ in $(seq 300); do
      wm_up && break
      kill -0 "$wm" 2>/dev/null || break
      sleep 0.1
    done
    wm_up && break
    kill "$wm" 2>/dev/null
    wm=""
  done
  if [[ -z "$wm" ]]; then
    echo "xvfb-run-test: the window manager did not start" >&2
    cat "$tmp/wm.log" >&2
    kill "$xvfb" 2>/dev/null
    exit 1
  fi
fi
# A test can stop the window manager for a moment to see what a slow one does to it.
[[ -n "$wm" ]] && export KOVRA_WM_PID=$wm
"$@"
rc=$?
[[ -n "$wm" ]] && kill "$wm" 2>/dev/null
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
exit $rc
