// Where the window's frame goes on the screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The prescribed place where the whole frame fits on the available area
// there; otherwise the nearest place where it does. A frame larger than the
// area keeps its top left corner, and so its title bar, on the area.
QPoint PosizioneCornice(QPoint Prescritta, QSize Cornice, const QRect& Disponibile);
