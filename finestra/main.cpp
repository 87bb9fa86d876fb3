#include <QApplication>

#include "Avvio.h"
#include "Form1.h"

int main(int argc, char* argv[]) {
    std::thread Caratteri = CaricaConfigurazioneCaratteri();
    QApplication Applicazione(argc, argv);
    QApplication::setApplicationName(QStringLiteral(GARVELO_NOME));
    Caratteri.join();
    PreparaApplicazione(Applicazione);
    // Lets the desktop match the window to its menu entry and icon.
    QApplication::setDesktopFileName(QStringLiteral(GARVELO_ID));
    Form1 Finestra;
    Finestra.show();
    return QApplication::exec();
}
