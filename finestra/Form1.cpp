#include "Form1.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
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
#include <algorithm>
#include <string_view>

#include "Accessibilita.h"
#include "Colori.h"
#include "Controlli.h"
#include "CreaControllo.h"
#include "Posizione.h"
#include "SegnoFuoco.h"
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
    Colori();
    setFixedSize(AreaClient);
    Posiziona();
    SecondoSguardo.setSingleShot(true);
    connect(&SecondoSguardo, &QTimer::timeout, this, &Form1::Posiziona);

    // What an entry takes, the same for all four: said once, for the window.
    setAccessibleDescription(QString::fromStdString(calcolo::RegolaNumeri()));

    for (const Controllo& C : Controlli()) {
        Creati.push_back({&C, Nuovo(C)});
    }
    // Entries and buttons above any caption that overlaps them, so that a
    // click anywhere inside them reaches them.
    for (const Creato& C : Creati) {
        if (C.Riga->Genere == GenereControllo::Casella ||
            C.Riga->Genere == GenereControllo::Pulsante) {
            C.W->raise();
        }
    }

    // Every control of the window's that takes the focus gets the mark; its
    // menus and message boxes, windows of their own, do not.
    Segno = new SegnoFuoco(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* /*Prima*/, QWidget* Ora) {
        const bool Nostro = Ora != nullptr && !Ora->isWindow() && Ora->parentWidget() == this;
        Segno->Segui(Nostro ? Ora : nullptr);
    });

    OrdinaFuoco();
    Cerca<QWidget>(OrdineFuoco().front())->setFocus();

    // While a message box is open the window takes nothing: a screen
    // reader's press of a button reaches it past the box's modality.
    const auto Libera = [this](void (Form1::*Azione)()) {
        return [this, Azione] {
            if (!MessaggioAperto) {
                (this->*Azione)();
            }
        };
    };
    connect(Cerca<QPushButton>("Command1"), &QPushButton::clicked, this, Libera(&Form1::Calcola));
    connect(Cerca<QPushButton>("Command3"), &QPushButton::clicked, this, Libera(&Form1::Reset));
    connect(Cerca<QPushButton>("Command2"), &QPushButton::clicked, this, Libera(&Form1::Esci));
}

Form1::~Form1() {
    // The focus moves as the controls go, when the window is a window no more.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

QWidget* Form1::Nuovo(const Controllo& C) {
    QWidget* W = Crea(C, this);
    const bool Risultato = C.Genere == GenereControllo::Risultato;
    if (Risultato || C.Genere == GenereControllo::Casella) {
        // The filter sees whether a menu is asked from the keyboard, and on
        // a result the clicks that select.
        W->installEventFilter(this);
        W->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(W, &QWidget::customContextMenuRequested, this, [this, W, Risultato](QPoint Dove) {
            if (Risultato) {
                MenuRisultato(static_cast<QLabel*>(W), Dove);
            } else {
                MenuCasella(static_cast<QLineEdit*>(W), Dove);
            }
        });
    }
    return W;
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
    if (Evento->type() == QEvent::ContextMenu) {
        DaTastiera =
            static_cast<QContextMenuEvent*>(Evento)->reason() == QContextMenuEvent::Keyboard;
        return QWidget::eventFilter(Oggetto, Evento);
    }
    auto* Campo = qobject_cast<QLabel*>(Oggetto);
    const auto Tipo = Evento->type();
    if (Campo == nullptr || (Tipo != QEvent::MouseButtonPress &&
                             Tipo != QEvent::MouseButtonDblClick && Tipo != QEvent::MouseMove)) {
        return QWidget::eventFilter(Oggetto, Evento);
    }
    const auto* Topo = static_cast<QMouseEvent*>(Evento);
    switch (Tipo) {
        case QEvent::MouseButtonPress:
            Pressione = Topo->position().toPoint();
            break;
        case QEvent::MouseButtonDblClick:
            // A double-click would pick a fragment such as "70866E" of "-2.70866E+10".
            if (Topo->button() == Qt::LeftButton) {
                Campo->setSelection(0, static_cast<int>(Campo->text().size()));
                return true;
            }
            break;
        case QEvent::MouseMove:
            // A click, a screen reader's among them, gives the focus and
            // selects nothing: the pointer moving a pixel or two while pressed
            // would otherwise leave a character selected. Farther, it selects.
            if ((Topo->buttons() & Qt::LeftButton) != 0 &&
                (Topo->position().toPoint() - Pressione).manhattanLength() <
                    QApplication::startDragDistance()) {
                return true;
            }
            break;
        default:
            break;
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
    AggiungiRisultati(Menu);
    Apri(Menu, Campo->mapToGlobal(Dove));
}

void Form1::MenuCasella(QLineEdit* Casella, QPoint Dove) {
    // Qt's own edit items, then what makes every result and reading
    // reachable from the keyboard, as the results are outside the Tab order.
    QMenu* Menu = Casella->createStandardContextMenu();
    Menu->setAttribute(Qt::WA_DeleteOnClose);
    Menu->addSeparator();
    AggiungiRisultati(Menu);
    Apri(Menu, Casella->mapToGlobal(Dove));
}

void Form1::Apri(QMenu* Menu, QPoint Dove) const {
    Menu->popup(Dove);
    // Opened from the keyboard, on its first item, as desktop menus are: a
    // screen reader says the menu is there, and the arrows go on from it.
    if (DaTastiera) {
        for (QAction* Voce : Menu->actions()) {
            if (Voce->isEnabled() && !Voce->isSeparator()) {
                Menu->setActiveAction(Voce);
                break;
            }
        }
    }
}

void Form1::AggiungiRisultati(QMenu* Menu) {
    const QStringList Righe = RigheLetture();
    Menu->addAction(QStringLiteral("Copia tutti i risultati"), this,
                    [this] { QGuiApplication::clipboard()->setText(TuttiIRisultati()); })
        ->setEnabled(!Righe.isEmpty());
    // Each reading line a menu item, which a screen reader says as the
    // keyboard reaches it; choosing it copies it.
    QMenu* Sotto = Menu->addMenu(QStringLiteral("Letture"));
    for (const QString& Riga : Righe) {
        Sotto->addAction(Riga, this, [Riga] { QGuiApplication::clipboard()->setText(Riga); });
    }
    Sotto->setEnabled(!Righe.isEmpty());
}

QStringList Form1::RigheLetture() const {
    // The impedances' readings carry Γ, ROS and return loss alike: each line once.
    QStringList Righe;
    for (const std::string* Lettura : {&Letture.Z, &Letture.Y, &Letture.Zn, &Letture.Yn}) {
        for (const QString& Riga : QString::fromStdString(*Lettura).split(QLatin1Char('\n'))) {
            if (!Riga.isEmpty() && !Righe.contains(Riga)) {
                Righe.append(Riga);
            }
        }
    }
    return Righe;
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
    MessaggioAperto = true;
    Box.exec();
    MessaggioAperto = false;
}

void Form1::Esci() { close(); }

void Form1::Calcola() {
    calcolo::DatiLinea Dati;
    for (const Creato& C : Creati) {
        if (const auto Voce = C.Riga->Voce) {
            Dati.*Voce = static_cast<const QLineEdit*>(C.W)->text().toStdU16String();
        }
    }
    const std::string Separatore = QLocale::system().decimalPoint().toStdString();
    calcolo::MembroDati Rifiutata = nullptr;
    const calcolo::EsitoCalcolo Esito = calcolo::CalcoloLinea(
        Dati, Bandierina, [this](const std::string& Testo) { MostraMessaggio(Testo); }, Separatore,
        &Rifiutata);
    if (!Esito) {
        // Back to the entry the message was about, its text selected to be
        // typed over; the refusal changes no text.
        if (Rifiutata != nullptr) {
            auto* Casella =
                static_cast<QLineEdit*>(std::ranges::find(Creati, Rifiutata, [](const Creato& C) {
                                            return C.Riga->Voce;
                                        })->W);
            Casella->setFocus(Qt::OtherFocusReason);
            Casella->selectAll();
        }
        return;
    }
    Letture = calcolo::CalcolaLetture(*Esito, Separatore);
    for (const Creato& C : Creati) {
        if (const auto Campo = C.Riga->Campo) {
            ScriviRisultato(static_cast<QLabel*>(C.W),
                            QString::fromStdString(((*Esito).*Campo).Testo),
                            QString::fromStdString(calcolo::LetturaDi(Letture, Campo)));
        }
    }
    // A screen-reader user at "Calcola" sees nothing change; say it, and the
    // main answer.
    Annuncia(Cerca<QWidget>("Command1"),
             QStringLiteral("Risultati calcolati. ") + QString::fromStdString(Letture.Sintesi));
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
            C.W = Nuovo(*C.Riga);
            C.W->show();
            if (Fuoco) {
                C.W->setFocus();
            }
        }
    }
    OrdinaFuoco();
    Letture = {};
    // Nothing changes where the focus is; say that the rest did.
    Annuncia(Cerca<QWidget>("Command3"), QStringLiteral("Campi svuotati."));
#ifdef __GLIBC__
    // The C library keeps what the old boxes freed for later use; hand it
    // back, so that the memory a huge paste took is the system's again.
    malloc_trim(0);
#endif
}
