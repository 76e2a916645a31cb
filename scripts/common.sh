# Shared by the scripts of this folder and by .ci/run.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_missing_packages LIST...
# Installs the packages of these lists, files of this folder, that are not installed yet.
install_missing_packages() {
    local list package missing=() as_root=()
    for list in "$@"; do
        while read -r package; do
            [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] ||
                missing+=("$package")
        done < <(grep -vE '^(#|$)' "$root/scripts/$list")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Some packages are missing, and only root can install them. As root, run:" >&2
            echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
            echo "and then this script again." >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# made_here FOLDER
# Whether the cache of the folder was made for this checkout where it is now. That of a checkout that has been
# moved or copied names the old place, and CMake refuses it.
made_here() {
    local cache=$1/CMakeCache.txt
    [[ $(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache") -ef $root &&
        $(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$cache") -ef $1 ]]
}

# configured_with FOLDER [-DNAME=VALUE...]
# Whether the folder has been configured here, and with these values.
configured_with() {
    local folder=$1 option
    shift
    [[ -f $folder/build.ninja ]] && made_here "$folder" || return 1
    for option in "$@"; do
        option=${option#-D}
        grep -qxF "${option%%=*}:BOOL=${option#*=}" "$folder/CMakeCache.txt" ||
            grep -qxF "${option%%=*}:STRING=${option#*=}" "$folder/CMakeCache.txt" ||
            return 1
    done
}

# configure FOLDER [-DNAME=VALUE...]
# Each folder keeps its own options, so the scripts that share one must ask for the same.
configure() {
    local folder=$root/$1
    shift
    configured_with "$folder" "$@" && return
    # A folder configured elsewhere begins afresh.
    if [[ -f $folder/CMakeCache.txt ]] && ! made_here "$folder"; then
        rm -rf "$folder/CMakeCache.txt" "$folder/CMakeFiles"
    fi
    cmake -S "$root" -B "$folder" -G Ninja --log-level=WARNING -DCMAKE_BUILD_TYPE=Release "$@"
}

# build FOLDER TARGET [-DNAME=VALUE...]
build() {
    configure "$1" "${@:3}"
    cmake --build "$root/$1" --target "$2"
}

# What building and running need, and what the tests, the measurements and the checks add.
run_packages=(packages.txt)
test_packages=(packages.txt test-packages.txt)

# The tests and CI build in build/, where a warning is an error. A user's build (scripts/build and
# scripts/run) has a folder of its own, which a newer compiler's warnings do not stop, and builds no
# tests, so that it needs none of the test packages.
test_build_options=(-DZU_WERROR=ON)
user_build=build/run
user_build_options=(-DZU_WERROR=OFF -DZU_TESTS=OFF)

# run_tests FOLDER [CTEST OPTION...]
run_tests() {
    local folder=$root/$1
    shift
    ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
}
