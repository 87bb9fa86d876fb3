// The fonts the window asks for, and their free stand-ins where missing.
#pragma once

#include <QFont>

#include "Controlli.h"

// The font of a kind of control: "MS Sans Serif" or "Symbol" where installed,
// otherwise their free stand-ins.
QFont FontDi(StileCarattere Quale);

// The desktop's own font, for what keeps the desktop's look: the message
// box, the menus and the hints.
QFont FontDesktop();

// A caption in the Symbol font as it must be shown: where no real Symbol font
// turns "l" into λ, the λ itself.
QString TestoSimbolo(const char* Caption);
