#!/usr/bin/env bash
# Plays on saves that cannot be written, on a real file system that is full or mounted read-only: the game must play
# on, log why it cannot save, and leave the old saves as they were.
# usage: no_room_test.sh DRIVER full|read-only
set -euo pipefail
readonly Skipped=77
readonly DataBytes=1M

# The file system is mounted in a namespace of the test's own, so no privileges are needed.
if [[ ${NO_ROOM_INSIDE:-} != 1 ]]; then
    if ! unshare --user --map-root-user --mount true 2>/dev/null; then
        echo "This system lets no user mount a file system in a namespace of its own" >&2
        exit "$Skipped"
    fi
    NO_ROOM_INSIDE=1 exec unshare --user --map-root-user --mount "$0" "$@"
fi

driver=$1
mode=$2
work=$(mktemp -d)
trap 'umount "$work/data" 2>/dev/null; rm -rf "$work"' EXIT
data=$work/data
mkdir "$data"
mount -t tmpfs -o size="$DataBytes" tmpfs "$data"
export TZ=UTC

play() {
    "$driver" --data "$data" --scratch "$work/scratch" - >"$work/out" 2>"$work/err" ||
        { cat "$work/out" "$work/err" >&2; exit 1; }
}

case $mode in
    full)
        # A player in the tutorial, whose one save holds the start; the next save needs a file of its own.
        play <<<"start"
        head -c "$DataBytes" /dev/zero >"$data/filler" 2>/dev/null || true
        reason="No space left on device"
        old_points=0
        ;;
    read-only)
        play <<EOF
start unlocked
set-points 4321
keep-saving 2
EOF
        mount -o remount,ro "$data"
        reason="Read-only file system"
        old_points=4323
        ;;
    *) echo "usage: no_room_test.sh DRIVER full|read-only" >&2; exit 2 ;;
esac
(cd "$data" && sha256sum vlt?.bin) >"$work/saves"

play <<EOF
start unlocked
keep-saving 3
sweep
away 3600
restart
start unlocked
expect-points $old_points
sweep
EOF

if [[ $(grep -c '^lost' "$work/out") != 3 ]] || grep -q '^saved' "$work/out"; then
    echo "Saves on a $mode file system were reported as written:" >&2
    cat "$work/out" >&2
    exit 1
fi
grep -q "Cannot write .*/vlt.\.bin: $reason" "$work/err" ||
    { echo "The log does not say why the game cannot save:" >&2; cat "$work/err" >&2; exit 1; }
grep -q "The game could not be saved" "$work/err" ||
    { echo "The log does not say that the game could not be saved:" >&2; cat "$work/err" >&2; exit 1; }
(cd "$data" && sha256sum --check --quiet "$work/saves") ||
    { echo "The old saves changed" >&2; exit 1; }
[[ $(cd "$data" && ls vlt?.bin) == $(cut -d' ' -f3 "$work/saves") ]] ||
    { echo "A save file was left behind" >&2; ls -l "$data" >&2; exit 1; }
echo "On a $mode file system the game played on and kept its saves: $(cut -d' ' -f3 "$work/saves" | xargs)"
