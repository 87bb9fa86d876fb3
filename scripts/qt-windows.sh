# The Windows Qt: Qt's sources from Debian's own source package, of the same
# version as the build machine's Qt (whose tools, moc among them, the cross
# build uses), built once with the mingw-w64 toolchain into a cache outside
# the checkout, keyed by that version, the options and the toolchain file.
# Sourced by scripts/windows; qt_windows prints the folder it is installed in.

# Static, so that garvelo.exe needs only Windows' own DLLs; only what the
# program and its tests use. Debian's sources lack the tablet headers.
QT_WINDOWS_OPZIONI=(-static -static-runtime -release -opensource -confirm-license
    -xplatform win32-g++ -qt-host-path /usr -nomake examples -nomake tests
    -no-feature-tabletevent
    -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-concurrent
    -no-opengl -no-dbus -qt-zlib -qt-libpng -no-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre)
# Qt 6.4 (Debian 12) builds for Windows without Direct2D, and then without the
# third DirectWrite interface, which it leaves unresolved; Qt 6.8 (Debian 13)
# does not build without Direct2D at all, and is built as Qt builds it.
qt_windows_opzioni_della_versione() {
    case $1 in
        6.4.*) QT_WINDOWS_OPZIONI+=(-no-feature-direct2d -no-feature-directwrite3) ;;
    esac
}

# The libraries inside Qt whose licences go with the program.
QT_WINDOWS_TERZI=(freetype harfbuzz-ng pcre2 zlib libpng double-conversion md4c tinycbor easing
    blake2 sha3 rfc6234)

qt_windows() {
    local radice toolchain versione chiave prefisso
    radice=$(pwd)
    toolchain=$radice/cmake/mingw-w64.cmake
    versione=$(dpkg-query -W -f='${Version}' qt6-base-dev)
    qt_windows_opzioni_della_versione "$versione"
    # The toolchain file's settings, not its comments.
    chiave=$( (echo "$versione"; printf '%s\n' "${QT_WINDOWS_OPZIONI[@]}"; grep -v '^#' "$toolchain") |
        sha256sum | cut -c1-12)
    prefisso=${XDG_CACHE_HOME:-$HOME/.cache}/garvelo/qt-windows-${versione}-$chiave
    # The mark is written last: a build cut short is made again.
    if [ -f "$prefisso/.completo" ]; then
        echo "$prefisso"
        return 0
    fi

    local lavoro
    lavoro=$(mktemp -d)
    # A private apt configuration whose only sources are the source
    # counterparts of the machine's own package sources.
    mkdir -p "$lavoro/apt/fonti" "$lavoro/apt/liste/partial" "$lavoro/apt/archivio/partial"
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] && sed 's/^Types:.*/Types: deb-src/' "$f" >"$lavoro/apt/fonti/$(basename "$f")"
    done
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] && sed -n 's/^deb \(.*\)/deb-src \1/p' "$f" >"$lavoro/apt/fonti/$(basename "$f" .list)-fonti.list"
    done
    local apt=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$lavoro/apt/fonti"
        -o "Dir::State::Lists=$lavoro/apt/liste" -o "Dir::Cache::Archives=$lavoro/apt/archivio"
        -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache= -o APT::Sandbox::User=root)
    echo "== Windows Qt: Debian's qt6-base $versione, built once into $prefisso" >&2
    apt-get "${apt[@]}" -qq update >&2
    (cd "$lavoro" && apt-get "${apt[@]}" -qq source "qt6-base=$versione" >&2)
    local sorgenti
    sorgenti=$(find "$lavoro" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')

    rm -rf "$prefisso"
    mkdir -p "$lavoro/costruzione"
    (cd "$lavoro/costruzione" &&
        "$sorgenti/configure" -prefix "$prefisso" "${QT_WINDOWS_OPZIONI[@]}" -- -G Ninja \
            "-DCMAKE_TOOLCHAIN_FILE=$toolchain" \
            -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >configure.log 2>&1 ||
        { tail -40 configure.log >&2; exit 1; }
        cmake --build . --parallel "$(nproc)" >build.log 2>&1 || {
            # The first errors, not the warnings of what went on building beside them.
            grep -m 20 -A 6 -E 'FAILED:|error:' build.log >&2
            exit 1
        }
        cmake --install . >/dev/null) || return 1

    mkdir -p "$prefisso/licenze/3rdparty"
    cp "$sorgenti/LICENSES/LGPL-3.0-only.txt" "$sorgenti/LICENSES/GPL-3.0-only.txt" \
        "$prefisso/licenze/"
    local t
    for t in "${QT_WINDOWS_TERZI[@]}"; do
        mkdir -p "$prefisso/licenze/3rdparty/$t"
        find "$sorgenti/src/3rdparty/$t" -maxdepth 2 -type f \
            \( -iname '*licen[cs]e*' -o -iname 'copying*' -o -iname 'FTL.TXT' \) \
            -exec cp {} "$prefisso/licenze/3rdparty/$t/" \;
    done
    {
        echo "Qt for Windows, built from Debian's source package qt6-base, version $versione,"
        echo "with Debian's mingw-w64 compiler, configured with:"
        echo
        echo "    configure ${QT_WINDOWS_OPZIONI[*]}"
    } >"$prefisso/licenze/COSTRUZIONE.txt"
    touch "$prefisso/.completo"
    rm -rf "$lavoro"
    echo "$prefisso"
}
