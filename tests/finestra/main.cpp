#include <QApplication>
#include <QTest>

#include "Avvio.h"
#include "Prove.h"

int main(int argc, char* argv[]) {
    QApplication Applicazione(argc, argv);
    PreparaApplicazione(Applicazione);  // as the program does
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
