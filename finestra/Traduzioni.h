// Qt's own texts (the entries' menu, the message box's button) in Italian,
// like the rest of the window, whatever the user's language.
#pragma once

class QCoreApplication;

#include <QString>

#include "Piattaforma.h"

// Loads Qt's Italian translation from its folder, and says whether it did;
// without it the program runs on, in Qt's English.
bool CaricaItaliano(QCoreApplication& Applicazione, const QString& Cartella = CartellaTraduzioni());
