#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while it saves, again and again on the same saves, and checks that
# every launch after a kill finds the last save or the one before it.
# usage: kills_test.sh DRIVER KILLS
set -euo pipefail
driver=$1
kills=$2

readonly Magic=VLTS
readonly HeaderBytes=64
readonly DigestOffset=24
readonly DigestBytes=20
readonly BodyLengthOffset=44
readonly PollSeconds=0.005
# A minute of polls for the first save of a launch.
readonly MostPolls=12000
# A kill lands up to this many milliseconds after the first save of a launch.
readonly MostDelayMilliseconds=60

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data
export TZ=UTC

fail() {
    echo "kill $kill: $*" >&2
    cat "$work/err" >&2
    exit 1
}

# True when a save file holds a whole image: its header names it, and its body is all there and matches its digest.
is_whole() {
    local file=$1 size length digest
    size=$(stat -c %s "$file")
    ((size >= HeaderBytes)) && [[ $(head -c ${#Magic} "$file") == "$Magic" ]] || return 1
    length=$(od -An -tu4 -j "$BodyLengthOffset" -N 4 "$file" | tr -d ' ')
    ((size >= HeaderBytes + length)) || return 1
    digest=$(od -An -tx1 -j "$DigestOffset" -N "$DigestBytes" "$file" | tr -d ' \n')
    [[ $(tail -c +$((HeaderBytes + 1)) "$file" | head -c "$length" | sha1sum) == "$digest "* ]]
}

# The points of the last save that the driver reported whole.
last_saved() {
    local lines
    mapfile -t lines < <(sed -n 's/^saved \([0-9]*\)$/\1/p' "$work/out")
    # A line without its end may be cut short.
    [[ -z $(tail -c 1 "$work/out") ]] || unset 'lines[-1]'
    ((${#lines[@]})) || fail "no save was reported"
    echo "${lines[-1]}"
}

# Plays the script of standard input in the background; its launch is the restart after the kill before.
launch() {
    rm -rf "$work/scratch"
    cat >"$work/script"
    # Emptied here, or the wait for a save could still read the launch before.
    : >"$work/out"
    "$driver" --data "$data" --scratch "$work/scratch" --seed "$kill" "$work/script" >>"$work/out" 2>"$work/err" &
    pid=$!
}

expected=""
spoilt=0
found_last=0
found_one_before=0
for ((kill = 1; kill <= kills; ++kill)); do
    launch <<EOF
start unlocked
${expected:+expect-points $expected $((expected + 1))}
keep-saving 1000000000
EOF
    for ((waited = 0; ; ++waited)); do
        grep -q '^saved' "$work/out" && break
        grep -q '^lost' "$work/out" && fail "a save failed on a sound disk"
        kill -0 "$pid" 2>/dev/null || { wait "$pid" || true; fail "the game ended before it saved"; }
        ((waited < MostPolls)) || fail "the game never saved"
        sleep "$PollSeconds"
    done
    sleep "$(printf '0.%03d' $((RANDOM % MostDelayMilliseconds)))"
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null || true
    grep -q '^lost' "$work/out" && fail "a save failed on a sound disk"

    if [[ -n $expected ]]; then
        loaded=$(($(sed -n '1s/^saved //p' "$work/out") - 1))
        if ((loaded == expected + 1)); then
            found_last=$((found_last + 1))
        else
            found_one_before=$((found_one_before + 1))
        fi
    fi
    for file in "$data"/vlt?.bin; do
        is_whole "$file" || spoilt=$((spoilt + 1))
    done
    expected=$(last_saved)
done

kill=$((kills + 1))
launch <<EOF
start unlocked
expect-points $expected $((expected + 1))
EOF
wait "$pid" || fail "the last launch did not find the last save or the one before it"
echo "$kills kills: $spoilt left a save file that does not load; the launch after found the save in flight" \
    "$found_last times and the last reported one $found_one_before times"
