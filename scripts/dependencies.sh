# Installs what the build needs, and only what is missing. Sourced by play.sh and test.sh, which
# call `need_packages` with the Debian packages they use.

have_package() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

need_packages() {
    local missing=()
    if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
        for tool in cmake c++ pkg-config; do
            command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
        done
        pkg-config --exists sdl SDL_mixer 2>/dev/null || missing+=("SDL 1.2 and SDL_mixer 1.2 (development files)")
        if [ ${#missing[@]} -gt 0 ]; then
            echo "This system has no apt. Please install: ${missing[*]}"
            echo "The full list, by Debian name: $*"
            exit 1
        fi
        return 0
    fi
    for package in "$@"; do
        have_package "$package" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
}

BUILD_PACKAGES=(cmake g++ make pkg-config libsdl1.2-dev libsdl-mixer1.2-dev)
TEST_PACKAGES=(googletest libgtest-dev libbenchmark-dev clang-format xvfb xdotool imagemagick)
