# Starts a virtual display for the scripts that look at the window; sourced.
# After avvia_schermo, $schermo names the display, ready for clients, and the
# display ends with the calling script.

avvia_schermo() {
    local numero
    numero=$(mktemp)
    # The server picks a free display itself and writes its number once ready.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$numero" >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill $xvfb 2>/dev/null || true' EXIT
    local _
    for _ in $(seq 100); do
        if [ -s "$numero" ]; then
            schermo=:$(tr -d '[:space:]' <"$numero")
            rm -f "$numero"
            if kill -0 "$xvfb" 2>/dev/null; then
                return 0
            fi
            break
        fi
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.1
    done
    rm -f "$numero"
    echo "the virtual display did not start (Xvfb $(kill -0 "$xvfb" 2>/dev/null && echo is silent || echo ended))" >&2
    return 1
}
