# Shared by ./run and ./test; expects to be sourced from the top of the checkout.

# Installs those of the packages on standard input that are missing.
install_missing() {
    local missing=() package sudo=()
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system: make sure that the equivalents of packages.txt are installed." >&2
        return
    fi
    for package in $(grep -v '^#'); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
    [[ -f $2/build.ninja ]] || cmake --preset "$1"
    ninja -C "$2" "${@:3}"
}
