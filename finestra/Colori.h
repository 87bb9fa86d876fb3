// The window's colours. The layout's backgrounds are fixed, so its text and
// lines are too: black, whatever the desktop's palette, or a dark theme would
// put near-white text on the orange and white grounds.
#pragma once

#include <QColor>

#include "Controlli.h"

class QWidget;

QColor ColoreDi(ColoreSfondo Quale);

// Gives a control its own background; a transparent one shows its parent's.
void Colora(QWidget* W, ColoreSfondo Quale);

// Black text, frames and lines on the window and all its controls, and the
// entries black on white; the buttons keep the desktop's look, as it is in
// an active window. Made anew from the desktop's palette each time.
void ColoriFissi(QWidget* Finestra);
