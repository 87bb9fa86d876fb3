// The program's only window: four entries, three buttons, eight results, and
// the schematic of the line.
#pragma once

#include <QPoint>
#include <QSize>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Controlli.h"

class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget* Genitore = nullptr);
    ~Form1() override;
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    // Where the frame goes in the layout, and the client area's size. The
    // layout is fixed in twips; its largest control ends at 6015 twips down
    // and 9255 across, so the area leaves a small margin on every side.
    static constexpr QPoint PosizioneProgettata{1560 / TwipPerPixel, 2145 / TwipPerPixel};
    static constexpr QSize AreaClient{630, 410};

    // Refusal flag of the entry checks: 0 accepted, 1 refused.
    std::int16_t Bandierina = 0;

    // Shows one message in a modal box and returns once it is dismissed.
    void MostraMessaggio(const std::string& Testo);

protected:
    void showEvent(QShowEvent* Evento) override;
    bool eventFilter(QObject* Oggetto, QEvent* Evento) override;
    bool event(QEvent* Evento) override;

private:
    // A control made from its table row, with what the window adds to it.
    QWidget* Nuovo(const Controllo& C);
    void Posiziona();
    void Colori();
    void OrdinaFuoco();
    void MenuRisultato(class QLabel* Campo, QPoint Dove);
    void MenuCasella(class QLineEdit* Casella, QPoint Dove);
    void AggiungiRisultati(class QMenu* Menu);
    void Apri(class QMenu* Menu, QPoint Dove) const;
    QString TuttiIRisultati() const;
    QStringList RigheLetture() const;
    QTimer SecondoSguardo;  // places the window again once its frame is known
    bool Mostrata = false;
    class SegnoFuoco* Segno = nullptr;
    calcolo::LettureLinea Letture;  // of the results on show; empty with them
    QPoint Pressione;               // where the pointer was pressed on a result
    bool DaTastiera = false;        // the menu being opened was asked from the keyboard
    void Calcola();
    void Reset();
    void Esci();
    bool MessaggioAperto = false;

    // Every control as the table made it, in the table's order.
    struct Creato {
        const Controllo* Riga;
        QWidget* W;
    };
    std::vector<Creato> Creati;

    // The control of that name; a name the table lacks ends the program.
    template <typename T>
    T* Cerca(std::string_view Nome) const;
};
