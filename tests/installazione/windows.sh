#!/usr/bin/env bash
# Makes and checks what a Windows user downloads, in a Wine prefix of its own:
#   tests/installazione/windows.sh BUILD-FOLDER APPLICATION-ID
# the zip holds one self-contained window program and the licences, and the
# program opens its window; the installer installs for the user silently,
# with a Start-menu entry and an entry among the installed apps, and its
# uninstaller removes all of that silently.
set -euo pipefail
costruzione=$1
radice=$(dirname "$0")/../..
cmake --build "$costruzione" --target pacchetti_windows >"$costruzione/pacchetti.log" 2>&1 ||
    { cat "$costruzione/pacchetti.log"; exit 1; }
zip=$(realpath "$costruzione"/pacchetti/*-windows-x64.zip)
installatore=$(realpath "$costruzione"/pacchetti/*-windows-x64-installa.exe)
source "$radice/scripts/schermo.sh"

lavoro=$(mktemp -d)
export WINEPREFIX=$lavoro/wine WINEDEBUG=-all LANG=it_IT.UTF-8 LC_ALL=it_IT.UTF-8
avvia_schermo
export DISPLAY=$schermo
trap 'wineserver -k 2>/dev/null || true; kill $xvfb 2>/dev/null || true; rm -rf "$lavoro"' EXIT
sbaglia() {
    echo "windows.sh: $*" >&2
    exit 1
}

# The zip: the program and the licences, in one folder.
(cd "$lavoro" && cmake -E tar xf "$zip")
cartella=$lavoro/Garvelo
for f in garvelo.exe LICENSE.txt licenze/Qt/LEGGIMI.txt licenze/Qt/LGPL-3.0-only.txt \
    licenze/Qt/GPL-3.0-only.txt licenze/Qt/COSTRUZIONE.txt licenze/Liberation.txt \
    licenze/Qt/3rdparty/freetype/FTL.TXT; do
    [ -s "$cartella/$f" ] || sbaglia "the zip lacks $f"
done

# A window program that needs only Windows' own DLLs, with Windows'
# defences on, no link time in it, its icon and version.
intestazione=$(x86_64-w64-mingw32-objdump -p "$cartella/garvelo.exe")
grep -q 'Subsystem.*(Windows GUI)' <<<"$intestazione" || sbaglia "garvelo.exe is not a window program"
caratteristiche=$((16#$(awk '/^DllCharacteristics/ { print $2 }' <<<"$intestazione")))
# HIGH_ENTROPY_VA, DYNAMIC_BASE, NX_COMPAT
[ $((caratteristiche & 0x160)) -eq $((0x160)) ] || sbaglia "garvelo.exe lacks ASLR or DEP"
grep -q 'Time/Date.*1970' <<<"$intestazione" || sbaglia "garvelo.exe carries its link time"
if grep 'DLL Name' <<<"$intestazione" | grep -iE 'qt6|libstdc|libgcc|winpthread|libssp'; then
    sbaglia "garvelo.exe needs DLLs that Windows lacks"
fi
x86_64-w64-mingw32-objdump -h "$cartella/garvelo.exe" | grep -q '\.rsrc' || sbaglia "garvelo.exe has no resources"
grep -qaP 'F\x00i\x00l\x00e\x00V\x00e\x00r\x00s\x00i\x00o\x00n' "$cartella/garvelo.exe" ||
    sbaglia "garvelo.exe has no version"

# The portable program opens its window.
wineboot -i >/dev/null 2>&1
wine "$cartella/garvelo.exe" >/dev/null 2>&1 &
timeout 120 xdotool search --sync --name '^Tevrano$' >/dev/null || sbaglia "the portable program showed no window"
wineserver -k
wineserver -w

# The installer, silently, for this user only.
wine "$installatore" /S
wineserver -w
utente=$(find "$WINEPREFIX/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -1)
programmi=$utente/AppData/Local/Programs/Garvelo
menu=$utente/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/Garvelo.lnk
chiave='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\'"$2"
[ -f "$programmi/garvelo.exe" ] || sbaglia "the installer put no garvelo.exe in the user's programs"
[ -f "$programmi/disinstalla.exe" ] || sbaglia "the uninstaller is not beside garvelo.exe"
cmp -s "$programmi/garvelo.exe" "$cartella/garvelo.exe" || sbaglia "the installed program is not the zip's"
[ -f "$menu" ] || sbaglia "no Start-menu entry"
wine reg query "$chiave" /v DisplayName 2>/dev/null | grep -q Garvelo || sbaglia "not among the installed apps"
wine reg query "$chiave" /v QuietUninstallString 2>/dev/null | grep -q 'disinstalla.exe" /S' ||
    sbaglia "no silent uninstall among the installed apps"

# The uninstaller, silently: it runs on from a copy of itself, so wait for
# every program of the prefix to end.
wine "$programmi/disinstalla.exe" /S
wineserver -w
[ ! -e "$programmi" ] || sbaglia "the uninstaller left $(find "$programmi" | head -5)"
[ ! -e "$menu" ] || sbaglia "the uninstaller left the Start-menu entry"
if wine reg query "$chiave" >/dev/null 2>&1; then
    sbaglia "the uninstaller left the entry among the installed apps"
fi
echo "windows.sh: the zip and the installer are as a Windows user needs them"
