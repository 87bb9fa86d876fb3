#pragma once

#include <QObject>

// Random use of the whole window, with its invariants checked after each action.
class ProvaScimmia : public QObject {
    Q_OBJECT
private slots:
    void tremilaAzioni();
};
