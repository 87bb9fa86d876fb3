// The fonts the window asks for, and their free stand-ins where missing.
#pragma once

#include <QFont>

#include "Controlli.h"

// Maps the window's font names to installed fonts; safe to call more than once.
void PreparaCaratteri();

QFont FontDi(Carattere Quale);

// A caption in the Symbol font as it must be shown: where no real Symbol font
// turns "l" into λ, the λ itself.
QString TestoSimbolo(const char* Caption);
