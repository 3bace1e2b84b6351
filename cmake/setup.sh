# What ./play and ./check share. Sourced from the project's root.

# The packages under the given headings of packages.txt.
listed_packages() {
    awk -v wanted=" $* " '/^\[/ { take = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
                          take && /^[a-z]/ { print $1 }' packages.txt
}

is_installed() {
    dpkg-query -W -f '${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed
}

install_packages() {
    local package missing=() as_root=()
    if ! command -v apt-get >/dev/null; then
        echo "Quelm needs your system's equivalents of these Debian packages:" $(listed_packages "$@") >&2
        return
    fi
    for package in $(listed_packages "$@"); do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        as_root=(sudo)
        command -v sudo >/dev/null || { echo "There is no sudo here: have root install" "${missing[@]}" >&2; exit 1; }
    fi
    # apt's report runs to hundreds of lines: it goes to a file, after the reports of earlier installs, and only a
    # failure shows its end.
    local log=$PWD/build/packages.log
    mkdir -p build
    echo "Installing ${#missing[@]} Debian packages: ${missing[*]}" >&2
    echo "apt's report goes to $log" >&2
    echo "== $(date -u '+%F %T') installing ${missing[*]}" >>"$log"
    if ! { "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    } >>"$log" 2>&1; then
        tail -n 15 "$log" >&2
        echo "The packages could not be installed; $log has apt's whole report." >&2
        exit 1
    fi
}

# build_preset <preset> [target...]
build_preset() {
    local preset=$1
    shift
    [[ build/$preset/build.ninja -nt CMakePresets.json ]] || cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build "build/$preset" ${1:+--target "$@"}
}
