# Installs the Debian packages named as arguments that are not installed yet.
# Sourced by the other scripts; quiet and quick when everything is there.

installa_mancanti() {
    local mancanti=()
    local p
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            mancanti+=("$p")
        fi
    done
    [ ${#mancanti[@]} -eq 0 ] && return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    echo "Installing: ${mancanti[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${mancanti[@]}"
}

# What building the program needs: the compiler, CMake, Qt 6 Widgets and
# fontconfig.
PACCHETTI_COSTRUZIONE=(g++ cmake ninja-build qt6-base-dev libfontconfig-dev)

# What showing the window needs on top, as its package has it: the display
# plug-ins, the fonts, Qt's texts in Italian.
mapfile -t PACCHETTI_ESECUZIONE < <(awk '!/^#/ && NF { print $NF }' \
    "$(dirname "${BASH_SOURCE[0]}")/../distribuzione/linux/dipendenze.txt")

# What listening to the window with a screen reader needs: a virtual display
# with a window manager, keys sent to it, the session and accessibility buses,
# Orca itself and the Italian settings it speaks in.
PACCHETTI_ORCA=(xvfb xdotool openbox orca at-spi2-core dbus locales-all)

# What the tests need on top: GoogleTest, a comma-decimal locale for the
# check that entries always take the point, the linters, the tools that make
# and check the install tree and the Debian package (cpack asks file about
# every file it packs, hardening-check comes with devscripts); the benchmarks
# are built (not run) with the tests, so they keep compiling.
PACCHETTI_PROVE=(googletest libgtest-dev locales-all clang-format clang-tidy
    dpkg-dev file lintian devscripts man-db desktop-file-utils appstream libbenchmark-dev libx11-dev)

# What building the calculation for Windows and testing it under Wine needs:
# the mingw-w64 compiler with POSIX threads, Wine, GoogleTest's sources.
PACCHETTI_WINE=(cmake ninja-build g++-mingw-w64-x86-64-posix wine wine64 googletest)

# What the whole Windows program needs on top: the build machine's Qt for its
# tools and Debian's source packages (dpkg-dev unpacks them), the fonts and
# Qt's Italian texts the program carries, zip and NSIS for the downloads, a
# virtual display and xdotool for their check.
PACCHETTI_WINDOWS=("${PACCHETTI_WINE[@]}" qt6-base-dev dpkg-dev fonts-liberation
    qt6-translations-l10n zip nsis xvfb xdotool)
