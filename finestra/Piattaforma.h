// What differs between the systems the program runs on. Each system has its
// own source file, in the folder of its name, and the build takes one.
#pragma once

#include <QString>

class QApplication;

// Loads the fonts the program carries, where it carries any, and says whether
// the window must use them rather than fonts installed under the names it asks for.
bool CaratteriIncorporati();

// Where Qt's own texts in Italian are.
QString CartellaTraduzioni();

// Fits the toolkit to the desktop, once the application exists.
void AdattaAlDesktop(QApplication& Applicazione);
