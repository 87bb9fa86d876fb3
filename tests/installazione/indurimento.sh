#!/usr/bin/env bash
# Checks the hardening of a packaged program with Debian's hardening-check,
# and that of its build against Debian's flags:
#   indurimento.sh PROGRAM BUILD
# Every line must say yes, but for what no build of a program can earn on
# this system, each exception checked for what it claims:
# - stack clash "unknown": no frame of the program is large enough to need probes;
# - fortified functions "only unprotected functions found": the program calls
#   none of the C library's checked functions itself; the only unchecked ones
#   are the copies that the C++ library makes through compiler built-ins, which
#   the C library's checked versions never see, and the build does ask for them;
# - control-flow protection "not found": the C library's own start files carry
#   no mark, so the linker can mark no program; the program's code itself is
#   instrumented (it has its branch-target instructions);
# - branch protection: an arm64 feature, asked for on arm64 only.
set -euo pipefail
programma=$1
build=$2

opzioni=()
if [ "$(dpkg --print-architecture)" != arm64 ] && grep -q nobranchprotection "$(command -v hardening-check)"; then
    opzioni+=(--nobranchprotection)
fi
rapporto=$(hardening-check --verbose "${opzioni[@]}" "$programma" || true)
echo "$rapporto"

# Counted rather than asked with grep -q, which would cut the pipe short.
marcato() { [ "$(readelf -n "$1" | grep -c 'x86 feature: IBT, SHSTK')" -gt 0 ]; }
bersagli() { objdump -d "$1" | grep -c endbr64 || true; }

esito=0
while IFS= read -r riga; do
    case $riga in
    *": yes" | *" (ignored)" | "$programma:" | "	unprotected: "*) ;;
    " Stack clash protection: unknown, no -fstack-clash-protection instructions found") ;;
    " Fortify Source functions: no, only unprotected functions found!")
        altre=$(grep -oP '^\tunprotected: \K.*' <<<"$rapporto" | grep -vxE 'memcpy|memmove|memset' || true)
        chiesto=$(grep -c -- '-D_FORTIFY_SOURCE=' "$build/compile_commands.json" || true)
        if [ -n "$altre" ] || [ "$chiesto" -eq 0 ]; then
            echo "fortification missing (unchecked: ${altre:-only the copies of the C++ library}; asked for in $chiesto compilations)"
            esito=1
        fi
        ;;
    " Control flow integrity: no, not found!")
        avvio=$(c++ -print-file-name=Scrt1.o)
        if marcato "$avvio" || [ "$(bersagli "$programma")" -eq 0 ]; then
            echo "control-flow protection missing ($avvio is marked, or the program has no branch targets)"
            esito=1
        fi
        ;;
    *)
        echo "hardening missing: $riga"
        esito=1
        ;;
    esac
done <<<"$rapporto"
# Every compilation of the program's own sources carries every flag that
# Debian's packages get (dpkg-buildflags with hardening=+all), asked in the
# source folder, so that its file-prefix map names the same folder.
sorgenti=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
bandiere() { (cd "$sorgenti" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"); }
read -ra attese <<<"$(bandiere CPPFLAGS) $(bandiere CXXFLAGS)"
# The compile commands of the program's own objects, one a line.
comandi_del_programma() {
    sed -n 's/^ *"command": "\(.*\)",$/\1/p' "$1/compile_commands.json" |
        grep -E -- ' -o (calcolo|finestra)/CMakeFiles/(calcolo|finestra|garvelo)\.dir/'
}
mapfile -t comandi < <(comandi_del_programma "$build")
[ ${#comandi[@]} -gt 0 ] || { echo "no compile command of the program's in $build"; esito=1; }
for comando in "${comandi[@]}"; do
    for b in "${attese[@]}"; do
        if [[ " $comando " != *" $b "* ]]; then
            echo "compile flag $b missing from: $comando"
            esito=1
        fi
    done
done
echo "the program's ${#comandi[@]} compilations carry: ${attese[*]}"

# A packager's own fortification level is kept, not overridden.
prova=$(mktemp -d)
trap 'rm -rf "$prova"' EXIT
cmake -S "$sorgenti" -B "$prova" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
    -DCMAKE_CXX_FLAGS=-D_FORTIFY_SOURCE=3 >/dev/null
mapfile -t comandi < <(comandi_del_programma "$prova")
for comando in "${comandi[@]}"; do
    if [[ " $comando " != *" -D_FORTIFY_SOURCE=3 "* || " $comando " == *"_FORTIFY_SOURCE=2"* ||
        " $comando " == *"-U_FORTIFY_SOURCE"* ]]; then
        echo "the packager's -D_FORTIFY_SOURCE=3 is not what compiles: $comando"
        esito=1
    fi
done
exit $esito
