// The floor of start-up: a plain X window of the same size, filled white by
// the server, with no toolkit at all.
#include <X11/Xlib.h>

#include <cstdio>

int main() {
    Display* D = XOpenDisplay(nullptr);
    if (D == nullptr) {
        std::fputs("finestra_xlib: no display\n", stderr);
        return 2;
    }
    const int Schermo = DefaultScreen(D);
    const Window W = XCreateSimpleWindow(D, RootWindow(D, Schermo), 104, 143, 630, 410, 0,
                                         BlackPixel(D, Schermo), WhitePixel(D, Schermo));
    XStoreName(D, W, "Xlib");
    XMapWindow(D, W);
    XFlush(D);
    for (XEvent Evento;;) {
        XNextEvent(D, &Evento);
    }
}
