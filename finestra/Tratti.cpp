#include "Tratti.h"

#include <qdrawutil.h>

#include <QPainter>

namespace {

void Tratto(QWidget* W) {
    W->setAttribute(Qt::WA_TransparentForMouseEvents);
    W->setFocusPolicy(Qt::NoFocus);
}

}  // namespace

Segmento::Segmento(QPoint Da, QPoint A, QWidget* Genitore) : QWidget(Genitore) {
    Tratto(this);
    setGeometry(QRect(Da, A).normalized());
}

void Segmento::paintEvent(QPaintEvent* /*Evento*/) {
    QPainter Pittore(this);
    Pittore.fillRect(rect(), palette().color(QPalette::WindowText));
}

Contorno::Contorno(const QRect& Dove, QWidget* Genitore) : QWidget(Genitore) {
    Tratto(this);
    setGeometry(Dove);
}

void Contorno::paintEvent(QPaintEvent* /*Evento*/) {
    // Four one-pixel strips filled as the lines are, so that the outline is
    // as wide as they are at every scale.
    QPainter Pittore(this);
    const QColor Colore = palette().color(QPalette::WindowText);
    const int w = width();
    const int h = height();
    Pittore.fillRect(0, 0, w, 1, Colore);
    Pittore.fillRect(0, h - 1, w, 1, Colore);
    Pittore.fillRect(0, 0, 1, h, Colore);
    Pittore.fillRect(w - 1, 0, 1, h, Colore);
}

void Riquadro::paintEvent(QPaintEvent* Evento) {
    {
        // The border's own drawing, in the ground's colour and filled with it;
        // the border itself comes over it.
        QPainter Pittore(this);
        const QColor Fondo = palette().color(backgroundRole());
        const QBrush Pieno(Fondo);
        qDrawPlainRect(&Pittore, rect(), Fondo, lineWidth(), &Pieno);
    }
    QLabel::paintEvent(Evento);
}
