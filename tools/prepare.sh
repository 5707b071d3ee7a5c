# What ./play, ./test and tools/tidy share: installing the packages and building. Sourced from the top of the checkout.

install_missing_packages() {
    local wanted missing=()
    wanted=$(grep -v '^#' packages.txt)
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        [ -d build ] || echo "This is not Debian. Install what matches these packages, if you have not:" $wanted >&2
        return
    fi

    for package in $wanted; do
        dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}" >&2
    local as_root=()
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# configure PRESET FOLDER
configure() {
    [ -f "$2/build.ninja" ] || cmake --preset "$1" --log-level=WARNING >&2
}

# build PRESET FOLDER [TARGET]
build() {
    configure "$1" "$2"
    cmake --build "$2" --target "${3:-all}" >&2
}
