# shellcheck shell=bash
# What run.sh, test.sh, bake.sh and .ci/run share. Source it from the project's root.

# packages_of GROUP...: prints the packages of those groups of tools/packages.txt.
packages_of() {
    awk -v wanted=" $* " '
        /^\[/ { group = substr($1, 2, length($1) - 2); next }
        /^[^#]/ && index(wanted, " " group " ") { print $1 }' tools/packages.txt
}

# install_packages GROUP...: installs what is missing. Where it cannot, it says what to install.
install_packages() {
    local package packages missing=() as_root=()
    mapfile -t packages < <(packages_of "$@")
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian. If what follows fails, install your system's equivalents of: ${packages[*]}" >&2
        return
    fi

    for package in "${packages[@]}"; do
        [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Please run, as root: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: configures on first use, then builds the targets, or everything.
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" --target "${@:-all}"
}
