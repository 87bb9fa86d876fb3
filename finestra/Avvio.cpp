#include "Avvio.h"

#include "Caratteri.h"
#include "Piattaforma.h"
#include "Traduzioni.h"

Programma::Programma(int& argc, char** argv)
    : Caratteri(PreparaCaratteri()), Applicazione(argc, argv) {
    if (Caratteri.joinable()) {
        Caratteri.join();
    }
    QApplication::setApplicationName(QStringLiteral(GARVELO_NOME));
    // Lets the desktop match the window to its menu entry and icon.
    QApplication::setDesktopFileName(QStringLiteral(GARVELO_ID));
    CaricaItaliano(Applicazione);
    AdattaAlDesktop(Applicazione);
    // The window's font as the program's, so that the window and every
    // control take it from there, set before any widget is made, so that no
    // font the window never shows is loaded at start. Then, as setting the
    // program's font forgets those of kinds of widget, the desktop's font
    // for what keeps the desktop's look: the hints, every menu, the message box.
    QApplication::setFont(FontDi(StileCarattere::Finestra));
    for (const char* Genere : {"QTipLabel", "QMenu", "QMessageBox"}) {
        QApplication::setFont(FontDesktop(), Genere);
    }
}
