#!/usr/bin/env bash
# Builds the package a second time, from a copy of the sources in another
# folder, with other file times, and checks that it is the same byte for byte:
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
cmake -S "$copia" -B "$altrove/costruzione" -G "$(impostazione CMAKE_GENERATOR)" \
    -DCMAKE_BUILD_TYPE="$(impostazione CMAKE_BUILD_TYPE)" \
    -DCMAKE_CXX_COMPILER="$(impostazione CMAKE_CXX_COMPILER)" \
    -DCMAKE_CXX_FLAGS="$(impostazione CMAKE_CXX_FLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(impostazione CMAKE_EXE_LINKER_FLAGS)" \
    -DGARVELO_INDURIMENTO="$(impostazione GARVELO_INDURIMENTO)" \
    -DBUILD_TESTING=OFF >"$altrove/cmake.log" || { cat "$altrove/cmake.log"; exit 1; }
cmake --build "$altrove/costruzione" -j "$(nproc)" --target garvelo distribuzione >"$altrove/build.log" ||
    { tail -30 "$altrove/build.log"; exit 1; }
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
