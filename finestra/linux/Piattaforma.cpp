// Linux desktops: the fonts and Qt's texts are installed beside Qt, as the
// package's dependencies bring them, and Qt follows the desktop's theme.
#include "Piattaforma.h"

#include <QLibraryInfo>

bool CaratteriIncorporati() { return false; }

QString CartellaTraduzioni() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

void AdattaAlDesktop(QApplication& /*Applicazione*/) {}
