# Set-up shared by ./play and ./check. Source it with $root naming the top of the source tree.

install_missing_packages() {
    local package missing=() sudo=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: assuming the equivalents of packages.txt are installed." >&2
        return
    fi
    for package in $(sed 's/#.*//' "$root/packages.txt"); do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    (cd "$root" &&
        cmake --preset "$preset" --log-level=WARNING -DFUNGLINGS_WERROR="${CI:-OFF}" >/dev/null &&
        cmake --build --preset "$preset" ${1:+--target "$@"})
}

list_cpp_sources() {
    find "$root"/{src,tools,tests,bench} \( -name '*.cpp' -o -name '*.h' \) -print0
}
