#!/usr/bin/env bash
# Every screen is reached by a play script, every name that the code holds is there, and nothing is there for nothing.
# usage: names_test.sh SOURCE_DIR ASSET_DIR
set -uo pipefail
source_dir=$1
asset_dir=$2
cd "$source_dir" || exit 2
faults=0

fault() {
    echo "$*"
    faults=$((faults + 1))
}

# The string literals of the code, one a line, with the escapes as written.
literals() {
    grep -rhoE '"([^"\\]|\\.)*"' src --include=*.cpp --include=*.h | sed 's/^"//; s/"$//'
}

# A literal with format fields such as {:03d} as an extended regular expression for whole names. A literal without an
# extension is the start of names that the code completes.
pattern_of() {
    sed -E 's/[.+?()|^$]/\\&/g; s/\{[^}]*\}/.+/g; s/^.*\/[^.]*$/&.*/; s/.*/^&$/'
}

# --- Screens: each scene and dialog class of the game that nothing derives from is waited for by some play script, or
# seen there when it is a view inside another dialog.
classes=$(for file in $(find src -path src/engine -prune -o \( -name '*.h' -o -name '*.cpp' \) -print); do
    tr '\n' ' ' <"$file" | grep -oE 'class [A-Za-z_]+( final)? *: *(public [A-Za-z_:<>]+ *,? *)+\{' |
        sed -E 's/class ([A-Za-z_]+)( final)? *:/\1/; s/public //g; s/engine:://g; s/[A-Za-z_:]+<[^>]*>//g; s/[,{]/ /g'
done)
screens="Scene DialogBase"
while :; do
    more=$(echo "$classes" | awk -v known=" $screens " '{for (i = 2; i <= NF; i++) if (index(known, " " $i " ") &&
        !index(known, " " $1 " ")) print $1}' | sort -u)
    [[ -z $more ]] && break
    screens="$screens $(echo $more)"
done
for screen in $screens; do
    [[ $screen == Scene || $screen == DialogBase ]] && continue
    echo "$classes" | awk -v name="$screen" '{for (i = 2; i <= NF; i++) if ($i == name) found = 1} END {exit !found}' &&
        continue  # a base: its own screens are waited for
    grep -rqE "^\s*(until|expect-part) $screen\b" tests/play --include=*.play || fault "no play script reaches $screen"
done

# --- Texts, messages, sounds and music that the code names exist. A name that ends in _ is the start of names.
text_keys=$(grep -hoE '^[A-Za-z_][A-Za-z_0-9]*:' content/text/*.yaml | tr -d :)
message_ids=$(grep -hoE '^[A-Za-z_][A-Za-z_0-9]*:' content/text/messages/*.yaml | tr -d :)
sounds=$(grep -hoE '^[A-Za-z_][A-Za-z_0-9]*:' content/sound/effects.yaml | tr -d :)
music=$(find content/sound/music -type f -printf '%f\n' | sed 's/\.[^.]*$//')
check_named() {  # KIND KNOWN PATTERN_OF_A_USE
    local name
    for name in $(grep -rhoE "$3\"[A-Za-z_0-9]+\"" src | sed -E 's/.*"([A-Za-z_0-9]+)"$/\1/' | sort -u); do
        if [[ $name == *_ ]]; then
            grep -q "^$name" <<<"$2"
        else
            grep -qx "$name" <<<"$2"
        fi || fault "the code names the $1 $name, which is not there"
    done
}
check_named text "$text_keys" '(getString|createLabelWithKey)\('
check_named message "$message_ids" 'MessageDialogFactory::(show|create)\('
# Such a constant names a message, or the text that a dialog of its own shows.
check_named "text or message" "$text_keys"$'\n'"$message_ids" '[A-Za-z]*Message[A-Za-z]* = '
check_named sound "$sounds" 'playSe\((rktlib::)?(fnv1Hash\()?'
check_named music "$music" 'getBgmPath\('

# --- Files that the code names are baked.
# Pictures of a kind on one log only, which the code looks for first and does without.
optional='gr/img/fungling/library/fvxl_{:04d}_{:02d}.webp
gr/img/fungling/plant/fvxp_{:04d}_{:02d}_{:02d}.webp'
baked=$(cd "$asset_dir" && find . -type f | sed 's|^\./||')
for path in $(literals | grep -E '^(gr|gd|audio|web)/' | grep -vxF "$optional" | sort -u); do
    grep -qE "$(pattern_of <<<"$path")" <<<"$baked" || fault "the code names $path, which is not baked"
done

# --- Nothing is there for nothing: each text, message and sound is named by the code, by other content or by a
# pattern of either, such as fmt's "QUEST_{}" or a layout's FOOD_NAME_$i.
names=$(literals | sort -u)
patterns=$( (grep -E '^[A-Za-z_0-9{}:]+$' <<<"$names" | grep -E '[A-Za-z_]{3}.*\{|\{.*[A-Za-z_]{3}' |
    sed -E 's/\{[^}]*\}/.+/g'
    grep -rhoE '[A-Za-z][A-Za-z_0-9]*_[$]' content --include=*.yaml | sed -E 's/[$]$/.+/') | sed 's/.*/^&$/' | sort -u)
check_used() {  # KIND FILE...
    local kind=$1 key
    shift
    for key in $(grep -hoE '^[A-Za-z_][A-Za-z_0-9]*:' "$@" | tr -d : | sort -u); do
        grep -qxF "$key" <<<"$names" || grep -rqw --exclude-dir=text --exclude=effects.yaml "$key" content ||
            grep -qE -f <(echo "$patterns") <<<"$key" || fault "nothing names the $kind $key"
    done
}
check_used text content/text/*.yaml
check_used message content/text/messages/*.yaml
check_used sound content/sound/effects.yaml

# --- Nothing baked is there for nothing. A file is named by the code or the settings, by a pattern of theirs, or by
# another baked file, as an atlas by its layouts. A landscape twin NAME_w goes with NAME, a language's atlas
# NAME_ja.png with NAME.png, a page folder app/NAME/ with an address or a link that names it.
settings_names=$(grep -oE '"[^"]*"' settings.json | tr -d '"')
# The service serves web/ at its root, so the code names an info file as velta/velta_….
file_patterns=$( (literals; echo "$settings_names") | sed -E 's|^[a-z]+/[a-z]+_$|web/&|' |
    grep -E '^(gr|gd|audio|web)/|^[a-z_]+\.(png|webp)$' | grep -vxF "$optional" | pattern_of)
referred=$(cd "$asset_dir" && find . -type f ! -name '*.png' ! -name '*.webp' ! -name '*.ogg' -print0 |
    xargs -0 strings -n 3 | sort -u)
code_names=$( (literals; echo "$settings_names"; grep -rhoE 'href="[^"]*"' content/web; cat content/web/info/*) | sort -u)
is_named() {  # PATH
    local path=$1 base=${1##*/}
    local stem=${base%.*}
    grep -qE -f <(echo "$file_patterns") <<<"$path" || grep -qxF -e "$base" -e "$path" -e "$stem" <<<"$referred"
}
while read -r path; do
    case $path in
    gr/anim/kit/*) continue ;;  # samples of the templates for funglings-preview, which the game never shows
    web/*/app/*/index.html)
        page=${path%/index.html}
        page=${page##*/}
        grep -qE "app/$page/|\.\./$page/" <<<"$code_names" || fault "nothing names the page $path"
        continue
        ;;
    esac
    twin=$(sed -E 's/_w(\.bin)$/\1/; s/_(ja|zhtw)(\.png)$/\2/' <<<"$path")
    is_named "$path" || is_named "$twin" || fault "nothing names the baked $path"
done < <(cd "$asset_dir" && find . -type f | sed 's|^\./||' | sort)

echo "$faults faults"
((faults == 0))
