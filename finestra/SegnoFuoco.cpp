#include "SegnoFuoco.h"

#include <QPainter>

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
    setGeometry(Controllo->geometry().adjusted(-Fuori, -Fuori, Fuori, Fuori));
    raise();
    show();
}

void SegnoFuoco::paintEvent(QPaintEvent* /*Evento*/) {
    QPainter Pittore(this);
    const QRect Tutto = rect();
    const QRect Dentro = Tutto.adjusted(Spessore, Spessore, -Spessore, -Spessore);
    // Four bands, whole pixels at any scale.
    Pittore.fillRect(QRect(Tutto.topLeft(), QSize(Tutto.width(), Spessore)), Qt::black);
    Pittore.fillRect(
        QRect(QPoint(Tutto.left(), Dentro.bottom() + 1), QSize(Tutto.width(), Spessore)),
        Qt::black);
    Pittore.fillRect(QRect(QPoint(Tutto.left(), Dentro.top()), QSize(Spessore, Dentro.height())),
                     Qt::black);
    Pittore.fillRect(
        QRect(QPoint(Dentro.right() + 1, Dentro.top()), QSize(Spessore, Dentro.height())),
        Qt::black);
}
