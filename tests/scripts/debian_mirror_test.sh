#!/usr/bin/env bash
# Gives scripts/debian-mirror sample source lists of apt, one-line and deb822, and checks the mirror it chooses.
# usage: debian_mirror_test.sh SCRIPT
set -euo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/parts" "$work/lists"
cat >"$work/apt.conf" <<CONF
Dir::Etc::SourceList "$work/sources.list";
Dir::Etc::SourceParts "$work/parts";
Dir::State::Lists "$work/lists";
CONF

failures=0
# check WHAT EXPECTED ONE_LINE_LIST DEB822_LIST: EXPECTED is the mirror, or "none".
check() {
    local what=$1 expected=$2 chosen
    printf '%s\n' "$3" >"$work/sources.list"
    printf '%s\n' "$4" >"$work/parts/debian.sources"
    chosen=$(APT_CONFIG=$work/apt.conf "$script" 2>/dev/null) || chosen=none
    if [[ $chosen != "$expected" ]]; then
        echo "$what: chose $chosen, not $expected" >&2
        failures=$((failures + 1))
    fi
}

security='Types: deb
URIs: http://security.debian.org/debian-security
Suites: stable-security
Components: main'

check "an alias suite in deb822, after the security archive" http://ftp.example.org/debian/ "" "$security

Types: deb deb-src
URIs: http://ftp.example.org/debian
Suites: stable stable-updates
Components: main contrib"

check "another release, one line" http://mirror.example.net/debian/ \
    "deb-src http://source.example.net/debian bookworm main
deb http://mirror.example.net/debian/ trixie main non-free-firmware" ""

check "oldstable, after another's repository that names Debian's suite" http://deb.debian.org/debian/ \
    "deb [arch=amd64 signed-by=/usr/share/keyrings/other.gpg] https://packages.example.com/linux/debian bookworm stable
deb http://deb.debian.org/debian oldstable main" ""

check "the one-line list before the deb822 ones" http://first.example.org/debian/ \
    "deb http://first.example.org/debian sid main" \
    "Types: deb
URIs: http://second.example.org/debian
Suites: bookworm
Components: main"

check "only the security archive and sources of code" none \
    "deb http://security.debian.org/debian-security bullseye/updates main
deb-src http://deb.debian.org/debian bookworm main" "$security"

check "no sources at all" none "" ""

exit $((failures > 0))
