// Answers the window's message boxes in place of a person, keeping what each
// one showed.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>
#include <vector>

struct Messaggio {
    QString Titolo;
    QString Testo;
    QMessageBox::Icon Icona;
    int Pulsanti;
    bool Modale;
};

class CatturaMessaggi : public QObject {
public:
    CatturaMessaggi();
    std::vector<Messaggio> Visti;

private:
    QTimer Sentinella;
};
