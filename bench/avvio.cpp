// avvio PROGRAM [ARGS...]: starts the program on $DISPLAY and prints the
// milliseconds until its first window is mapped and painted, and the peak
// resident memory in KiB up to then.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

namespace {

using Orologio = std::chrono::steady_clock;

// Waits for the next event, or gives up after Millisecondi.
bool Attendi(Display* D, XEvent& Evento, int Millisecondi) {
    while (XPending(D) == 0) {
        pollfd Fd{ConnectionNumber(D), POLLIN, 0};
        if (poll(&Fd, 1, Millisecondi) <= 0) {
            return false;
        }
    }
    XNextEvent(D, &Evento);
    return true;
}

// A window is painted once its corner is no longer the black of an empty screen.
bool Dipinta(Display* D, Window W) {
    XImage* Immagine = XGetImage(D, W, 2, 2, 1, 1, AllPlanes, ZPixmap);
    if (Immagine == nullptr) {
        return false;
    }
    const unsigned long Pixel = XGetPixel(Immagine, 0, 0);
    XDestroyImage(Immagine);
    return Pixel != 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fputs("usage: avvio PROGRAM [ARGS...]\n", stderr);
        return 2;
    }
    Display* D = XOpenDisplay(nullptr);
    if (D == nullptr) {
        std::fputs("avvio: no display\n", stderr);
        return 2;
    }
    XSelectInput(D, DefaultRootWindow(D), SubstructureNotifyMask);
    XSync(D, False);

    const auto Inizio = Orologio::now();
    const pid_t Figlio = fork();
    if (Figlio == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }

    Window Finestra = 0;
    XEvent Evento;
    while (Finestra == 0) {
        if (!Attendi(D, Evento, 10000)) {
            std::fputs("avvio: no window was mapped\n", stderr);
            kill(Figlio, SIGKILL);
            return 1;
        }
        if (Evento.type == MapNotify) {
            Finestra = Evento.xmap.window;
        }
    }
    while (!Dipinta(D, Finestra)) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const auto Fine = Orologio::now();

    kill(Figlio, SIGTERM);
    int Stato = 0;
    rusage Uso{};
    wait4(Figlio, &Stato, 0, &Uso);
    std::printf("%.1f %ld\n", std::chrono::duration<double, std::milli>(Fine - Inizio).count(),
                Uso.ru_maxrss);
    XCloseDisplay(D);
    return 0;
}
