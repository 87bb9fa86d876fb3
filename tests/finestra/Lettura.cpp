#include "Lettura.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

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

void Digita(QWidget* Dove, const QString& Testo) {
    for (const QChar c : Testo) {
        QTest::sendKeyEvent(QTest::Click, Dove, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}
