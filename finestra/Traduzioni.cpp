/*
 * Loads and installs one Qt translation.
 */
#include "Traduzioni.h"

#include <QCoreApplication>
#include <QTranslator>

bool CaricaItaliano(QCoreApplication& Applicazione, const QString& Cartella) {
    // The application owns the translator, which must outlive this call because Qt keeps only a
    // pointer.
    auto* Traduttore = new QTranslator(&Applicazione);
    if (Traduttore->load(QStringLiteral("qtbase_it"), Cartella)) {
        return QCoreApplication::installTranslator(Traduttore);
    }
    delete Traduttore;
    return false;
}
