// Windows: one self-contained program. It carries the free fonts the window
// is measured in, as "MS Sans Serif" is there only as a bitmap font of fixed
// sizes that cuts the captions, and Qt's Italian texts, as nothing installs them.
#include "Piattaforma.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QPalette>
#include <QStyle>

bool CaratteriIncorporati() {
    // Every font the build put among the program's resources.
    static const bool Caricati = [] {
        const QDir Caratteri(QStringLiteral(":/caratteri"));
        const QStringList Nomi = Caratteri.entryList(QDir::Files);
        bool Tutti = !Nomi.isEmpty();
        for (const QString& Nome : Nomi) {
            Tutti &= QFontDatabase::addApplicationFont(Caratteri.filePath(Nome)) >= 0;
        }
        return Tutti;
    }();
    return Caricati;
}

// The fonts come from the program itself, and Windows has them ready.
std::thread PreparaCaratteri() { return {}; }

QString CartellaTraduzioni() { return QStringLiteral(":/traduzioni"); }

void AdattaAlDesktop(QApplication& Applicazione) {
    // The native Windows styles draw their buttons light whatever the palette,
    // so that a dark palette's light text on them is all but unreadable; Qt's
    // own style draws them in the palette's colours.
    const QPalette Tavolozza = QApplication::palette();
    const bool Scura = Tavolozza.color(QPalette::Window).lightness() <
                       Tavolozza.color(QPalette::WindowText).lightness();
    const QString Stile = Applicazione.style()->name();
    if (Scura && Stile.startsWith(QLatin1String("windows"), Qt::CaseInsensitive)) {
        QApplication::setStyle(QStringLiteral("Fusion"));
    }
}
