// What differs between the systems the program runs on. Each system has its
// own source file, in the folder of its name, and the build takes one.
#pragma once

#include <QString>
#include <thread>

class QApplication;

// Loads the fonts the program carries, where it carries any, and says whether
// the window must use them rather than fonts installed under the names it asks for.
bool CaratteriIncorporati();

// Where Qt's own texts in Italian are.
QString CartellaTraduzioni();

// Fits the toolkit to the desktop, once the application exists.
void AdattaAlDesktop(QApplication& Applicazione);

// Starts what the fonts need and the toolkit's own start-up does not, on a
// thread of its own beside it; joined before the first font is made. Where
// there is nothing to start, a thread that is not running.
std::thread PreparaCaratteri();
