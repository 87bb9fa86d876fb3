#include "Avvio.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <clocale>  // with the POSIX newlocale and uselocale

#include "Caratteri.h"
#include "Traduzioni.h"

namespace {

std::thread CaricaConfigurazioneCaratteri() {
    // fontconfig reads the numbers of its configuration files with the
    // locale's decimal point, and QApplication's constructor (and the gtk3
    // theme after it) sets the program's locale meanwhile. A C locale of the
    // thread's own reads them alike whatever the program's locale is or
    // becomes, and the thread never looks at the program's locale at all.
    return std::thread([] {
        locale_t C = newlocale(LC_ALL_MASK, "C", nullptr);
        const locale_t Prima = C != nullptr ? uselocale(C) : nullptr;
        FcInit();
        if (C != nullptr) {
            uselocale(Prima);
            freelocale(C);
        }
    });
}

void PreparaApplicazione(QApplication& Applicazione) {
    CaricaItaliano(Applicazione);
    // The window's font before any widget is made, so that no font the
    // window never shows is loaded at start. Then, as setting the program's
    // font forgets those of kinds of widget, the desktop's font for what
    // keeps the desktop's look: the hints, every menu, the message box.
    QApplication::setFont(FontDi(StileCarattere::Finestra));
    for (const char* Genere : {"QTipLabel", "QMenu", "QMessageBox"}) {
        QApplication::setFont(FontDesktop(), Genere);
    }
}

}  // namespace

Programma::Programma(int& argc, char** argv)
    : Caratteri(CaricaConfigurazioneCaratteri()), Applicazione(argc, argv) {
    QApplication::setApplicationName(QStringLiteral(GARVELO_NOME));
    // Lets the desktop match the window to its menu entry and icon.
    QApplication::setDesktopFileName(QStringLiteral(GARVELO_ID));
    Caratteri.join();
    PreparaApplicazione(Applicazione);
}
