#!/usr/bin/env bash
# Plays a script against the real server on the loopback address: over_tls_test.sh SERVICE DRIVER SCRIPT
set -euo pipefail
service=$1 driver=$2 script=$3
work=$(mktemp -d)
trap '[[ -v server ]] && kill "$server"; rm -rf "$work"' EXIT
cd "$work"

openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 1 -subj /CN=test \
    -addext subjectAltName=IP:127.0.0.1 -out certificate.pem -keyout key.pem 2>/dev/null
mkfifo announcement
"$service" --listen 127.0.0.1:0 --store store --cert certificate.pem --key key.pem >announcement &
server=$!
read -r _ _ root <announcement

# A game that does not trust the certificate gets the message of no answer and sends the server nothing.
cat >untrusting.json <<JSON
{
    "backupManifestUrl": "${root}manifest/prod.json",
    "backupTimeUrl": "${root}api/time"
}
JSON
"$driver" --settings untrusting.json --data untrusting - <<PLAY
start unlocked
tap checkbox_menu
tap ui_button_setting_3
until SettingsDialog
tap ui_button_bu_01
tap button_ok
wait 0.5
tap button_ok
wait 0.5
tap button_ok
until MessageDialog
expect (1005)
tap button_ok
until SettingsDialog
expect-disabled ui_button_bu_02
PLAY
! grep -qs VLTS store/backups.sqlite

cat >settings.json <<JSON
{
    "backupManifestUrl": "${root}manifest/prod.json",
    "backupTimeUrl": "${root}api/time",
    "infoUrl": "$root",
    "pagesUrl": "${root}velta/",
    "caFile": "$work/certificate.pem"
}
JSON
"$driver" --settings settings.json --data first "$script"

# The save, known by its magic, and the notice really came by way of this server, which then stops cleanly.
grep -q VLTS store/backups.sqlite
grep -rqF 127.0.0.1 first
kill "$server"
wait "$server"
unset server
