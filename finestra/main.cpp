#include <QApplication>

#include "Form1.h"
#include "Traduzioni.h"

int main(int argc, char* argv[]) {
    QApplication Applicazione(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Garvelo"));
    CaricaItaliano(Applicazione);
    // Lets the desktop match the window to its menu entry and icon.
    QApplication::setDesktopFileName(QStringLiteral(GARVELO_ID));
    Form1 Finestra;
    Finestra.show();
    return QApplication::exec();
}
