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

# 'every' steps by whole frames of 1/60 s, and says how much game time had passed when a look failed.
fails_with "every 0.005 1 expect-part ui_menu" "'every' steps by whole frames of 0.0167 s: 0.005 s is shorter than a frame"
fails_with "every 0.01 1 expect-part ui_menu" "*0.01 s is shorter than a frame"
fails_with "every 0.025 1 expect-part ui_menu" "*0.025 s is not a whole number of frames"
fails_with "every 0.0166667 100000000000 expect-part ui_menu" "'every' would look 6000000000001 times*"
fails_with "every 0 1 expect-part ui_menu" "'every' takes a step above 0*"
fails_with "every 0.5 20 expect-no TitleScene" "After [0-9]*.[05]00 s of game time: 'TitleScene' is on screen"

# In the garden of a new game, once its first lesson is over, the food button takes taps and the items button does not.
fails_with "start; follow; expect-disabled ui_foodpanel/button_food" "'ui_foodpanel/button_food' is not on screen, or takes taps"
fails_with "start; follow; expect-disabled button_food" "'button_food' is not on screen, or takes taps"
fails_with "start; follow; expect-disabled ui_foodpanel/button_item ui_menu/checkbox_menu" "'ui_menu/checkbox_menu' *takes taps"
fails_with "start; follow; expect-no ui_foodpanel/button_food" "'ui_foodpanel/button_food' is on screen"
fails_with "start; follow; expect-no ui_foodpanel/button_food/gauge_handle" "'ui_foodpanel/button_food/gauge_handle' is on screen"
# expect-apart looks at every name after the first, not only the second.
fails_with "start; follow; expect-apart button_food checkbox_menu button_item button_food" "button_food at * overlaps button_food at *"
fails_with "start; follow; tap-part ui_foodpanel/button_nothing" "*in vain for the part ui_foodpanel/button_nothing"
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
