#!/usr/bin/env bash
# Starts the real game, enters it with real mouse clicks, and then starts it without a game-data file.
# Run it under xvfb-run on a screen 1000 pixels high, with the game's path and that of its assets.
set -euo pipefail
source "$(dirname "$0")/desktop.sh"
assets=$2
data=$folder/data

# A copy of the program looks for its assets beside its own folder, where they can be taken away.
mkdir "$folder/bin"
cp "$1" "$folder/bin/funglings"
cp -rs "$assets" "$folder/assets"

# Without an info notice, nothing opens over the title.
echo '{"infoUrl": "https://funglings.invalid/nothing/"}' >"$folder/settings.json"
"$folder/bin/funglings" --data "$data" --settings "$folder/settings.json" >>"$log" 2>&1 &
game=$!
window=$(xdotool search --sync --onlyvisible --name '^Funglings$')
xprop -id "$window" -notype 32c _NET_WM_ICON | grep -q '= 256, 256' || fail "the window has no icon"

# Clicks the point until the game has logged the event.
click_until() {
    for _ in $(seq 240); do
        grep -qs "$3" "$data/analytics.jsonl" && return
        click "$1" "$2"
        sleep 0.5
    done
    fail "no event '$3'"
}

click_until 253 300 f1_term
click_until 253 594 f1_agree
click_until 253 300 f1_start
kill -TERM $game
wait $game || fail "exit status $?"

saves=$(cksum "$data"/vlt*)
# One file of each reader.
for file in "$folder"/assets/gd/{il,wd/wp0000,gp,st,ms,sc,tr,rp,el}.bin; do
    mv "$file" "$folder/aside"
    expect_refusal "${file##*/}" timeout 20 "$folder/bin/funglings" --data "$data"
    mv "$folder/aside" "$file"
done
[[ $(cksum "$data"/vlt*) == "$saves" ]] || fail "a start that failed changed the saves"
