/*
 * Runs the four window test classes one after another under a single program start. The results
 * are ORed together, so a failure in one doesn't stop the next but still makes the exit code
 * nonzero.
 */
#include <QApplication>
#include <QTest>

#include "Ambiente.h"
#include "Avvio.h"
#include "Prove.h"

int main(int argc, char* argv[]) {
    ImpostaAmbiente(argc, argv);
    const Programma Avvio(argc, argv);  // as the program starts
    int Esito = 0;
    {
        ProvaDisegno Disegno;
        Esito |= QTest::qExec(&Disegno, argc, argv);
    }
    {
        ProvaForm1 Comportamento;
        Esito |= QTest::qExec(&Comportamento, argc, argv);
    }
    {
        ProvaAccessibilita Accessibilita;
        Esito |= QTest::qExec(&Accessibilita, argc, argv);
    }
    {
        ProvaPosizione Posizione;
        Esito |= QTest::qExec(&Posizione, argc, argv);
    }
    return Esito;
}
