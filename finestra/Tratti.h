// The schematic's straight lines and the outline of the load, drawn one pixel
// wide in the window's foreground colour.
#pragma once

#include <QWidget>

class QPaintEvent;

// A horizontal or vertical line: the widget covers exactly its pixels.
class Segmento : public QWidget {
    Q_OBJECT
public:
    Segmento(QPoint Da, QPoint A, QWidget* Genitore);

protected:
    void paintEvent(QPaintEvent* Evento) override;
};

// An unfilled rectangle as large as the widget.
class Contorno : public QWidget {
    Q_OBJECT
public:
    Contorno(const QRect& Dove, QWidget* Genitore);

protected:
    void paintEvent(QPaintEvent* Evento) override;
};
