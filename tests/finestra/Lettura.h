// Reads the window as a user sees it: the four entries and the eight results.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

// The entries in entry order, and the result fields in the order of the
// results (Re Zn, Im Zn, Re Z, Im Z, Re Y, Im Y, Re Yn, Im Yn), as the
// window's control table names them.
std::vector<const char*> NomiCaselle();
std::vector<const char*> NomiRisultati();
inline const std::vector<const char*> Caselle = NomiCaselle();
inline const std::vector<const char*> Risultati = NomiRisultati();

template <typename T>
T* Trova(const QWidget* Finestra, const char* Nome) {
    auto* W = Finestra->findChild<T*>(QString::fromLatin1(Nome));
    if (W == nullptr) {
        qFatal("no control %s", Nome);
    }
    return W;
}

QStringList Voci(const QWidget* Finestra);

// The decimal separator the results must show in this run, as the test's
// settings name it.
QString Separatore();

// Types a text into a widget key by key, each key carrying its character, so
// that characters no keyboard has arrive as typed too.
void Digita(QWidget* Dove, const QString& Testo);

// Makes the window the active one, as a click on its frame would: the focus,
// and its mark, are the active window's.
void Attiva(QWidget* Finestra);
QStringList Campi(const QWidget* Finestra);
