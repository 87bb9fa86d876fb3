#include "Lettura.h"

#include <QLabel>
#include <QLineEdit>

QStringList Voci(const QWidget* Finestra) {
    QStringList Testi;
    for (const char* Nome : Caselle) {
        Testi << Trova<QLineEdit>(Finestra, Nome)->text();
    }
    return Testi;
}

QStringList Campi(const QWidget* Finestra) {
    QStringList Testi;
    for (const char* Nome : Risultati) {
        Testi << Trova<QLabel>(Finestra, Nome)->text();
    }
    return Testi;
}
