#include "Tratti.h"

#include <QPainter>

namespace {

void Tratto(QWidget* W) {
    W->setAttribute(Qt::WA_TransparentForMouseEvents);
    W->setFocusPolicy(Qt::NoFocus);
}

}  // namespace

Linea::Linea(QPoint Da, QPoint A, QWidget* Genitore) : QWidget(Genitore) {
    Tratto(this);
    setGeometry(QRect(Da, A).normalized());
}

void Linea::paintEvent(QPaintEvent* /*Evento*/) {
    QPainter Pittore(this);
    Pittore.fillRect(rect(), palette().color(QPalette::WindowText));
}

Rettangolo::Rettangolo(const QRect& Dove, QWidget* Genitore) : QWidget(Genitore) {
    Tratto(this);
    setGeometry(Dove);
}

void Rettangolo::paintEvent(QPaintEvent* /*Evento*/) {
    QPainter Pittore(this);
    Pittore.setPen(QPen(palette().color(QPalette::WindowText), 0));
    Pittore.drawRect(rect().adjusted(0, 0, -1, -1));
}
