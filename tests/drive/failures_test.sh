#!/usr/bin/env bash
# Plays short scripts whose last line must fail, and checks that the driver fails on that line and says why. A word
# that checks that something is absent, or takes no taps, must fail rather than pass on a name it cannot find.
# usage: failures_test.sh DRIVER
set -euo pipefail
driver=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export TZ=UTC

failures=0

# SCRIPT, its lines parted by "; ", and a pattern for what the driver must say of its last line.
fails_with() {
    local script=$1 pattern=$2 lines
    lines=$(awk -F'; ' '{print NF}' <<<"$script")
    if "$driver" - <<<"${script//; /$'\n'}" >/dev/null 2>err; then
        echo "passed, though it should fail: $script" >&2
        failures=$((failures + 1))
    elif [[ $(head -n 1 err) != "-:$lines: "$pattern ]]; then
        echo "failed otherwise than expected: $script" >&2
        echo "  expected: -:$lines: $pattern" >&2
        echo "  said:     $(head -n 1 err)" >&2
        failures=$((failures + 1))
    fi
}

# 'every' steps by whole frames of 1/60 s, to within 1%, and says how much game time had passed when a look failed,
# measured, so that a nested 'every' tells the same second as a single one.
fails_with "every 0.005 1 expect-part ui_menu" "'every' steps by whole frames of 1/60 s: 0.005 s is shorter than a frame"
for step in 0.0167 1/60 0.0333 0.033; do
    fails_with "every $step 0.1 expect-part ui_menu" "After 0.000 s of game time: No part 'ui_menu' is on screen"
done
fails_with "every 1 20 expect-no TitleScene" "After 7.000 s of game time: 'TitleScene' is on screen"
fails_with "every 1 20 every 1 1 expect-no TitleScene" "After 7.000 s of game time: After 1.000 s of game time: 'TitleScene' is on screen"
fails_with "every 0.1 1 wait 0.2" "'every' cannot look every 0.1 s: 'wait 0.2' ran for 0.200 s of game time"
fails_with "every 0.01 1 expect-part ui_menu" "*0.01 s is shorter than a frame"
fails_with "every 0.025 1 expect-part ui_menu" "*0.025 s is not a whole number of frames"
fails_with "every 0.0166667 100000000000 expect-part ui_menu" "'every' would look 6000000000001 times*"
fails_with "every 0 1 expect-part ui_menu" "'every' takes a step above 0*"
fails_with "every 0.5 20 expect-no TitleScene" "After [0-9]*.[05]00 s of game time: 'TitleScene' is on screen"

# In the garden of a new game, once its first lesson is over, the food button takes taps and the items button does not.
fails_with "start; follow; expect-disabled ui_foodpanel/button_food" "'ui_foodpanel/button_food' takes taps: button_food at *"
fails_with "start; follow; expect-disabled button_food" "'button_food' takes taps*"
fails_with "start; follow; expect-disabled ui_foodpanel/button_item ui_menu/checkbox_menu" "'ui_menu/checkbox_menu' takes taps: checkbox_menu at *"
fails_with "start; follow; expect-no ui_foodpanel/button_food" "'ui_foodpanel/button_food' is on screen"
fails_with "start; follow; expect-no ui_foodpanel/button_food/gauge_handle" "'ui_foodpanel/button_food/gauge_handle' is on screen"
# expect-disabled checks the widget that a part is, the widgets that it holds or the widget that holds it, and refuses a
# part that leads to none. With every feature, the change button and the food button take taps.
for name in ui_change_button ui_foodpanel ui_foodpanel/button_food/gauge_handle; do
    fails_with "start unlocked; until ui_m_button_08:on_1; expect-disabled $name" "'$name' takes taps: *"
done
fails_with "start unlocked; until ui_m_button_08:on_1; expect-disabled moon" "'moon' is no widget and lies in none*"
fails_with "start unlocked; until ui_m_button_08:on_1; expect-disabled nothing_here" "'nothing_here' is not on screen"
# expect-apart looks at every name after the first, not only the second.
fails_with "start; follow; expect-apart button_food checkbox_menu button_item button_food" "button_food at * overlaps button_food at *"
fails_with "start; follow; tap-part ui_foodpanel/button_nothing" "*in vain for the part ui_foodpanel/button_nothing"
# follow fails at once where the hand points at a widget that takes no taps, and when it gives up says what the hand
# last pointed at. Here the quests' lesson points at the quests button, which is then disabled, or the tutorial is
# never counted as over.
quest_lesson="start; follow; fill-log 0; wait 6; sweep; until MessageDialog; tap button_ok; until ui_s_button_04"
fails_with "$quest_lesson; set-flag 33 0; follow" "The finger points at ui_s_button_04, which takes no taps; its ring is at (594, 1037)"
fails_with "$quest_lesson; set-flag 10 0; follow" "The tutorial is not over after 180 s; the finger last pointed at ui_s_button_04 * s ago, its ring at (594, 1037)"

# A name that several parts have stands for all of them: quest 1's page is not the first of the pages named quest_p,
# and on a turned screen each half has its own box and log, the second half's box apart from the first half's log.
fails_with "start unlocked; stamp-quests 1; until PlantScene; tap ui_s_button_04; until-quest 1; expect-no quest_p/stamp" "'quest_p/stamp' is on screen"
fails_with "start unlocked; tap ui_m_button_08:on_1; wait 1; resize 1366x768; until PlantScene; expect-apart box log" "box at (905, * overlaps log at (782, *"
for name in /button_food ui_foodpanel/ ui_foodpanel//button_food; do
    fails_with "start; follow; expect-no $name" "'$name' names no part: write OUTER/INNER for the part INNER within OUTER"
    fails_with "start; follow; expect-disabled $name" "'$name' names no part*"
done

if ((failures > 0)); then
    echo "$failures scripts did not fail as they should" >&2
    exit 1
fi
