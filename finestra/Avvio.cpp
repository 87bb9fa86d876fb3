#include "Avvio.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QToolTip>

#include "Caratteri.h"
#include "Traduzioni.h"

std::thread CaricaConfigurazioneCaratteri() {
    return std::thread([] { FcInit(); });
}

void PreparaApplicazione(QApplication& Applicazione) {
    CaricaItaliano(Applicazione);
    // The window's font before any widget is made, so that no font the
    // window never shows is loaded at start; the hints keep the desktop's.
    QToolTip::setFont(FontDesktop());
    QApplication::setFont(FontDi(StileCarattere::Finestra));
}
