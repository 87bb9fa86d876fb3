/*
 * One ring widget moves from control to control, letting clicks and focus pass it by.
 */
#include "SegnoFuoco.h"

#include <QPainter>

#include "Tratti.h"

SegnoFuoco::SegnoFuoco(QWidget* Finestra) : QWidget(Finestra) {
    setObjectName(QStringLiteral("SegnoFuoco"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void SegnoFuoco::Segui(QWidget* Controllo) {
    if (Controllo == nullptr) {
        hide();
        return;
    }
    const int Fuori = Spessore + Distacco;
    // geometry() is in the parent's coordinates, so Controllo must be a direct child of the ring's
    // own parent. A 100 by 20 control gets a 106 by 26 ring.
    setGeometry(Controllo->geometry().adjusted(-Fuori, -Fuori, Fuori, Fuori));
    raise();
    show();
}

void SegnoFuoco::paintEvent(QPaintEvent* /*Evento*/) {
    QPainter Pittore(this);
    Cornice(Pittore, rect(), Spessore, Qt::black);
}
