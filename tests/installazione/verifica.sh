#!/usr/bin/env bash
# Installs the program the way a user gets it and checks what lands:
#   verifica.sh albero BUILD ID          cmake --install into a scratch root
#   verifica.sh deb BUILD ID SOURCES     cpack's .deb: its control data, lintian, the hardening
#                                        of the program, the same package from a second build
#                                        of SOURCES elsewhere, unpacked into a scratch root
# ID is the application id the desktop files are named after.
set -euo pipefail
modo=$1
build=$(realpath "$2")
id=$3
radice=$(mktemp -d)
trap 'rm -rf "$radice"' EXIT
cartella=$(dirname "$(realpath "$0")")

case $modo in
albero)
    DESTDIR=$radice cmake --install "$build" --prefix /usr >/dev/null
    ;;
deb)
    uscita=$(mktemp -d)
    trap 'rm -rf "$radice" "$uscita"' EXIT
    cpack -G DEB -B "$uscita" --config "$build/CPackConfig.cmake" >/dev/null
    pacchetto=$(ls "$uscita"/garvelo_*.deb)
    echo "Depends: $(dpkg-deb -f "$pacchetto" Depends)"
    # The package names of a field alone, one a line, without versions or alternatives.
    nomi_di() { dpkg-deb -f "$pacchetto" "$1" | tr ',|' '\n\n' | awk '{ print $1 }'; }
    nomi=$(nomi_di Depends)
    # Every library the program loads comes with a package it depends on;
    # the names differ between releases (libqt6core6, libqt6core6t64).
    programma=$build/finestra/garvelo
    mapfile -t librerie < <(objdump -p "$programma" | awk '$1 == "NEEDED" { print $2 }')
    [ ${#librerie[@]} -gt 0 ] || { echo "the program needs no library?"; exit 1; }
    for n in "${librerie[@]}"; do
        l=$(ldd "$programma" | awk -v n="$n" '$1 == n { print $3 }')
        [ -n "$l" ] || { echo "ldd does not find $n"; exit 1; }
        # Files are known to dpkg by the path their package gave, before or after /usr merged.
        d=$(dpkg -S "$(realpath "$l")" 2>/dev/null || dpkg -S "$l") || { echo "no package has $l"; exit 1; }
        d=${d%%:*}
        grep -qxF "$d" <<<"$nomi" || { echo "missing dependency $d, for $l"; exit 1; }
    done
    # And what the program needs beyond them, as the sources list it.
    raccomandati=$(nomi_di Recommends)
    while read -r parola d; do
        case $parola in
        raccomanda) grep -qxF "$d" <<<"$raccomandati" || { echo "$d not recommended"; exit 1; } ;;
        *) grep -qxF "$parola" <<<"$nomi" || { echo "missing dependency $parola"; exit 1; } ;;
        esac
    done < <(grep -v '^#' "$4/distribuzione/linux/dipendenze.txt" | grep .)
    [ "$(dpkg-deb -f "$pacchetto" Package)" = garvelo ]
    # A long description below the summary line.
    [ "$(dpkg-deb -f "$pacchetto" Description | wc -l)" -gt 3 ] || { echo "no long description"; exit 1; }
    lintian --fail-on error,warning --tag-display-limit 0 "$pacchetto"
    dpkg-deb -x "$pacchetto" "$radice"
    "$cartella/indurimento.sh" "$radice/usr/bin/garvelo" "$build"
    "$cartella/riproducibile.sh" "$4" "$build" "$pacchetto"
    ;;
*)
    echo "usage: verifica.sh albero BUILD ID | deb BUILD ID SOURCES" >&2
    exit 2
    ;;
esac

for f in usr/bin/garvelo \
         usr/share/man/man1/garvelo.1.gz \
         usr/share/doc/garvelo/copyright \
         usr/share/doc/garvelo/changelog.gz \
         usr/share/applications/$id.desktop \
         usr/share/metainfo/$id.metainfo.xml \
         usr/share/icons/hicolor/32x32/apps/$id.png \
         usr/share/icons/hicolor/scalable/apps/$id.svg; do
    [ -s "$radice/$f" ] || { echo "missing $f"; exit 1; }
done
# A PNG signature and a 32 by 32 header.
[ "$(head -c 8 "$radice/usr/share/icons/hicolor/32x32/apps/$id.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ]
[ "$(od -An -tu1 -j16 -N8 "$radice/usr/share/icons/hicolor/32x32/apps/$id.png" | tr -s ' ')" = " 0 0 0 32 0 0 0 32" ]

# The manual page reads without a complaint from man, and names the program.
man --warnings -l "$radice/usr/share/man/man1/garvelo.1.gz" 2>&1 >/dev/null | { ! grep .; }
zcat "$radice/usr/share/man/man1/garvelo.1.gz" | grep -q '^garvelo \\-'
grep -q '^License: Expat' "$radice/usr/share/doc/garvelo/copyright"
grep -q '<project_license>MIT</project_license>' "$radice/usr/share/metainfo/$id.metainfo.xml"

desktop-file-validate "$radice/usr/share/applications/$id.desktop"
appstreamcli validate --no-net --no-color "$radice/usr/share/metainfo/$id.metainfo.xml"

# The installed program starts and keeps running until it is stopped.
set +e
QT_QPA_PLATFORM=offscreen timeout 3 "$radice/usr/bin/garvelo"
stato=$?
set -e
[ $stato -eq 124 ] || { echo "garvelo ended on its own with status $stato"; exit 1; }
echo "$modo: installed and started"
