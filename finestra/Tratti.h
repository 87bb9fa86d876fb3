// The schematic's straight lines and the outline of the load, drawn one pixel
// wide in the window's foreground colour; and the framed boxes of the notes
// and results.
#pragma once

#include <QLabel>
#include <QWidget>

class QColor;
class QPaintEvent;
class QPainter;

// An unfilled rectangle Spessore pixels wide just inside Dove: four bands of
// whole pixels at every scale.
void Cornice(QPainter& Pittore, const QRect& Dove, int Spessore, const QColor& Colore);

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

// A label with a border and a ground of its own: the ground is painted over
// exactly the pixels the border encloses, by the same rule the border is
// drawn with. The widget's own fill covers every pixel the widget touches,
// and at a fractional scale the border may stop a pixel short of that,
// leaving a strip of ground outside it.
class Riquadro : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* Evento) override;
};
