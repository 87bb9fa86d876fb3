#include "CreaControllo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

#include "Accessibilita.h"
#include "Caratteri.h"
#include "Colori.h"
#include "Tratti.h"
#include "calcolo/CalcoloLinea.h"

namespace {

QRect Geometria(const Controllo& C) {
    return {C.Left / TwipPerPixel, C.Top / TwipPerPixel, C.Width / TwipPerPixel,
            C.Height / TwipPerPixel};
}

QLabel* NuovaEtichetta(const Controllo& C, QWidget* Genitore) {
    auto* L = C.Bordo ? new Riquadro(Genitore) : new QLabel(Genitore);
    // Marked before any setter: a setter tells a listening screen reader,
    // and the interface Qt would make for it then would be replaced.
    if (C.Genere == GenereControllo::Risultato) {
        SegnaRisultato(L);
    } else if (C.NomeAccessibile != nullptr && *C.NomeAccessibile == '\0') {
        SegnaParte(L);
    }
    const bool Simbolo = C.Carattere == StileCarattere::Simbolo;
    L->setText(Simbolo ? TestoSimbolo(C.Caption) : QString::fromUtf8(C.Caption));
    L->setTextFormat(Qt::PlainText);
    L->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    L->setWordWrap(true);  // a caption too long for its box goes on a second line
    if (C.Bordo) {
        L->setFrameStyle(QFrame::Box | QFrame::Plain);
        L->setLineWidth(1);
    }
    return L;
}

}  // namespace

QWidget* Crea(const Controllo& C, QWidget* Genitore) {
    QWidget* W = nullptr;
    switch (C.Genere) {
        case GenereControllo::Casella: {
            auto* T = new QLineEdit(Genitore);
            SegnaCasella(T);  // before any setter, as above
            T->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            T->setMaxLength(std::numeric_limits<int>::max());
            W = T;
            break;
        }
        case GenereControllo::Pulsante: {
            auto* P = new QPushButton(QString::fromUtf8(C.Caption), Genitore);
            // Enter presses the button with the focus, as Space does, as in
            // any dialog.
            P->setAutoDefault(true);
            W = P;
            break;
        }
        case GenereControllo::Risultato: {
            auto* L = NuovaEtichetta(C, Genitore);
            L->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            L->setIndent(3);
            // Selectable with the mouse for copying, yet outside the Tab order.
            L->setTextInteractionFlags(Qt::TextSelectableByMouse);
            W = L;
            break;
        }
        case GenereControllo::Etichetta:
            W = NuovaEtichetta(C, Genitore);
            break;
        case GenereControllo::Linea:
            W = new Segmento({C.Left / TwipPerPixel, C.Top / TwipPerPixel},
                             {C.Width / TwipPerPixel, C.Height / TwipPerPixel}, Genitore);
            break;
        case GenereControllo::Rettangolo:
            W = new Contorno(Geometria(C), Genitore);
            break;
    }
    W->setObjectName(QString::fromLatin1(C.Nome));
    if (C.Genere != GenereControllo::Linea) {
        W->setGeometry(Geometria(C));
    }
    if (C.Carattere != StileCarattere::Nessuno) {
        W->setFont(FontDi(C.Carattere));
    }
    if (C.Suggerimento != nullptr) {
        // What the entry is for, and what it takes in the words of the
        // refusals. A screen reader hears the second, the same for every
        // entry, once, as the window's description.
        W->setToolTip(QString::fromUtf8(C.Suggerimento) + QStringLiteral("\n") +
                      QString::fromStdString(calcolo::RegolaNumeri()));
        W->setAccessibleDescription(QString::fromUtf8(C.Suggerimento));
    }
    // A hint stays as long as the pointer rests on its control.
    W->setToolTipDuration(std::numeric_limits<int>::max());
    if (C.NomeAccessibile != nullptr && *C.NomeAccessibile != '\0') {
        W->setAccessibleName(QString::fromUtf8(C.NomeAccessibile));
    }
    Colora(W, C.Sfondo);
    return W;
}
