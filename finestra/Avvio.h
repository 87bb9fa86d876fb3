// How the program starts, once, before its window is made: the same for the
// program itself and for the tests and benchmarks that run its window.
#pragma once

#include <QApplication>
#include <thread>

// The fonts prepared beside the toolkit's own start-up; then the application
// with Qt's texts in Italian, the program's name and desktop entry, the
// window's font as the program's and the desktop's own for what the desktop
// draws: the message box, the menus and the hints.
class Programma {
public:
    Programma(int& argc, char** argv);

private:
    std::thread Caratteri;  // before the application: it starts first
    QApplication Applicazione;
};
