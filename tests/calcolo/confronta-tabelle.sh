#!/usr/bin/env bash
# Compares the result tables of two builds of the calculation (Tabella.cpp):
#   tests/calcolo/confronta-tabelle.sh 'COMMAND ONE' 'COMMAND TWO'
# Where the two C libraries' tangents agree the results and the readings must
# agree to the last digit; where the tangents differ, they may differ too,
# and each such case is listed, not hidden.
set -euo pipefail
uno=$(mktemp)
due=$(mktemp)
trap 'rm -f "$uno" "$due"' EXIT
eval "$1" | tr -d '\r' >"$uno"
eval "$2" | tr -d '\r' >"$due"
[ -s "$uno" ] && [ "$(wc -l <"$uno")" -eq "$(wc -l <"$due")" ] || {
    echo "confronta-tabelle: the two tables differ in length" >&2
    exit 1
}
paste "$uno" "$due" | awk -F'\t' '
    {
        n = NF / 2
        diversi = 0
        for (i = 3; i <= n; ++i) if ($i != $(i + n)) diversi = 1
        if (!diversi) next
        if ($2 == $(2 + n)) {
            print "confronta-tabelle: case " $1 " differs with the same tangent:\n  " $0 > "/dev/stderr"
            errori++
            next
        }
        tangente++
        print "case " $1 ", tangents " $2 " and " $(2 + n) ":"
        for (i = 7; i <= n; ++i) if ($i != $(i + n)) print "  field " i - 6 ": " $i " against " $(i + n)
    }
    END {
        print NR " cases: " tangente + 0 " differ where the tangents differ, " errori + 0 " where they agree"
        exit errori > 0
    }'
