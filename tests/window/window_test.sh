#!/usr/bin/env bash
# Plays a real window with real X input. Run it under xvfb-run on a screen 1000 pixels high, with the probe's path.
set -euo pipefail
probe=$1
source "$(dirname "$0")/desktop.sh"

# Waits for the probe to print a line, later than the one last waited for.
seen=0
expect() {
    local found
    for _ in $(seq 600); do
        if found=$(tail -n +$((seen + 1)) "$log" | grep -nxm1 -e "$1"); then
            seen=$((seen + ${found%%:*}))
            return
        fi
        sleep 0.05
    done
    fail "no line '$1'"
}

expect_refusal "no display" env -u DISPLAY XDG_RUNTIME_DIR="$folder" "$probe"
# With no session at all, the one line is still all that is said.
expect_refusal "no display" env -u DISPLAY -u XDG_RUNTIME_DIR "$probe"

"$probe" --safe-area 40,0,20,0 https://example.test/first >>"$log" 2>&1 &
game=$!
expect "link https://example.test/first"
expect "running 507x900"
window=$(xdotool search --sync --onlyvisible --name '^Funglings$')
xdotool windowfocus --sync "$window"

click 200 300
expect "tap 0 at 200,600"
xdotool key Escape
expect "back key"
xdotool keydown ctrl click 4 click 4 keyup ctrl
expect "touch 1 slid [1-9][0-9]*"

click 20 880
expect "editing"
sleep 0.5
xdotool type Mossy
xdotool key BackSpace Return
expect "typed Moss"

# Landscape is not allowed yet, so a wide window shows a portrait screen between bars.
xdotool windowmove "$window" 0 0 windowsize "$window" 1000 568
expect "size 320x568 safe 40,0,20,0"
click 500 68
expect "tap 0 at 160,500"

expect_refusal "already running" "$probe" --data "$folder/funglings"
"$probe" https://example.test/second 2>/dev/null
expect "link https://example.test/second"

xdotool windowunmap "$window"
expect "background"
xdotool windowmap "$window"
expect "foreground"
kill -TERM $game
expect "background"
wait $game || fail "exit status $?"
