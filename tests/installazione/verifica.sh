#!/usr/bin/env bash
# Installs the program the way a user gets it and checks what lands:
#   verifica.sh albero BUILD   cmake --install into a scratch root
#   verifica.sh deb BUILD      cpack's .deb, its control data, unpacked into a scratch root
set -euo pipefail
modo=$1
build=$(realpath "$2")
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
    for d in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-liberation; do
        grep -qw "$d" <<<"$dipendenze" || { echo "missing dependency $d"; exit 1; }
    done
    [ "$(dpkg-deb -f "$pacchetto" Package)" = garvelo ]
    dpkg-deb -x "$pacchetto" "$radice"
    ;;
*)
    echo "usage: verifica.sh albero|deb BUILD" >&2
    exit 2
    ;;
esac

id=org.example.garvelo
for f in usr/bin/garvelo \
         usr/share/applications/$id.desktop \
         usr/share/metainfo/$id.metainfo.xml \
         usr/share/icons/hicolor/32x32/apps/$id.png \
         usr/share/icons/hicolor/scalable/apps/$id.svg; do
    [ -s "$radice/$f" ] || { echo "missing $f"; exit 1; }
done
# A PNG signature and a 32 by 32 header.
[ "$(head -c 8 "$radice/usr/share/icons/hicolor/32x32/apps/$id.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ]
[ "$(od -An -tu1 -j16 -N8 "$radice/usr/share/icons/hicolor/32x32/apps/$id.png" | tr -s ' ')" = " 0 0 0 32 0 0 0 32" ]

desktop-file-validate "$radice/usr/share/applications/$id.desktop"
appstreamcli validate --no-net --no-color "$radice/usr/share/metainfo/$id.metainfo.xml"

# The installed program starts and keeps running until it is stopped.
set +e
QT_QPA_PLATFORM=offscreen timeout 3 "$radice/usr/bin/garvelo"
stato=$?
set -e
[ $stato -eq 124 ] || { echo "garvelo ended on its own with status $stato"; exit 1; }
echo "$modo: installed and started"
