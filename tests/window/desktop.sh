# What the tests in a real window share: a folder of their own, a log to show on failure, and the mouse.
folder=$(mktemp -d)
log=$folder/log
touch "$log"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$folder"' EXIT
unset WAYLAND_DISPLAY SDL_VIDEODRIVER XMODIFIERS
# No sound device, and no way to the real keyring.
export SDL_AUDIODRIVER=none DBUS_SESSION_BUS_ADDRESS=unix:path=$folder/none XDG_DATA_HOME=$folder

fail() {
    echo "FAILED: $1"
    cat "$log"
    exit 1
}

# Runs a command that has to fail with one line that holds the given words.
expect_refusal() {
    local output
    output=$("${@:2}" 2>&1) && fail "'${*:2}' succeeded"
    [[ $output == *"$1"* && $output != *$'\n'* ]] || fail "'${*:2}' said: $output"
}

click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
}
