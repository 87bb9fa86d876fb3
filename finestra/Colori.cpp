#include "Colori.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

#include "Tratti.h"

QColor ColoreDi(ColoreSfondo Quale) {
    switch (Quale) {
        case ColoreSfondo::Bianco:
            return {255, 255, 255};
        case ColoreSfondo::Arancio:
            return {255, 128, 0};
        case ColoreSfondo::Oliva:
            return {192, 192, 0};
        case ColoreSfondo::GialloPallido:
            return {255, 255, 128};
        case ColoreSfondo::Trasparente:
            break;
    }
    return {};
}

void Colora(QWidget* W, ColoreSfondo Quale) {
    if (Quale == ColoreSfondo::Trasparente) {
        return;
    }
    QPalette Tavolozza = W->palette();
    // An entry's ground is the field inside its frame: the whole rectangle
    // filled would show in the corners of a rounded one. A framed box paints
    // its own, within its border.
    const bool Casella = qobject_cast<QLineEdit*>(W) != nullptr;
    const bool Proprio = qobject_cast<Riquadro*>(W) != nullptr;
    Tavolozza.setColor(Casella ? QPalette::Base : QPalette::Window, ColoreDi(Quale));
    W->setPalette(Tavolozza);
    W->setAutoFillBackground(!Casella && !Proprio);
}

void ColoriFissi(QWidget* Finestra) {
    // From the desktop's palette as it is now, not the window's: this runs
    // again when the desktop's changes, and must not keep the old one.
    QPalette Tavolozza = QApplication::palette(Finestra);
    // Every group: an inactive window must stay as readable as the active one.
    for (const auto Gruppo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        Tavolozza.setColor(Gruppo, QPalette::WindowText, Qt::black);
        Tavolozza.setColor(Gruppo, QPalette::Text, Qt::black);
        Tavolozza.setColor(Gruppo, QPalette::Base, Qt::white);
    }
    // The buttons keep the desktop's colours, but those of an active window:
    // some dark themes dim an inactive window's buttons below a readable contrast.
    for (const auto Ruolo : {QPalette::Button, QPalette::ButtonText}) {
        Tavolozza.setColor(QPalette::Inactive, Ruolo, Tavolozza.color(QPalette::Active, Ruolo));
    }
    Finestra->setPalette(Tavolozza);
}
