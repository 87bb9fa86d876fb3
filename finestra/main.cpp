/*
 * Runs the window until the event loop ends.
 */
#include "Avvio.h"
#include "Form1.h"

int main(int argc, char* argv[]) {
    // Built before the window and destroyed after it.
    const Programma Avvio(argc, argv);
    Form1 Finestra;
    Finestra.show();
    return QApplication::exec();
}
