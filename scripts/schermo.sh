# Starts a virtual display for the scripts that look at the window; sourced.
# After avvia_schermo, $schermo names the display, ready for clients, and the
# display ends with the calling script.

avvia_schermo() {
    local numero=$((190 + RANDOM % 100))
    schermo=:$numero
    Xvfb "$schermo" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill $xvfb 2>/dev/null || true' EXIT
    local _
    for _ in $(seq 100); do
        [ -S /tmp/.X11-unix/X$numero ] && return 0
        sleep 0.1
    done
    echo "the virtual display $schermo did not start" >&2
    return 1
}
