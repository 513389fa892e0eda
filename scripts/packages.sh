# Sourced by run.sh, test.sh and .ci/run: the Debian 12 packages they need, and how to get them.

program_packages=(
    g++ cmake ninja-build libgl-dev
    qt6-base-dev qt6-webengine-dev qt6-svg-dev libqt6webenginecore6-bin qt6-qpa-plugins
    qt6-translations-l10n libqt6sql6-sqlite libqt6sql6-odbc tdsodbc fonts-noto-cjk
)
test_packages=(libgtest-dev xvfb xauth openbox xdotool postgresql odbc-postgresql poppler-utils)

# Installs those of the named packages that are missing. Other systems bring their own.
install_missing() {
    command -v dpkg-query >/dev/null || return 0
    local package missing=() as_root=()
    for package in "$@"; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] ||
            missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}"
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}
