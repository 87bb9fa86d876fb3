// What the program sets up once, before its window is made.
#pragma once

class QApplication;

// Qt's own texts in Italian, the window's font as the program's, and the
// desktop's own font kept for what the desktop draws: the message box, the
// menus and the hints.
void PreparaApplicazione(QApplication& Applicazione);
