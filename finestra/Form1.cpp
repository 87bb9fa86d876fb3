#include "Form1.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <string_view>

#include "Accessibilita.h"
#include "Caratteri.h"
#include "Colori.h"
#include "Controlli.h"
#include "CreaControllo.h"
#include "Posizione.h"
#include "calcolo/CalcoloLinea.h"
#include "garvelo.xpm"

namespace {

// Room for a desktop's frame and title bar until the real ones are known.
constexpr QMargins CorniceStimata(8, 40, 8, 8);

}  // namespace

Form1::Form1(QWidget* Genitore) : QWidget(Genitore) {
    setWindowTitle(QStringLiteral("Tevrano"));
    SegnaFinestra(this);
    // From the picture compiled in: a file would have Qt load its image
    // plug-ins to find a reader, which shows in the start-up time.
    setWindowIcon(QIcon(QPixmap(garvelo)));
    setFont(FontDi(StileCarattere::Finestra));
    Colori();
    setFixedSize(AreaClient);
    Posiziona();
    SecondoSguardo.setSingleShot(true);
    connect(&SecondoSguardo, &QTimer::timeout, this, &Form1::Posiziona);

    for (const Controllo& C : Controlli()) {
        QWidget* W = Crea(C, this);
        Creati.push_back({&C, W});
        if (C.Genere == GenereControllo::Risultato) {
            W->installEventFilter(this);  // a double-click picks the whole number
            W->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(W, &QWidget::customContextMenuRequested, this,
                    [this, W](QPoint Dove) { MenuRisultato(static_cast<QLabel*>(W), Dove); });
        }
    }
    // Entries and buttons above any caption that overlaps them, so that a
    // click anywhere inside them reaches them.
    for (const Creato& C : Creati) {
        if (C.Riga->Genere == GenereControllo::Casella ||
            C.Riga->Genere == GenereControllo::Pulsante) {
            C.W->raise();
        }
    }

    OrdinaFuoco();
    Cerca<QWidget>(OrdineFuoco().front())->setFocus();

    connect(Cerca<QPushButton>("Command1"), &QPushButton::clicked, this, &Form1::Calcola);
    connect(Cerca<QPushButton>("Command3"), &QPushButton::clicked, this, &Form1::Reset);
    connect(Cerca<QPushButton>("Command2"), &QPushButton::clicked, this, &QWidget::close);
}

void Form1::Posiziona() {
    const QScreen* Schermo = QGuiApplication::screenAt(PosizioneProgettata);
    if (Schermo == nullptr) {
        Schermo = QGuiApplication::primaryScreen();
    }
    if (Schermo == nullptr) {
        return;
    }
    const bool CorniceNota = isVisible() && frameGeometry().size() != size();
    const QSize Cornice = CorniceNota ? frameGeometry().size() : size().grownBy(CorniceStimata);
    move(PosizioneCornice(PosizioneProgettata, Cornice, Schermo->availableGeometry()));
}

void Form1::showEvent(QShowEvent* Evento) {
    QWidget::showEvent(Evento);
    // Once shown, the desktop has said how large its frame is: check again,
    // the first time only. A window restored after minimising is shown anew
    // and stays where the user put it.
    if (!Mostrata) {
        Mostrata = true;
        SecondoSguardo.start(0);
    }
}

void Form1::Colori() {
    ColoriFissi(this);
    Colora(this, ColoreSfondo::Arancio);
}

bool Form1::event(QEvent* Evento) {
    const bool Fatto = QWidget::event(Evento);
    // A switch between light and dark on the desktop: the buttons follow it.
    if (Evento->type() == QEvent::ApplicationPaletteChange ||
        Evento->type() == QEvent::ThemeChange) {
        Colori();
    }
    return Fatto;
}

void Form1::OrdinaFuoco() {
    const auto Ordine = OrdineFuoco();
    for (std::size_t i = 1; i < Ordine.size(); ++i) {
        setTabOrder(Cerca<QWidget>(Ordine[i - 1]), Cerca<QWidget>(Ordine[i]));
    }
}

template <typename T>
T* Form1::Cerca(std::string_view Nome) const {
    for (const Creato& C : Creati) {
        if (Nome == C.Riga->Nome) {
            if (auto* W = qobject_cast<T*>(C.W)) {
                return W;
            }
        }
    }
    qFatal("Form1 has no control %.*s of that kind", static_cast<int>(Nome.size()), Nome.data());
}

bool Form1::eventFilter(QObject* Oggetto, QEvent* Evento) {
    // A double-click would pick a fragment such as "70866E" of "-2.70866E+10".
    auto* Campo = qobject_cast<QLabel*>(Oggetto);
    if (Campo != nullptr && Evento->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(Evento)->button() == Qt::LeftButton) {
        Campo->setSelection(0, static_cast<int>(Campo->text().size()));
        return true;
    }
    return QWidget::eventFilter(Oggetto, Evento);
}

void Form1::MenuRisultato(QLabel* Campo, QPoint Dove) {
    auto* Menu = new QMenu(this);
    Menu->setAttribute(Qt::WA_DeleteOnClose);
    // The fields are filled and emptied all together.
    const bool Vuoti = Campo->text().isEmpty();
    const QString Valore = Campo->text();
    Menu->addAction(QStringLiteral("Copia"), this,
                    [Valore] { QGuiApplication::clipboard()->setText(Valore); })
        ->setEnabled(!Vuoti);
    Menu->addAction(QStringLiteral("Copia tutti i risultati"), this,
                    [this] { QGuiApplication::clipboard()->setText(TuttiIRisultati()); })
        ->setEnabled(!Vuoti);
    Menu->popup(Campo->mapToGlobal(Dove));
}

QString Form1::TuttiIRisultati() const {
    // One per line, quantity and value apart by a tab, in reading order: two
    // columns in a spreadsheet.
    QString Testo;
    for (const Creato& C : Creati) {
        if (C.Riga->Campo != nullptr) {
            Testo += QString::fromUtf8(C.Riga->NomeAccessibile) + QLatin1Char('\t') +
                     static_cast<const QLabel*>(C.W)->text() + QLatin1Char('\n');
        }
    }
    return Testo;
}

void Form1::MostraMessaggio(const std::string& Testo) {
    QMessageBox Box(QMessageBox::NoIcon, QStringLiteral(GARVELO_NOME),
                    QString::fromStdString(Testo), QMessageBox::Ok, this);
    Box.exec();
}

void Form1::Calcola() {
    calcolo::DatiLinea Dati;
    for (const Creato& C : Creati) {
        if (const auto Voce = C.Riga->Voce) {
            Dati.*Voce = static_cast<const QLineEdit*>(C.W)->text().toStdU16String();
        }
    }
    const std::string Separatore = QLocale::system().decimalPoint().toStdString();
    const calcolo::EsitoCalcolo Esito = calcolo::CalcoloLinea(
        Dati, Bandierina, [this](const std::string& Testo) { MostraMessaggio(Testo); }, Separatore);
    if (!Esito) {
        return;
    }
    const calcolo::LettureLinea Letture = calcolo::CalcolaLetture(Dati, *Esito, Separatore);
    for (const Creato& C : Creati) {
        if (const auto Campo = C.Riga->Campo) {
            ScriviRisultato(static_cast<QLabel*>(C.W),
                            QString::fromStdString(((*Esito).*Campo).Testo),
                            QString::fromStdString(calcolo::LetturaDi(Letture, Campo)));
        }
    }
    // A screen-reader user at "Calcola" sees nothing change; say it.
    Annuncia(Cerca<QWidget>("Command1"), QStringLiteral("Risultati calcolati."));
}

void Form1::Reset() {
    for (const std::string_view Nome : OrdineReset()) {
        for (Creato& C : Creati) {
            if (Nome != C.Riga->Nome) {
                continue;
            }
            if (C.Riga->Genere == GenereControllo::Risultato) {
                ScriviRisultato(static_cast<QLabel*>(C.W), {}, {});
                continue;
            }
            // An entry emptied by a fresh box in its place: an emptied box
            // would keep its undo history, and with it all it was ever given.
            // The window's focus widget, which it keeps while inactive too.
            const bool Fuoco = focusWidget() == C.W;
            delete C.W;
            C.W = Crea(*C.Riga, this);
            C.W->show();
            if (Fuoco) {
                C.W->setFocus();
            }
        }
    }
    OrdinaFuoco();
#ifdef __GLIBC__
    // The C library keeps what the old boxes freed for later use; hand it
    // back, so that the memory a huge paste took is the system's again.
    malloc_trim(0);
#endif
}
