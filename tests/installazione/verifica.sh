#!/usr/bin/env bash
# Installs the program the way a user gets it and checks what lands:
#   verifica.sh albero BUILD ID   cmake --install into a scratch root
#   verifica.sh deb BUILD ID      cpack's .deb: its control data, lintian, unpacked into a scratch root
# ID is the application id the desktop files are named after.
set -euo pipefail
modo=$1
build=$(realpath "$2")
id=$3
radice=$(mktemp -d)
trap 'rm -rf "$radice"' EXIT

case $modo in
albero)
    DESTDIR=$radice cmake --install "$build" --prefix /usr >/dev/null
    ;;
deb)
    uscita=$(mktemp -d)
    trap 'rm -rf "$radice" "$uscita"' EXIT
    cpack -G DEB -B "$uscita" --config "$build/CPackConfig.cmake" >/dev/null
    pacchetto=$(ls "$uscita"/garvelo_*.deb)
    dipendenze=$(dpkg-deb -f "$pacchetto" Depends)
    echo "Depends: $dipendenze"
    for d in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-liberation qt6-translations-l10n; do
        grep -qw "$d" <<<"$dipendenze" || { echo "missing dependency $d"; exit 1; }
    done
    [ "$(dpkg-deb -f "$pacchetto" Package)" = garvelo ]
    grep -qw qt6-wayland <<<"$(dpkg-deb -f "$pacchetto" Recommends)" || { echo "qt6-wayland not recommended"; exit 1; }
    # A long description below the summary line.
    [ "$(dpkg-deb -f "$pacchetto" Description | wc -l)" -gt 3 ] || { echo "no long description"; exit 1; }
    lintian --fail-on error,warning --tag-display-limit 0 "$pacchetto"
    dpkg-deb -x "$pacchetto" "$radice"
    ;;
*)
    echo "usage: verifica.sh albero|deb BUILD ID" >&2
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
