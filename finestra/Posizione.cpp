/*
 * Fits a frame into the available area by clamping each axis on its own.
 */
#include "Posizione.h"

#include <algorithm>

namespace {

int SuUnAsse(int Prescritta, int Lunghezza, int Inizio, int Spazio) {
    const int Ultima = Inizio + Spazio - Lunghezza;  // the last start that still fits
    // std::clamp needs ordered bounds, so a frame longer than the area is caught first: width 800
    // in 0 to 600 gives 0.
    return Ultima < Inizio ? Inizio : std::clamp(Prescritta, Inizio, Ultima);
}

}  // namespace

QPoint PosizioneCornice(QPoint Prescritta, QSize Cornice, const QRect& Disponibile) {
    return {SuUnAsse(Prescritta.x(), Cornice.width(), Disponibile.x(), Disponibile.width()),
            SuUnAsse(Prescritta.y(), Cornice.height(), Disponibile.y(), Disponibile.height())};
}
