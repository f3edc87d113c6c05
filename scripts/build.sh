# Shared by ./play, ./test and .ci/run, which source it from the project's root.

# Installs whatever packages.txt names and this machine lacks.
install_packages() {
    local wanted missing=() package as_root=()
    mapfile -t wanted < <(grep -vE '^\s*(#|$)' packages.txt)

    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system. Top Floor needs its counterparts of: ${wanted[*]}" >&2
        return 0
    fi
    for package in "${wanted[@]}"; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Install these packages as root, then try again: ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: configures on first use, then builds into build/PRESET.
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

# Lists every C++ file of the project.
sources() {
    local folder folders=()
    for folder in src tests tools; do [[ -d $folder ]] && folders+=("$folder"); done
    find "${folders[@]}" -name '*.cpp' -o -name '*.h' | sort
}
