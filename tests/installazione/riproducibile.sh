#!/usr/bin/env bash
# Builds the package a second time, from a copy of the sources in another
# folder, with other file times, another locale, time zone and umask, and
# checks that it is the same byte for byte (the user is the same, and the
# umask the usual one when it is packed at last):
#   riproducibile.sh SOURCES BUILD PACKAGE
# BUILD is the build PACKAGE came from; the second build takes its settings.
set -euo pipefail
sorgenti=$(realpath "$1")
build=$(realpath "$2")
pacchetto=$(realpath "$3")
altrove=$(mktemp -d /tmp/garvelo-seconda.XXXXXX)
trap 'rm -rf "$altrove"' EXIT

copia=$altrove/una/cartella/diversa
mkdir -p "$copia"
if git -C "$sorgenti" rev-parse --show-toplevel >/dev/null 2>&1; then
    (cd "$sorgenti" && git ls-files -co --exclude-standard -z | xargs -0 cp --parents -t "$copia")
else
    (cd "$sorgenti" && tar -cf - --exclude=./build .) | tar -xf - -C "$copia"
fi
# Files as if checked out on another day.
find "$copia" -exec touch -h -d '2001-02-03 04:05:06' {} +

impostazione() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
# Another locale than the first build's, where the system has one; a time
# zone far from UTC, on the other side of the date line from most; a umask
# that gives no one else anything.
for l in it_IT.UTF-8 C.UTF-8; do
    if [ "$(LC_ALL=$l locale 2>&1 >/dev/null)" = "" ] && [ "$l" != "${LC_ALL:-${LANG:-}}" ]; then
        export LC_ALL=$l
        break
    fi
done
export TZ=Pacific/Kiritimati
umask 0077
cmake -S "$copia" -B "$altrove/costruzione" -G "$(impostazione CMAKE_GENERATOR)" \
    -DCMAKE_BUILD_TYPE="$(impostazione CMAKE_BUILD_TYPE)" \
    -DCMAKE_CXX_COMPILER="$(impostazione CMAKE_CXX_COMPILER)" \
    -DCMAKE_CXX_FLAGS="$(impostazione CMAKE_CXX_FLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(impostazione CMAKE_EXE_LINKER_FLAGS)" \
    -DGARVELO_INDURIMENTO="$(impostazione GARVELO_INDURIMENTO)" \
    -DBUILD_TESTING=OFF >"$altrove/cmake.log" || { cat "$altrove/cmake.log"; exit 1; }
cmake --build "$altrove/costruzione" -j "$(nproc)" --target garvelo distribuzione >"$altrove/build.log" ||
    { tail -30 "$altrove/build.log"; exit 1; }
# Packed under the same umask, the package holds the same files and folders
# with the same modes: only its outer archive's own member modes follow the
# umask of whoever packs. Packed under the usual one, it is the same package.
cpack -G DEB -B "$altrove/chiuso" --config "$altrove/costruzione/CPackConfig.cmake" >/dev/null
chiuso=$(ls "$altrove"/chiuso/garvelo_*.deb)
for parte in control.tar data.tar; do
    membro=$(ar t "$pacchetto" | grep "^$parte")
    if ! cmp -s <(ar p "$pacchetto" "$membro") <(ar p "$chiuso" "$membro"); then
        echo "packed under umask $(umask), the package's $membro differs:"
        diff <(dpkg-deb -c "$pacchetto") <(dpkg-deb -c "$chiuso") | head -20
        exit 1
    fi
done
umask 0022
cpack -G DEB -B "$altrove/pacchetto" --config "$altrove/costruzione/CPackConfig.cmake" >/dev/null
secondo=$(ls "$altrove"/pacchetto/garvelo_*.deb)
if cmp -s "$pacchetto" "$secondo"; then
    echo "the second build gives the same package: $(sha256sum <"$pacchetto" | cut -d' ' -f1)"
else
    echo "the second build gives another package"
    if command -v diffoscope >/dev/null; then
        diffoscope "$pacchetto" "$secondo" | head -80 || true
    fi
    exit 1
fi
