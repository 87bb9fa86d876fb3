// Linux desktops: the fonts and Qt's texts are installed beside Qt, as the
// package's dependencies bring them, and Qt follows the desktop's theme.
#include "Piattaforma.h"

#include <fontconfig/fontconfig.h>

#include <QLibraryInfo>
#include <clocale>  // with the POSIX newlocale and uselocale

bool CaratteriIncorporati() { return false; }

// fontconfig reads all its configuration files and font caches the first
// time it is asked, a third of the start-up, while the toolkit meanwhile
// connects to the display and loads its plug-ins, needing no font. It reads
// the numbers in those files with the locale's decimal point, and the
// application sets the program's locale meanwhile: a C locale of the
// thread's own reads them alike, and never looks at the program's.
std::thread PreparaCaratteri() {
    return std::thread([] {
        const locale_t C = newlocale(LC_ALL_MASK, "C", nullptr);
        const locale_t Prima = C != nullptr ? uselocale(C) : nullptr;
        FcInit();
        if (C != nullptr) {
            uselocale(Prima);
            freelocale(C);
        }
    });
}

QString CartellaTraduzioni() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

void AdattaAlDesktop(QApplication& /*Applicazione*/) {}
