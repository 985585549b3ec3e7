#!/usr/bin/env bash
# Takes every picture of the user guide (docs/guide/images/*.png) from the real program
# on the sample competition, on a 1024x768 virtual display, driving it from the keyboard
# as a secretary would. Re-running it regenerates every picture; rebuild afterwards
# (the guide is rendered at build time).
#   bash scripts/guide-screenshots.sh [BUILD_DIR]     (default build/main)
# Each picture is one line of the table at the end: its name, the keys that open the
# window from the main window, and whether to take the whole screen or the window.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build/main}
program="$build/app/Quenchel"
[[ -x "$program" ]] || { echo "guide-screenshots: build the program first ($program)" >&2; exit 1; }
for tool in xvfb-run openbox xdotool import; do
  command -v "$tool" >/dev/null || { echo "guide-screenshots: needs $tool (scripts/install-deps.sh)" >&2; exit 1; }
done

if [[ -z "${GUIDE_SHOTS_INSIDE:-}" ]]; then
  # Again, inside a virtual display of its own.
  exec env GUIDE_SHOTS_INSIDE=1 xvfb-run -a -s "-screen 0 1024x768x24" bash "${BASH_SOURCE[0]}" "$build"
fi

images="$root/docs/guide/images"
mkdir -p "$images"
# A fixed folder, so that the window caption (which shows the file's path) is the same
# in every run and unchanged windows give unchanged pictures.
work="${TMPDIR:-/tmp}/quenchel-guide-shots"
rm -rf "$work"
mkdir -p "$work"
sample="$work/spring-show.FCR"
cp "$root/examples/spring-show.FCR" "$sample"

openbox >/dev/null 2>&1 &
wm=$!
program_pid=""
cleanup() {
  [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null || true
  kill "$wm" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
sleep 1

QT_QPA_PLATFORM=xcb "$program" "$sample" 2>"$work/program.err" &
program_pid=$!
main_window=""
for _ in $(seq 1 40); do
  main_window=$(xdotool search --onlyvisible --name "spring-show.FCR" 2>/dev/null | head -n 1 || true)
  [[ -n "$main_window" ]] && break
  sleep 0.5
done
[[ -n "$main_window" ]] || { echo "guide-screenshots: the program did not open the sample" >&2; exit 1; }
sleep 4  # the welcome screen closes by itself

active() { xdotool getactivewindow 2>/dev/null || true; }

# Presses Escape until the main window is active again (a window may need two: a
# question on the way out answers No).
back_to_main() {
  local tries
  for tries in 1 2 3 4; do
    [[ "$(active)" == "$main_window" ]] && return 0
    xdotool key Escape
    sleep 0.7
  done
  echo "guide-screenshots: could not get back to the main window" >&2
  return 1
}

# shot NAME SCOPE KEYS...: presses the keys (each a xdotool key name, or "wait"), then
# takes the screen (SCOPE screen) or the active window (SCOPE window) as NAME.png.
shot() {
  local name=$1 scope=$2 key
  shift 2
  for key in "$@"; do
    # Menus take a moment to open; the keys after them go to the menu.
    if [[ $key == wait ]]; then sleep 1; else xdotool key "$key"; sleep 0.8; fi
  done
  sleep 1.5
  if [[ $scope == screen ]]; then
    import -window root "$images/$name.png"
  else
    local window
    window=$(active)
    if [[ -z "$window" || "$window" == "$main_window" ]]; then
      echo "guide-screenshots: $name: the keys '$*' opened no window (active: '$(xdotool getactivewindow getwindowname 2>/dev/null)')" >&2
      import -window root "$work/failed.png" && cp "$work/failed.png" "${TMPDIR:-/tmp}/guide-screenshots-failed.png"
      exit 1
    fi
    import -window "$window" "$images/$name.png"
  fi
  echo "  $name.png"
}

# Menus are opened from File with the arrow keys: "&Active Class" and "&About" share
# Alt+A, "Set &Up" and "&Utilities" share Alt+U.
file_menu=(alt+f)
active_class_menu=(alt+f Right)
reports_menu=(alt+f Right Right)
setup_menu=(alt+f Right Right Right)
utilities_menu=(alt+f Right Right Right Right)
about_menu=(alt+f Right Right Right Right Right)

echo "guide-screenshots: writing $images"
shot main-window screen
shot about-box window "${about_menu[@]}" Down Return;              back_to_main
shot class-list window "${setup_menu[@]}" l
shot class-edit window Down Return;                                    back_to_main
shot competitor-list window "${setup_menu[@]}" c
shot competitor-edit window Down Return;                               back_to_main
shot team-list window "${setup_menu[@]}" t;                        back_to_main
shot defaults window "${setup_menu[@]}" d;                         back_to_main
shot fonts window "${file_menu[@]}" Down Down Down Down Down Down Return; back_to_main
shot change-class window "${active_class_menu[@]}" Return;         back_to_main
shot score-grid window "${active_class_menu[@]}" Down Return
shot score-entry window alt+b;                                     back_to_main
shot schedule-search window "${utilities_menu[@]}" Return;         back_to_main
shot active-report window "${reports_menu[@]}" Down Return;        back_to_main
shot schedule window "${active_class_menu[@]}" Down Down Return;   back_to_main
shot judges-sheet window "${active_class_menu[@]}" Down Down Down Down Return; back_to_main
shot swap-score-fields window "${utilities_menu[@]}" Down Return;  back_to_main
# Clear Data first warns about unsaved work: save the copy, and take it before the first
# look at the labels adds the default label sheet.
shot clear-data window ctrl+s wait wait "${utilities_menu[@]}" Down Down Return; back_to_main
shot label-list window "${active_class_menu[@]}" Down Down Down Return
shot label-sheet window alt+v
shot label-output window ctrl+Tab ctrl+Tab;                        back_to_main
shot setup-wizard window "${setup_menu[@]}" Return alt+n;          back_to_main
shot batch-print window "${reports_menu[@]}" Down Down Down Return
shot batch-edit window alt+e;                                      back_to_main
shot report-list window "${reports_menu[@]}" Return
shot report-edit window alt+e
shot report-fields window alt+2 alt+c Down;                        back_to_main
# Last: the name prompt has no cancel, so closing it marks the competition unsaved.
shot competition-name window "${setup_menu[@]}" n;                 back_to_main

kill "$program_pid" 2>/dev/null || true
wait "$program_pid" 2>/dev/null || true
program_pid=""
echo "guide-screenshots: done"
