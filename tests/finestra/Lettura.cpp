/*
 * Finds the window's controls by the names in the control table and reads their texts, so that
 * tests can compare entries and results as ordered lists. The name lists fill during static
 * initialisation, so Controlli() has to work before an application object exists.
 */
#include "Lettura.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "Controlli.h"

std::vector<const char*> NomiCaselle() {
    std::vector<const char*> Nomi;
    for (const Controllo& C : Controlli()) {
        if (C.Genere == GenereControllo::Casella) {
            Nomi.push_back(C.Nome);
        }
    }
    return Nomi;
}

std::vector<const char*> NomiRisultati() {
    std::vector<const char*> Nomi;
    // The outer loop runs over CampiRisultato, so the names keep its order whatever the order of
    // the control table.
    for (const calcolo::CampoRisultato& Campo : calcolo::CampiRisultato) {
        for (const Controllo& C : Controlli()) {
            if (C.Campo == Campo.Campo) {
                Nomi.push_back(C.Nome);
            }
        }
    }
    return Nomi;
}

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

QString Separatore() {
    QString Atteso = qEnvironmentVariable("SEPARATORE_ATTESO");
    if (Atteso.isEmpty()) {
        qFatal("SEPARATORE_ATTESO names the separator the results must show");
    }
    return Atteso;
}

void Digita(QWidget* Dove, const QString& Testo) {
    // A character beyond 16 bits arrives as two key events, one for each surrogate.
    for (const QChar c : Testo) {
        QTest::sendKeyEvent(QTest::Click, Dove, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void Attiva(QWidget* Finestra) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    Finestra->activateWindow();
#else
    QApplication::setActiveWindow(Finestra);
#endif
    // On failure QVERIFY returns from this function only; the caller runs on with the failure
    // recorded.
    QVERIFY(QTest::qWaitForWindowActive(Finestra));
}
