#include "Tratti.h"

#include <qdrawutil.h>

#include <QPainter>

namespace {

void Tratto(QWidget* W) {
    W->setAttribute(Qt::WA_TransparentForMouseEvents);
    W->setFocusPolicy(Qt::NoFocus);
}

}  // namespace

void Cornice(QPainter& Pittore, const QRect& Dove, int Spessore, const QColor& Colore) {
    const int w = Dove.width();
    const int h = Dove.height();
    Pittore.fillRect(Dove.left(), Dove.top(), w, Spessore, Colore);
    Pittore.fillRect(Dove.left(), Dove.bottom() + 1 - Spessore, w, Spessore, Colore);
    Pittore.fillRect(Dove.left(), Dove.top(), Spessore, h, Colore);
    Pittore.fillRect(Dove.right() + 1 - Spessore, Dove.top(), Spessore, h, Colore);
}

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
    // Filled as the lines are, so that the outline is as wide as they are
    // at every scale.
    QPainter Pittore(this);
    Cornice(Pittore, rect(), 1, palette().color(QPalette::WindowText));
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
