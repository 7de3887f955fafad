#!/usr/bin/env bash
# Starts the real server as an operator would on a store folder that root owns and shares with the service's group:
# it must serve there, also through a link, without changing the folder's mode, keep its own files to itself, refuse a
# folder that all may write in with advice that works, leave another user's file alone at start and while it runs,
# and say in one line which folder or file it cannot write in or use.  usage: shared_store_test.sh SERVICE
set -euo pipefail
readonly Skipped=77
readonly User=nobody Group=nogroup
service=$1

if ((EUID != 0)); then
    echo "Only root can give the store folder to root and run the server as another user" >&2
    exit "$Skipped"
fi

work=$(mktemp -d)
trap '[[ -v server ]] && kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"
# The user reaches the store through its group alone; everything else it needs, it may only read.
chmod 755 "$work"
cp "$service" service
mkdir pages
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 1 -subj /CN=test \
    -addext subjectAltName=IP:127.0.0.1 -out certificate.pem -keyout key.pem 2>/dev/null
chmod 644 key.pem

# setpriv runs the server in its own place, so that it is the process to stop; with $seconds set, for that long at most.
serve() {
    exec ${seconds:+timeout "$seconds"} setpriv --reuid="$User" --regid="$Group" --clear-groups -- \
        ./service --listen 127.0.0.1:0 --store "$1" --pages pages --cert certificate.pem --key key.pem
}

mode_of() {
    stat -c %a "$1"
}

shared_folder() {
    mkdir "$1"
    chgrp "$Group" "$1"
    chmod "$2" "$1"
}

# Starts the server on the folder, and stops it once it listens.
serves() {
    serve "$1" >announcement 2>errors &
    server=$!
    if ! read -r _ _ _ <announcement; then
        echo "The server did not start on $1:" >&2
        cat errors >&2
        exit 1
    fi
    kill "$server"
    wait "$server"
    unset server
}

is_its_own() {
    [[ $(stat -c '%a %U %G' "$1") == "600 $User $Group" ]] || { echo "$1 is $(stat -c '%a %U %G' "$1")" >&2; exit 1; }
}

mkfifo announcement
shared_folder store 2770
serves store
[[ $(mode_of store) == 2770 ]] || { echo "The folder's mode became $(mode_of store)" >&2; exit 1; }
is_its_own store/backups.sqlite

# Reached through a link, as a folder on another disk often is.
shared_folder disk 2770
ln -s disk linked
serves linked
is_its_own disk/backups.sqlite

# Where it cannot write, it names the folder or the file in one line.
# A server that listens after all is stopped after a while, so that the test fails rather than waits.
refuses() {
    local status=0
    (seconds=10 serve "$1") >said 2>errors || status=$?
    if ((status == 0 || status == 124)); then
        echo "The server started on $1, where it cannot write, and said: $(<said)" >&2
        exit 1
    fi
    [[ $(<errors) == "funglings-service: $2" ]] || { echo "On $1 it said: $(<errors)" >&2; exit 1; }
}

# Root's file in the place of one of the store's, with a hard link to it elsewhere, which shows whether it was
# written even where its name was taken away. It is renamed in at once, over the journal that the store keeps.
plant() {
    head -c 32 /dev/urandom >"$1.new"
    chmod 666 "$1.new"
    cp "$1.new" "kept-bytes-${1//\//-}"
    ln "$1.new" "kept-link-${1//\//-}"
    mv -f "$1.new" "$1"
}

left_as_it_was() {
    for file in "$1" "kept-link-${1//\//-}"; do
        [[ $(stat -c '%a %U %s' "$file") == "666 root 32" ]] && cmp -s "$file" "kept-bytes-${1//\//-}" ||
            { echo "Root's file became $(stat -c '%a %U %s' "$file")" >&2; exit 1; }
    done
    [[ $1 -ef kept-link-${1//\//-} ]] || { echo "Root's $1 was replaced" >&2; exit 1; }
}

# A folder the group may only read.
shared_folder read-only 2750
refuses read-only "cannot write in the store folder read-only: Permission denied"

# A store file of its own that it may only read, in a folder it may write in.
shared_folder read-only-file 2770
install -m 400 -o "$User" -g "$Group" /dev/null read-only-file/backups.sqlite
refuses read-only-file "cannot write the store file read-only-file/backups.sqlite: Permission denied"

# A folder that all may write in, where another user could put any file of the store first, or delete the store's own.
# Root's, as /tmp is, it is not for the service to narrow: it is told to use a folder of its own.
readonly OwnFolder="use a folder of the service's own, as made by install -d -m 0700 -o $User /var/lib/funglings\
 (-m 2770 -g GROUP shares it with a group)"
for mode in 777 1777; do
    shared_folder "open-to-all-$mode" "$mode"
    install -m 666 /dev/null "open-to-all-$mode/backups.sqlite"
    refuses "open-to-all-$mode" "cannot use the store folder open-to-all-$mode: any user may write in it (mode $mode);\
 $OwnFolder"
    [[ $(ls -A "open-to-all-$mode") == backups.sqlite &&
        $(stat -c '%a %U %s' "open-to-all-$mode/backups.sqlite") == "666 root 0" ]] ||
        { echo "The folder of mode $mode became: $(ls -lA "open-to-all-$mode")" >&2; exit 1; }
done
refuses /tmp "cannot use the store folder /tmp: any user may write in it (mode $(mode_of /tmp)); $OwnFolder"
# The advice, typed with a folder of the test's own.
install -d -m 0700 -o "$User" own
serves own
install -d -m 2770 -o "$User" -g "$Group" own-shared
serves own-shared

# Another user's WAL beside the store, which SQLite would play back into it or delete.
shared_folder wal 2770
serves wal
plant wal/backups.sqlite-wal
refuses wal "cannot use the store file wal/backups.sqlite-wal: it belongs to root, not to $User"
left_as_it_was wal/backups.sqlite-wal
[[ $(ls -A wal) == $'backups.sqlite\nbackups.sqlite-journal\nbackups.sqlite-wal' ]] ||
    { echo "The WAL's folder holds: $(ls -A wal)" >&2; exit 1; }

# Another user's journal, put there while the server runs: the request that meets it fails with a line in the log,
# the server goes on answering, and once the journal is gone the store is as it was.
shared_folder running 2770
serve running >announcement 2>errors &
server=$!
read -r _ _ address <announcement ||
    { echo "The server did not start on running: $(<errors)" >&2; exit 1; }
ask() {
    curl --silent --cacert certificate.pem --output answer --write-out '%{http_code}' "${@:2}" "${address}api/$1"
}
[[ $(ask prod/create -d '{}') == 200 ]] || { echo "No user was made: $(<errors)" >&2; exit 1; }
token=$(sed 's/.*"uuid":"\([^"]*\)".*/\1/' answer)
plant running/backups.sqlite-journal
[[ $(ask prod/create -d '{}') == 500 ]] || { echo "A user was made beside root's journal" >&2; exit 1; }
[[ $(ask time) == 200 ]] || { echo "The server stopped answering" >&2; exit 1; }
grep -qF "The backup store in running failed: cannot use the store file running/backups.sqlite-journal:\
 it belongs to root, not to $User" errors ||
    { echo "The log says: $(<errors)" >&2; exit 1; }
left_as_it_was running/backups.sqlite-journal
rm running/backups.sqlite-journal
[[ $(ask prod/upload -d "{\"uuid\":\"$token\"}") == 200 ]] ||
    { echo "The first user was lost: $(<errors)" >&2; exit 1; }
kill "$server"
wait "$server" || true
unset server
