// Reads the window as a user sees it: the four entries and the eight results.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

// In entry order, and in result order Re Zn, Im Zn, Re Z, Im Z, Re Y, Im Y, Re Yn, Im Yn.
inline const char* const Caselle[] = {"Text1", "Text5", "Text3", "Text4"};
inline const char* const Risultati[] = {"Label22", "Label34", "Label29", "Label32",
                                        "Label30", "Label33", "Label37", "Label38"};

template <typename T>
T* Trova(const QWidget* Finestra, const char* Nome) {
    auto* W = Finestra->findChild<T*>(QString::fromLatin1(Nome));
    if (W == nullptr) {
        qFatal("no control %s", Nome);
    }
    return W;
}

QStringList Voci(const QWidget* Finestra);

// Types a text into a widget key by key, each key carrying its character, so
// that characters no keyboard has arrive as typed too.
void Digita(QWidget* Dove, const QString& Testo);
QStringList Campi(const QWidget* Finestra);
