#pragma once

#include <QObject>

// Every control where it belongs, looking as it should, its caption fitting.
class ProvaDisegno : public QObject {
    Q_OBJECT
private slots:
    void controlli_data();
    void controlli();
    void didascalieEntrano();
    void risultatiLunghiEntrano_data();
    void risultatiLunghiEntrano();
    void caratteriSostituti();
    void lambda();
    void icona();
    void finestra();
    void contrasto_data();
    void contrasto();
    void contornoComeLinee();
    void sfondoEntroIlBordo();
    void segnoDelFuoco_data();
    void segnoDelFuoco();
    void pulsantiARiposo();
};

// The window used as a person uses it: typing, clicking, reading.
class ProvaForm1 : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void calcola_data();
    void calcola();
    void primoCalcolaSenzaDati();
    void rifiutoDopoSuccesso();
    void rifiuti_data();
    void rifiuti();
    void invioPremeIlPulsante_data();
    void invioPremeIlPulsante();
    void lettereAmmesseFinoACalcola();
    void reset();
    void resetSuFinestraVuota();
    void ordineDelFuoco();
    void risultatiSelezionabili();
    void risultatiLettiDalloScreenReader();
    void letture();
    void doppioClic_data();
    void doppioClic();
    void menuRisultati();
    void menuCaselleInItaliano();
    void menuCaselle();
    void clicSenzaSelezione();
    void nienteMentreIlMessaggio();
    void resetNonLasciaAnnulla();
    void resetTieneIlFuocoDaInattiva();
    void caratteriDelDesktop();
    void coloriSeguonoIlDesktop();
    void cliccoSullaStrisciaCoperta_data();
    void cliccoSullaStrisciaCoperta();
    void esciTerminaIlProgramma();
    void chiusuraTerminaIlProgramma();

private:
    class Form1* Finestra = nullptr;
};

// What a screen reader gets from the window, and that whatever it asks of a
// text gets an answer.
class ProvaAccessibilita : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pezziDiTesto_data();
    void pezziDiTesto();
    void ogniRichiestaRisponde_data();
    void ogniRichiestaRisponde();
    void estensioniDeiCaratteri_data();
    void estensioniDeiCaratteri();
    void estensioniInUnaCasellaLunga();
    void esposizione();
    void annuncioDopoCalcola();
    void selezioniEstreme();
    void testoComeLoLeggeCalcola();

private:
    class Form1* Finestra = nullptr;
};

// Where the window opens on screens of every size and scale.
class ProvaPosizione : public QObject {
    Q_OBJECT
private slots:
    void tabella_data();
    void tabella();
    void finestraSulloSchermo();
    void restaDoveMessa();
};
