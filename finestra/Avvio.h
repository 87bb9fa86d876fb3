// What the program sets up once, before its window is made.
#pragma once

#include <thread>

class QApplication;

// Loads the font configuration on a thread of its own, which takes some
// milliseconds that the toolkit's own start-up, needing no font, can run
// beside. Join it before PreparaApplicazione.
std::thread CaricaConfigurazioneCaratteri();

// Qt's own texts in Italian, the window's font as the program's, and the
// desktop's own font kept for what the desktop draws: the message box, the
// menus and the hints.
void PreparaApplicazione(QApplication& Applicazione);
