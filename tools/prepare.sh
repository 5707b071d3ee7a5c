# What ./play, ./test and tools/tidy share: installing the packages and building. Sourced from the top of the checkout.

is_debian() {
    command -v dpkg-query >/dev/null && command -v apt-get >/dev/null
}

has_header() {
    echo "#include <$1>" | "${CXX:-g++}" -std=c++20 -E -x c++ - >/dev/null 2>&1
}

# Whether what a Debian package of packages.txt brings can be found, on any system.
is_present() {
    case $1 in
        ninja-build) command -v ninja ;;
        xvfb) command -v Xvfb && command -v xvfb-run ;;
        xfonts-base) [ -d /usr/share/fonts/X11/misc ] ;;
        x11-utils) command -v xwininfo ;;
        libsdl2-dev) pkg-config --exists sdl2 ;;
        libsdl2-image-dev) pkg-config --exists SDL2_image ;;
        libgles-dev) pkg-config --exists glesv2 ;;
        libegl-dev | libegl-mesa0) pkg-config --exists egl ;;
        libgl1-mesa-dri) true ;;  # The drivers have no name in common across systems; the game says when they fail.
        libglm-dev) has_header glm/glm.hpp ;;
        libbullet-dev) pkg-config --exists bullet ;;
        libopenal-dev) pkg-config --exists openal ;;
        libtinygltf-dev) has_header tiny_gltf.h ;;
        libfreetype-dev) pkg-config --exists freetype2 ;;
        libutf8proc-dev) pkg-config --exists libutf8proc ;;
        nlohmann-json3-dev) has_header nlohmann/json.hpp ;;
        libfmt-dev) pkg-config --exists fmt ;;
        libspdlog-dev) pkg-config --exists spdlog ;;
        libcurl4-openssl-dev) pkg-config --exists libcurl ;;
        libcli11-dev) has_header CLI/CLI.hpp ;;
        ca-certificates) [ -d /etc/ssl/certs ] ;;
        fonts-play) [ -f /usr/share/fonts/truetype/play/Play-Regular.ttf ] ;;
        fonts-nanum) [ -f /usr/share/fonts/truetype/nanum/NanumBarunGothic.ttf ] ;;
        libgtest-dev) has_header gtest/gtest.h ;;
        libbenchmark-dev) has_header benchmark/benchmark.h ;;
        libcpp-httplib-dev) pkg-config --exists cpp-httplib ;;
        *) command -v "$1" ;;
    esac >/dev/null 2>&1
}

install_missing_packages() {
    local wanted missing=()
    wanted=$(grep -v '^#' packages.txt)
    if ! is_debian; then
        for package in $wanted; do is_present "$package" || missing+=("$package"); done
        [ ${#missing[@]} -gt 0 ] || return 0
        echo "This is not Debian, so nothing is installed. Install what these Debian packages hold, then try again:" >&2
        echo "  ${missing[*]}" >&2
        return 1
    fi

    for package in $wanted; do
        dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    local as_root=()
    if [ "$(id -u)" != 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "These packages are missing, and installing them needs root or sudo: ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# ./test sets this to ON, so that its builds stop on a warning, also in a folder that ./play configured.
werror=OFF

# configure PRESET FOLDER
configure() {
    if [ ! -f "$2/build.ninja" ]; then
        cmake --preset "$1" --log-level=WARNING -DVANTORIA_WERROR=$werror >&2
    elif [ $werror = ON ] && ! grep -qx 'VANTORIA_WERROR:BOOL=ON' "$2/CMakeCache.txt"; then
        cmake "$2" --log-level=WARNING -DVANTORIA_WERROR=ON >&2
    fi
}

# build PRESET FOLDER [TARGET]
build() {
    configure "$1" "$2"
    cmake --build "$2" --target "${3:-all}" >&2
}
