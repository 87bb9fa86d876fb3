// One control of the window made from its row of the control table.
#pragma once

#include "Controlli.h"

class QWidget;

// The widget of a row, named, placed, lettered and coloured as the row says.
QWidget* Crea(const Controllo& C, QWidget* Genitore);
