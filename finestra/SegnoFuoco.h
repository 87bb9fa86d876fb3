// A clear mark around the control with the focus: a black ring two pixels
// wide just outside it, on the window's fixed orange, so that it shows
// under any desktop theme, where the styles' own marks are faint.
#pragma once

#include <QWidget>

class SegnoFuoco : public QWidget {
public:
    explicit SegnoFuoco(QWidget* Finestra);

    // Rings Controllo, or hides the mark for nullptr.
    void Segui(QWidget* Controllo);

    // The ring's width and its distance from the control, in pixels.
    static constexpr int Spessore = 2;
    static constexpr int Distacco = 1;

protected:
    void paintEvent(QPaintEvent* Evento) override;
};
