# Shared by ./play and ./check, which run it from the project's folder.

fail() {
    echo "corvane: $*" >&2
    exit 1
}

missing_packages() {
    local package
    for package in $(grep -v '^#' scripts/packages.txt); do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || echo "$package"
    done
}

install_packages() {
    command -v apt-get >/dev/null || fail "this script installs with apt; elsewhere install what scripts/packages.txt lists and run CMake yourself"
    local missing as_root=()
    mapfile -t missing < <(missing_packages)
    [ ${#missing[@]} -gt 0 ] || return 0
    if [ "$(id -u)" != 0 ]; then
        { command -v sudo >/dev/null && sudo true; } || fail "no rights to install; as root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    echo "== Installing ${#missing[@]} packages"
    { "${as_root[@]}" apt-get update -q &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}"; } ||
        fail "the packages could not be installed; apt's message is above"
}

# build PRESET [TARGET...]
build() {
    local preset=$1 log
    shift
    echo "== Building"
    log=$(cmake --preset "$preset" 2>&1) || { echo "$log" >&2; fail "CMake could not configure the build"; }
    cmake --build --preset "$preset" --parallel "$(nproc)" ${1:+--target "$@"} || fail "the build failed"
}
