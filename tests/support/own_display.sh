#!/bin/sh
# own_display.sh <test program> [arguments]
# Runs one test program on an X server of its own.  Tests that run in
# parallel on one shared display take window activation and keyboard focus
# from each other (a window shown by one test can become the active window
# while another test waits for its own), which fails focus and key tests at
# random on a busy machine.  Without Xvfb the program runs on whatever
# display it was given.
set -u
if ! command -v Xvfb >/dev/null 2>&1; then
  exec "$@"
fi
dir=$(mktemp -d "${TMPDIR:-/tmp}/ombra-display-XXXXXX") || exec "$@"
mkfifo "$dir/number"
# Xvfb picks a free display number itself and writes it when it is ready,
# so parallel tests never race for one.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/number" >"$dir/log" 2>&1 &
xvfb=$!
cleanup() {
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP
number=
read -r number <"$dir/number"
if [ -z "$number" ]; then
  echo "own_display.sh: Xvfb did not start:" >&2
  cat "$dir/log" >&2
  exit 1
fi
DISPLAY=":$number"
export DISPLAY
"$@"
