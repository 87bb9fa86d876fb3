#include "Form1.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QTranslator>
#include <functional>
#include <memory>

#include "Caratteri.h"
#include "CatturaMessaggi.h"
#include "Lettura.h"
#include "Prove.h"
#include "Traduzioni.h"

namespace {

// Types each entry into its box with key presses, as a user would.
void Scrivi(QWidget* Finestra, const QStringList& Testi) {
    for (int i = 0; i < Testi.size(); ++i) {
        auto* Casella = Trova<QLineEdit>(Finestra, Caselle[i]);
        QTest::mouseClick(Casella, Qt::LeftButton);
        Casella->selectAll();
        QTest::keyClick(Casella, Qt::Key_Delete);
        Digita(Casella, Testi[i]);
    }
}

void Premi(QWidget* Finestra, const char* Pulsante) {
    QTest::mouseClick(Trova<QPushButton>(Finestra, Pulsante), Qt::LeftButton);
}

const QString Mancante =
    QStringLiteral("Hai dimenticato di scrivere la parte reale dell'impedenza di carico in ohm");

}  // namespace

void ProvaForm1::init() {
    Finestra = new Form1;
    Finestra->show();
    QVERIFY(QTest::qWaitForWindowExposed(Finestra));
}

void ProvaForm1::cleanup() {
    delete Finestra;
    Finestra = nullptr;
}

void ProvaForm1::calcola_data() {
    QTest::addColumn<QStringList>("Dati");
    QTest::addColumn<QStringList>("Attesi");  // Re Zn, Im Zn, Re Z, Im Z, Re Y, Im Y, Re Yn, Im Yn
    const QString S = Separatore();
    QTest::newRow("matched load") << QStringList{"50", "0", "50", "0.3"}
                                  << QStringList{"1", "0", "50", "0", "0" + S + "02",
                                                 "0", "1", "0"};
    QTest::newRow("shorted eighth wave")
        << QStringList{"0", "0", "50", "0.125"}
        << QStringList{"0", "1", "0", "50", "0", "-0" + S + "02", "0", "-1"};
    QTest::newRow("eighth wave on 100+j50")
        << QStringList{"100", "50", "50", "0.125"}
        << QStringList{"1",           "-1",         "50", "-50", "0" + S + "01", "0" + S + "01",
                       "0" + S + "5", "0" + S + "5"};
}

void ProvaForm1::calcola() {
    QFETCH(QStringList, Dati);
    QFETCH(QStringList, Attesi);
    CatturaMessaggi Cattura;
    Scrivi(Finestra, Dati);
    Premi(Finestra, "Command1");
    QVERIFY(Cattura.Visti.empty());
    QCOMPARE(Campi(Finestra), Attesi);
    QCOMPARE(Voci(Finestra), Dati);
    QCOMPARE(Finestra->Bandierina, std::int16_t{0});
}

void ProvaForm1::primoCalcolaSenzaDati() {
    CatturaMessaggi Cattura;
    Premi(Finestra, "Command1");
    QCOMPARE(Cattura.Visti.size(), std::size_t{1});
    const Messaggio& M = Cattura.Visti.front();
    QCOMPARE(M.Testo, Mancante);
    QCOMPARE(M.Titolo, QStringLiteral("Garvelo"));
    QCOMPARE(M.Icona, QMessageBox::NoIcon);
    QCOMPARE(M.Pulsanti, 1);
    QVERIFY(M.Modale);
    QCOMPARE(Campi(Finestra), QStringList(8, QString()));
    QCOMPARE(Finestra->Bandierina, std::int16_t{1});
}

void ProvaForm1::rifiutoDopoSuccesso() {
    CatturaMessaggi Cattura;
    Scrivi(Finestra, {"50", "0", "50", "0.3"});
    Premi(Finestra, "Command1");
    const QStringList Prima = Campi(Finestra);
    QCOMPARE(Prima.first(), QStringLiteral("1"));

    const QStringList Nuove{"75", "abc", "50", "0.1"};
    Scrivi(Finestra, Nuove);
    Premi(Finestra, "Command1");
    QCOMPARE(Cattura.Visti.size(), std::size_t{1});
    QVERIFY(Cattura.Visti.front().Testo.startsWith(
        QStringLiteral("Errore di inserimento dati per la parte immaginaria")));
    QCOMPARE(Campi(Finestra), Prima);  // the old results stay, though stale
    QCOMPARE(Voci(Finestra), Nuove);
}

void ProvaForm1::rifiuti_data() {
    QTest::addColumn<QStringList>("Dati");
    QTest::addColumn<QString>("Atteso");
    QTest::addColumn<QString>("Fuoco");  // where the focus goes once the box is dismissed
    QTest::newRow("empty R") << QStringList{"", "0", "50", "0.1"} << Mancante
                             << QStringLiteral("Text1");
    QTest::newRow("letters in X")
        << QStringList{"50", "abc", "50", "0.1"}
        << QStringLiteral(
               "Errore di inserimento dati per la parte immaginaria dell'impedenza di carico. "
               "Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, "
               "anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3")
        << QStringLiteral("Text5");
    QTest::newRow("zero Z0 before an empty x")
        << QStringList{"50", "0", "0", ""} << QStringLiteral("Zo non può essere 0!")
        << QStringLiteral("Text3");
    QTest::newRow("quarter wave short")
        << QStringList{"0", "0", "50", "0.25"}
        << QStringLiteral(
               "La lunghezza della linea in cortocircuito è 1/4 di lunghezza d'onda o "
               "un suo multiplo! L'impedenza d'ingresso è infinita e puramente "
               "reattiva. Prova con lunghezze di poco inferiori o superiori.")
        << QStringLiteral("Text4");
    // About the line as a whole: the focus stays on the button.
    QTest::newRow("short at the load")
        << QStringList{"0", "0", "50", "0"}
        << QStringLiteral(
               "L'impedenza d'ingresso è nulla, quindi l'ammettenza è infinita! Prova "
               "con lunghezze di poco inferiori o superiori.")
        << QStringLiteral("Command1");
    QTest::newRow("comma") << QStringList{"50", "0", "50", "0,3"}
                           << QStringLiteral(
                                  "Errore di inserimento dati per il rapporto distanza-lunghezza "
                                  "d'onda. Puoi scrivere soltanto numeri razionali con il punto "
                                  "come separatore decimale, anche in forma esponenziale. Ad es: "
                                  "1.23 , 1E-5 , 5E3")
                           << QStringLiteral("Text4");
}

void ProvaForm1::rifiuti() {
    QFETCH(QStringList, Dati);
    QFETCH(QString, Atteso);
    QFETCH(QString, Fuoco);
    CatturaMessaggi Cattura;
    Scrivi(Finestra, Dati);
    Premi(Finestra, "Command1");
    QCOMPARE(Cattura.Visti.size(), std::size_t{1});
    QCOMPARE(Cattura.Visti.front().Testo, Atteso);
    QCOMPARE(Campi(Finestra), QStringList(8, QString()));
    QCOMPARE(Voci(Finestra), Dati);
    // Back where the message points, the entry's text selected to be typed over.
    QCOMPARE(Finestra->focusWidget()->objectName(), Fuoco);
    if (auto* Casella = qobject_cast<QLineEdit*>(Finestra->focusWidget())) {
        QCOMPARE(Casella->selectedText(), Casella->text());
    }
}

void ProvaForm1::invioPremeIlPulsante_data() {
    QTest::addColumn<int>("Tasto");
    QTest::newRow("Return") << int{Qt::Key_Return};
    QTest::newRow("keypad Enter") << int{Qt::Key_Enter};
}

// Enter presses the button with the focus, as Space does.
void ProvaForm1::invioPremeIlPulsante() {
    QFETCH(int, Tasto);
    CatturaMessaggi Cattura;
    Attiva(Finestra);
    Scrivi(Finestra, {"100", "50", "50", "0.1"});
    auto* Calcola = Trova<QPushButton>(Finestra, "Command1");
    Calcola->setFocus();
    QTest::keyClick(Finestra->windowHandle(), static_cast<Qt::Key>(Tasto));
    QVERIFY(Cattura.Visti.empty());
    QCOMPARE(Campi(Finestra).at(2), QStringLiteral("69") + Separatore() + QStringLiteral("88562"));
    QVERIFY(Calcola->hasFocus());

    Trova<QPushButton>(Finestra, "Command3")->setFocus();
    QTest::keyClick(Finestra->windowHandle(), static_cast<Qt::Key>(Tasto));
    QCOMPARE(Campi(Finestra), QStringList(8, QString()));
    QCOMPARE(Voci(Finestra), QStringList(4, QString()));

    Trova<QPushButton>(Finestra, "Command2")->setFocus();
    QTest::keyClick(Finestra->windowHandle(), static_cast<Qt::Key>(Tasto));
    QTRY_VERIFY(!Finestra->isVisible());
}

void ProvaForm1::lettereAmmesseFinoACalcola() {
    CatturaMessaggi Cattura;
    const QStringList Strane{"12,5 ohm", "\u03bb\uFF15", "50", "x"};
    Scrivi(Finestra, Strane);
    QCOMPARE(Voci(Finestra), Strane);  // nothing filtered while typing
    QVERIFY(Cattura.Visti.empty());
    const QString Lungo(100'000, QLatin1Char('7'));
    Trova<QLineEdit>(Finestra, "Text1")->setText(Lungo);
    QCOMPARE(Trova<QLineEdit>(Finestra, "Text1")->text(), Lungo);  // no length limit
}

void ProvaForm1::reset() {
    CatturaMessaggi Cattura;
    Scrivi(Finestra, {"50", "0", "50", "0.3"});
    Premi(Finestra, "Command1");
    Finestra->Bandierina = 1;
    Premi(Finestra, "Command3");
    QCOMPARE(Voci(Finestra), QStringList(4, QString()));
    QCOMPARE(Campi(Finestra), QStringList(8, QString()));
    QCOMPARE(Finestra->Bandierina, std::int16_t{1});  // untouched
    QVERIFY(Cattura.Visti.empty());
}

void ProvaForm1::resetSuFinestraVuota() {
    CatturaMessaggi Cattura;
    Premi(Finestra, "Command3");
    QVERIFY(Cattura.Visti.empty());
    QCOMPARE(Voci(Finestra), QStringList(4, QString()));
    QCOMPARE(Campi(Finestra), QStringList(8, QString()));
}

void ProvaForm1::ordineDelFuoco() {
    Attiva(Finestra);
    QTRY_COMPARE(QApplication::focusWidget(), Trova<QWidget>(Finestra, "Text1"));
    const char* const Ordine[] = {"Text5",    "Text3",    "Text4", "Command1",
                                  "Command3", "Command2", "Text1"};
    for (const char* Nome : Ordine) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(Nome));
    }
}

void ProvaForm1::risultatiSelezionabili() {
    Scrivi(Finestra, {"50", "0", "50", "0.3"});
    Premi(Finestra, "Command1");
    for (const char* Nome : Risultati) {
        auto* L = Trova<QLabel>(Finestra, Nome);
        QVERIFY(L->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
        QVERIFY(!L->textInteractionFlags().testFlag(Qt::TextEditable));
        QVERIFY((L->focusPolicy() & Qt::TabFocus) == 0);
    }
    // A drag across a field selects its text for copying.
    auto* ReZ = Trova<QLabel>(Finestra, "Label29");
    QTest::mousePress(ReZ, Qt::LeftButton, {}, QPoint(ReZ->width() - 3, ReZ->height() / 2));
    QTest::mouseMove(ReZ, QPoint(3, ReZ->height() / 2));
    QTest::mouseRelease(ReZ, Qt::LeftButton, {}, QPoint(3, ReZ->height() / 2));
    QCOMPARE(ReZ->selectedText(), QStringLiteral("50"));
}

namespace {

// Each result as a screen reader meets it: "quantity: value", read through
// the accessibility interface, its text interface agreeing with its value.
QStringList LettiDalloScreenReader(const QWidget* Finestra) {
    QStringList Letti;
    for (const char* Nome : Risultati) {
        QAccessibleInterface* Campo =
            QAccessible::queryAccessibleInterface(Trova<QLabel>(Finestra, Nome));
        if (Campo == nullptr || Campo->textInterface() == nullptr) {
            Letti << QStringLiteral("%1 has no text for a reader").arg(QLatin1String(Nome));
            continue;
        }
        const QString Valore = Campo->text(QAccessible::Value);
        const QAccessibleTextInterface* Testo = Campo->textInterface();
        if (Testo->text(0, Testo->characterCount()) != Valore || !Campo->state().readOnly ||
            Campo->role() != QAccessible::EditableText) {
            Letti << QStringLiteral("%1 reads apart from its value").arg(QLatin1String(Nome));
            continue;
        }
        Letti << Campo->text(QAccessible::Name) + QStringLiteral(": ") + Valore;
    }
    return Letti;
}

QStringList Letture(const QStringList& Valori) {
    const char* const Quantita[] = {"Re(Zn(x))", "Im(Zn(x))", "Re(Z(x))",  "Im(Z(x))",
                                    "Re(Y(x))",  "Im(Y(x))",  "Re(Yn(x))", "Im(Yn(x))"};
    QStringList Attese;
    for (int i = 0; i < Valori.size(); ++i) {
        Attese << QLatin1String(Quantita[i]) + QStringLiteral(": ") + Valori[i];
    }
    return Attese;
}

}  // namespace

void ProvaForm1::risultatiLettiDalloScreenReader() {
    CatturaMessaggi Cattura;
    // Empty fields are silent: no name beside the caption that says it, no value.
    const QStringList Vuote(8, QStringLiteral(": "));
    QCOMPARE(LettiDalloScreenReader(Finestra), Vuote);

    Scrivi(Finestra, {"50", "0", "50", "0.3"});
    Premi(Finestra, "Command1");
    const QString S = Separatore();
    const QStringList Dopo = Letture({"1", "0", "50", "0", "0" + S + "02", "0", "1", "0"});
    QCOMPARE(LettiDalloScreenReader(Finestra), Dopo);

    Scrivi(Finestra, {"50", "0", "", "0.3"});
    Premi(Finestra, "Command1");
    QCOMPARE(Cattura.Visti.size(), std::size_t{1});
    QCOMPARE(LettiDalloScreenReader(Finestra), Dopo);  // the results still shown

    Premi(Finestra, "Command3");
    QCOMPARE(LettiDalloScreenReader(Finestra), Vuote);
}

namespace {

// The hint on hover of each result field, in result order; the screen reader
// must give the same as the field's description.
QStringList Suggerimenti(const QWidget* Finestra) {
    QStringList Testi;
    for (const char* Nome : Risultati) {
        auto* Campo = Trova<QLabel>(Finestra, Nome);
        const QString Descrizione =
            QAccessible::queryAccessibleInterface(Campo)->text(QAccessible::Description);
        Testi << (Descrizione == Campo->toolTip() ? Campo->toolTip()
                                                  : QStringLiteral("description differs"));
    }
    return Testi;
}

}  // namespace

void ProvaForm1::letture() {
    CatturaMessaggi Cattura;
    QCOMPARE(Suggerimenti(Finestra), QStringList(8, QString()));
    const QString Forma = QStringLiteral(
        "\nPuoi scrivere soltanto numeri razionali con il punto come separatore decimale, "
        "anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3");
    const QStringList Voci{
        QStringLiteral("Parte reale dell'impedenza di carico, in ohm") + Forma,
        QStringLiteral("Parte immaginaria dell'impedenza di carico, in ohm") + Forma,
        QStringLiteral("Impedenza caratteristica della linea, in ohm; non può essere 0") + Forma,
        QStringLiteral("Rapporto distanza-lunghezza d'onda x/λ: la distanza dal carico in "
                       "lunghezze d'onda") +
            Forma};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(Trova<QLineEdit>(Finestra, Caselle[i])->toolTip(), Voci[i]);
    }

    Scrivi(Finestra, {"100", "50", "50", "0.1"});
    Premi(Finestra, "Command1");
    const QString Onde = QStringLiteral(
        "\nΓ(x) = 0,4472 ∠ −45,43°\nΓ(0) = 0,4472 ∠ 26,57°\nROS = 2,618\n"
        "Perdita di ritorno = 6,990 dB");
    const QString Z = QStringLiteral("Z(x) = 69,89 − j 55,67 Ω = 89,35 Ω ∠ −38,54°") + Onde;
    const QString Y = QStringLiteral("Y(x) = 0,008754 + j 0,006973 S = 0,01119 S ∠ 38,54°");
    const QString Zn = QStringLiteral("Zn(x) = 1,398 − j 1,113 = 1,787 ∠ −38,54°") + Onde;
    const QString Yn = QStringLiteral("Yn(x) = 0,4377 + j 0,3487 = 0,5596 ∠ 38,54°");
    QStringList Attesi{Zn, Zn, Z, Z, Y, Y, Yn, Yn};
    for (QString& Testo : Attesi) {
        Testo.replace(QLatin1Char(','), Separatore());
    }
    QCOMPARE(Suggerimenti(Finestra), Attesi);

    Scrivi(Finestra, {"100", "abc", "50", "0.1"});
    Premi(Finestra, "Command1");
    QCOMPARE(Cattura.Visti.size(), std::size_t{1});
    QCOMPARE(Suggerimenti(Finestra), Attesi);  // still those of the results on show

    Premi(Finestra, "Command3");
    QCOMPARE(Suggerimenti(Finestra), QStringList(8, QString()));
}

void ProvaForm1::doppioClic_data() {
    QTest::addColumn<QStringList>("Dati");
    QTest::addColumn<QString>("Campo");
    QTest::addColumn<QString>("Atteso");
    const QString S = Separatore();
    QTest::newRow("negative") << QStringList{"100", "50", "50", "0.1"} << "Label32"
                              << "-55" + S + "66725";
    QTest::newRow("decimal separator") << QStringList{"100", "50", "50", "0.1"} << "Label30"
                                       << "0" + S + "008754478";
    QTest::newRow("negative exponent")
        << QStringList{"1E10", "-5E9", "1E10", "0"} << "Label32" << QStringLiteral("-5E+09");
    QTest::newRow("small exponent")
        << QStringList{"1E10", "0", "1E10", "0"} << "Label30" << QStringLiteral("1E-10");
}

void ProvaForm1::doppioClic() {
    QFETCH(QStringList, Dati);
    QFETCH(QString, Campo);
    QFETCH(QString, Atteso);
    Scrivi(Finestra, Dati);
    Premi(Finestra, "Command1");
    auto* L = Finestra->findChild<QLabel*>(Campo);
    QCOMPARE(L->text(), Atteso);
    // On the digits just left of the right edge, inside the number.
    const QPoint Dove(L->width() - 3 - L->fontMetrics().horizontalAdvance(QStringLiteral("00")),
                      L->height() / 2);
    QTest::mouseDClick(L, Qt::LeftButton, {}, Dove);
    QCOMPARE(L->selectedText(), Atteso);
}

namespace {

// Opens a result field's menu with a right-click through the window, as a
// person does, and returns it.
QMenu* MenuDi(QWidget* Finestra, const char* Campo) {
    auto* L = Trova<QLabel>(Finestra, Campo);
    const QPoint Dove = L->geometry().center();
    QTest::mouseClick(Finestra->windowHandle(), Qt::RightButton, {}, Dove);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QStringList Voci(const QMenu* Menu) {
    QStringList Testi;
    for (const QAction* Azione : Menu->actions()) {
        if (!Azione->isSeparator()) {
            Testi << Azione->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
        }
    }
    return Testi;
}

// Chooses an item of the menu, closing it.
void Scegli(QMenu* Menu, const QString& Voce) {
    for (QAction* Azione : Menu->actions()) {
        if (Azione->text() == Voce) {
            Azione->trigger();
        }
    }
    Menu->close();
}

}  // namespace

void ProvaForm1::menuRisultati() {
    QVERIFY(Finestra->findChildren<QMenuBar*>().isEmpty());
    QVERIFY(Finestra->actions().isEmpty());  // no shortcut of the window's own

    QMenu* Vuoto = MenuDi(Finestra, "Label29");
    QVERIFY(Vuoto != nullptr);
    QCOMPARE(Voci(Vuoto), (QStringList{"Copia", "Copia tutti i risultati", "Letture"}));
    QCOMPARE(Vuoto->activeAction(), nullptr);  // opened by the pointer, on no item
    for (const QAction* Azione : Vuoto->actions()) {
        QVERIFY(!Azione->isEnabled());  // nothing to copy yet
    }
    Vuoto->close();

    Scrivi(Finestra, {"100", "50", "50", "0.1"});
    Premi(Finestra, "Command1");
    QGuiApplication::clipboard()->clear();
    QMenu* Menu = MenuDi(Finestra, "Label30");
    QVERIFY(Menu != nullptr);
    for (const QAction* Azione : Menu->actions()) {
        QVERIFY(Azione->isEnabled());
    }
    Scegli(Menu, QStringLiteral("Copia"));
    const QString S = Separatore();
    QCOMPARE(QGuiApplication::clipboard()->text(), "0" + S + "008754478");

    Scegli(MenuDi(Finestra, "Label38"), QStringLiteral("Copia tutti i risultati"));
    QString Tutti = QStringLiteral(
        "Re(Z(x))\t69,88562\nIm(Z(x))\t-55,66725\nRe(Y(x))\t0,008754478\n"
        "Im(Y(x))\t0,006973362\nRe(Zn(x))\t1,397712\nIm(Zn(x))\t-1,113345\n"
        "Re(Yn(x))\t0,4377239\nIm(Yn(x))\t0,3486681\n");
    Tutti.replace(QLatin1Char(','), S);
    QCOMPARE(QGuiApplication::clipboard()->text(), Tutti);
}

void ProvaForm1::menuCaselleInItaliano() {
    auto* T = Trova<QLineEdit>(Finestra, "Text1");
    const std::unique_ptr<QMenu> Menu(T->createStandardContextMenu());
    QCOMPARE(Voci(Menu.get()), (QStringList{"Annulla", "Rifai", "Taglia", "Copia", "Incolla",
                                            "Elimina", "Seleziona tutto"}));
    // A folder without the translation, or with a damaged one: refused, with
    // nothing left behind, and Qt's texts as they were.
    QTemporaryDir Guasta;
    QFile Finta(Guasta.filePath(QStringLiteral("qtbase_it.qm")));
    QVERIFY(Finta.open(QIODevice::WriteOnly));
    Finta.write("not a translation");
    Finta.close();
    QCoreApplication* App = QCoreApplication::instance();
    const auto Traduttori = App->findChildren<QTranslator*>().size();
    for (const QString& Cartella : {QStringLiteral("/nonexistent"), Guasta.path()}) {
        QVERIFY(!CaricaItaliano(*App, Cartella));
        QCOMPARE(App->findChildren<QTranslator*>().size(), Traduttori);
    }
    const std::unique_ptr<QMenu> Ancora(T->createStandardContextMenu());
    QCOMPARE(Voci(Ancora.get()), Voci(Menu.get()));
}

void ProvaForm1::resetNonLasciaAnnulla() {
    Scrivi(Finestra, {"50", "0", "50", "0.3"});
    Premi(Finestra, "Command3");
    for (const char* Nome : Caselle) {
        auto* T = Trova<QLineEdit>(Finestra, Nome);
        QVERIFY2(!T->isUndoAvailable(), Nome);
        T->setFocus();
        QTest::keyClick(T, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(T->text(), QString());
    }
    // The fresh boxes keep the focus order.
    Attiva(Finestra);
    Trova<QWidget>(Finestra, "Text1")->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), Trova<QWidget>(Finestra, "Text1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Text5"));
}

// Reset pressed while the window is inactive (by a screen reader's press,
// say): the entry that had the window's focus has it again, and the window
// gives it back once active.
void ProvaForm1::resetTieneIlFuocoDaInattiva() {
    QWidget Altra;
    Altra.show();
    Attiva(&Altra);
    QVERIFY(!Finestra->isActiveWindow());
    Trova<QWidget>(Finestra, "Text3")->setFocus();
    QCOMPARE(Finestra->focusWidget(), Trova<QWidget>(Finestra, "Text3"));
    Trova<QPushButton>(Finestra, "Command3")->click();
    QVERIFY(Finestra->focusWidget() != nullptr);
    QCOMPARE(Finestra->focusWidget()->objectName(), QStringLiteral("Text3"));
    Attiva(Finestra);
    QCOMPARE(QApplication::focusWidget(), Trova<QWidget>(Finestra, "Text3"));
}

// What keeps the desktop's look has the desktop's font: the hints, the
// entries' own menu, the results' menu, the message box.
void ProvaForm1::caratteriDelDesktop() {
    const QFont Desktop = FontDesktop();
    const auto Uguale = [&Desktop](const QFont& F) {
        return F.family() == Desktop.family() && F.pointSizeF() == Desktop.pointSizeF() &&
               F.bold() == Desktop.bold();
    };
    QVERIFY(!Uguale(Finestra->font()));  // or the test would prove nothing
    QVERIFY(Uguale(QToolTip::font()));
    QMenu* Risultato = MenuDi(Finestra, "Label29");
    QVERIFY(Risultato != nullptr);
    QVERIFY(Uguale(Risultato->font()));
    Risultato->close();
    // The entry's own menu, opened as a right-click opens it.
    auto* Voce = Trova<QLineEdit>(Finestra, "Text1");
    QContextMenuEvent Clic(QContextMenuEvent::Mouse, QPoint(5, 5), Voce->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(Voce, &Clic);
    auto* Proprio = Voce->findChild<QMenu*>();
    QVERIFY(Proprio != nullptr && Proprio->isVisible());
    QVERIFY(Uguale(Proprio->font()));
    Proprio->close();
    QFont DelBox;
    QTimer Chiudi;
    Chiudi.setSingleShot(true);
    QObject::connect(&Chiudi, &QTimer::timeout, [&DelBox] {
        auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (Box != nullptr) {
            DelBox = Box->font();
            Box->accept();
        }
    });
    Chiudi.start(0);
    Finestra->MostraMessaggio("?");
    QVERIFY(Uguale(DelBox));
}

// A live switch of the desktop's palette, light to dark and back: the buttons
// follow it, their inactive colours those of the new active ones.
void ProvaForm1::coloriSeguonoIlDesktop() {
    const QPalette Prima = QApplication::palette();
    QPalette Scura = Prima;
    Scura.setColor(QPalette::Active, QPalette::Button, QColor(53, 53, 53));
    Scura.setColor(QPalette::Active, QPalette::ButtonText, QColor(238, 238, 236));
    Scura.setColor(QPalette::Inactive, QPalette::Button, QColor(53, 53, 53));
    Scura.setColor(QPalette::Inactive, QPalette::ButtonText, QColor(120, 120, 120));
    auto* Pulsante = Trova<QPushButton>(Finestra, "Command1");
    for (const QPalette& Desktop : {Scura, Prima}) {
        QApplication::setPalette(Desktop);
        for (const auto Gruppo : {QPalette::Active, QPalette::Inactive}) {
            for (const auto Ruolo : {QPalette::Button, QPalette::ButtonText}) {
                QTRY_COMPARE(Pulsante->palette().color(Gruppo, Ruolo),
                             Desktop.color(QPalette::Active, Ruolo));
            }
        }
        // The window's own colours stay.
        QCOMPARE(Finestra->palette().color(QPalette::Window), QColor(255, 128, 0));
        QCOMPARE(Finestra->palette().color(QPalette::Inactive, QPalette::WindowText),
                 QColor(Qt::black));
    }
}

void ProvaForm1::cliccoSullaStrisciaCoperta_data() {
    QTest::addColumn<QString>("Casella");
    QTest::addColumn<QString>("Didascalia");
    QTest::newRow("Text1 under Label1") << QStringLiteral("Text1") << QStringLiteral("Label1");
    QTest::newRow("Text4 under Label3") << QStringLiteral("Text4") << QStringLiteral("Label3");
}

void ProvaForm1::cliccoSullaStrisciaCoperta() {
    QFETCH(QString, Casella);
    QFETCH(QString, Didascalia);
    auto* T = Finestra->findChild<QLineEdit*>(Casella);
    const QRect Sopra =
        T->geometry().intersected(Finestra->findChild<QWidget*>(Didascalia)->geometry());
    QVERIFY(!Sopra.isEmpty());  // the caption does reach into the box
    Attiva(Finestra);
    Trova<QWidget>(Finestra, "Text5")->setFocus();
    T->setText(QStringLiteral("123"));
    T->setCursorPosition(3);

    // Through the window, so that the click lands where the window routes it.
    QTest::mouseClick(Finestra->windowHandle(), Qt::LeftButton, {}, Sopra.center());
    QTRY_COMPARE(QApplication::focusWidget(), T);
    QCOMPARE(T->cursorPosition(), 0);  // the cursor went to the left of the right-aligned text
}

namespace {

// Runs the event loop until the program would end; false if it never does.
bool CicloTermina(const std::function<void()>& Azione) {
    QTimer Avvio;
    Avvio.setSingleShot(true);
    QObject::connect(&Avvio, &QTimer::timeout, Azione);
    Avvio.start(0);
    QTimer Limite;
    Limite.setSingleShot(true);
    QObject::connect(&Limite, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    Limite.start(5000);
    return QApplication::exec() == 0;
}

}  // namespace

void ProvaForm1::esciTerminaIlProgramma() {
    QVERIFY(CicloTermina([this] { Premi(Finestra, "Command2"); }));
    QVERIFY(!Finestra->isVisible());
}

// Closed from its frame while in use, the window ends the program: with a
// result's menu open, no message and no question.
void ProvaForm1::chiusuraTerminaIlProgramma() {
    CatturaMessaggi Cattura;
    Scrivi(Finestra, {"100", "50", "50", "0.1"});
    Premi(Finestra, "Command1");
    QVERIFY(MenuDi(Finestra, "Label29") != nullptr);
    QVERIFY(CicloTermina([this] { Finestra->windowHandle()->close(); }));
    QVERIFY(!Finestra->isVisible());
    QVERIFY(Cattura.Visti.empty());
}

namespace {

// A control's own menu as the Menu key opens it where the control has the
// focus: the desktop's platform turns the key into a menu request from the
// keyboard (the offscreen one does not, so the request is sent here).
QMenu* MenuDaTastiera(QWidget* Finestra, const char* Nome) {
    auto* Controllo = Trova<QWidget>(Finestra, Nome);
    Controllo->setFocus();
    const QPoint Dove = Controllo->rect().center();
    QContextMenuEvent Richiesta(QContextMenuEvent::Keyboard, Dove, Controllo->mapToGlobal(Dove));
    QApplication::sendEvent(Controllo, &Richiesta);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QMenu* Sottomenu(const QMenu* Menu, const QString& Nome) {
    for (const QAction* Azione : Menu->actions()) {
        if (Azione->text() == Nome) {
            return Azione->menu();
        }
    }
    return nullptr;
}

}  // namespace

// Every result and reading within reach of the keyboard: the entries' menu
// copies all results and holds the reading lines, each once.
void ProvaForm1::menuCaselle() {
    Attiva(Finestra);
    // Something to paste, so that the empty entry's menu has an item to choose.
    QGuiApplication::clipboard()->setText(QStringLiteral("1"));
    QMenu* Vuoto = MenuDaTastiera(Finestra, "Text4");
    QVERIFY(Vuoto != nullptr);
    QCOMPARE(Voci(Vuoto), (QStringList{"Annulla", "Rifai", "Taglia", "Copia", "Incolla", "Elimina",
                                       "Seleziona tutto", "Copia tutti i risultati", "Letture"}));
    QVERIFY(!Sottomenu(Vuoto, QStringLiteral("Letture"))->isEnabled());
    // From the keyboard, on its first item that can be chosen.
    QVERIFY(Vuoto->activeAction() != nullptr);
    QVERIFY(Vuoto->activeAction()->isEnabled());
    Vuoto->close();

    Scrivi(Finestra, {"100", "50", "50", "0.1"});
    Premi(Finestra, "Command1");
    QMenu* Menu = MenuDaTastiera(Finestra, "Text1");
    QVERIFY(Menu != nullptr);
    QMenu* Letture = Sottomenu(Menu, QStringLiteral("Letture"));
    QVERIFY(Letture->isEnabled());
    QString Attese = QStringLiteral(
        "Z(x) = 69,89 − j 55,67 Ω = 89,35 Ω ∠ −38,54°\nΓ(x) = 0,4472 ∠ −45,43°\n"
        "Γ(0) = 0,4472 ∠ 26,57°\nROS = 2,618\nPerdita di ritorno = 6,990 dB\n"
        "Y(x) = 0,008754 + j 0,006973 S = 0,01119 S ∠ 38,54°\n"
        "Zn(x) = 1,398 − j 1,113 = 1,787 ∠ −38,54°\nYn(x) = 0,4377 + j 0,3487 = 0,5596 ∠ 38,54°");
    Attese.replace(QLatin1Char(','), Separatore());
    QCOMPARE(Voci(Letture), Attese.split(QLatin1Char('\n')));
    QGuiApplication::clipboard()->clear();
    Scegli(Letture, Voci(Letture).at(3));
    QCOMPARE(QGuiApplication::clipboard()->text(), Voci(Letture).at(3));
    Menu->close();
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);

    // The results' own menu has them too; Reset empties them.
    QMenu* DelCampo = MenuDaTastiera(Finestra, "Label34");
    QVERIFY(DelCampo != nullptr);
    QCOMPARE(Voci(Sottomenu(DelCampo, QStringLiteral("Letture"))), Attese.split(QLatin1Char('\n')));
    DelCampo->close();
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    Premi(Finestra, "Command3");
    QMenu* Dopo = MenuDaTastiera(Finestra, "Text1");
    QVERIFY(Dopo != nullptr);
    QVERIFY(!Sottomenu(Dopo, QStringLiteral("Letture"))->isEnabled());
    Dopo->close();
}

// A plain click on a result gives it the focus and selects nothing, even
// where the pointer moves a pixel between press and release.
void ProvaForm1::clicSenzaSelezione() {
    Scrivi(Finestra, {"100", "50", "50", "0.1"});
    Premi(Finestra, "Command1");
    auto* L = Trova<QLabel>(Finestra, "Label29");
    const QPoint Dove(L->width() - 12, L->height() / 2);
    QTest::mousePress(L, Qt::LeftButton, {}, Dove);
    QMouseEvent Mossa(QEvent::MouseMove, QPointF(Dove + QPoint(2, 0)),
                      L->mapToGlobal(QPointF(Dove)), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(L, &Mossa);
    QTest::mouseRelease(L, Qt::LeftButton, {}, Dove + QPoint(2, 0));
    QTRY_COMPARE(L->selectedText(), QString());
    QVERIFY(L->hasFocus());
}

namespace {

// Presses the window's buttons once, the moment a message box shows.
class PremeAllApertura : public QObject {
public:
    explicit PremeAllApertura(QWidget* F) : Finestra(F) { qApp->installEventFilter(this); }
    ~PremeAllApertura() override { qApp->removeEventFilter(this); }
    PremeAllApertura(const PremeAllApertura&) = delete;
    PremeAllApertura& operator=(const PremeAllApertura&) = delete;
    int Premuti = 0;

protected:
    bool eventFilter(QObject* Oggetto, QEvent* Evento) override {
        if (Evento->type() == QEvent::Show && qobject_cast<QMessageBox*>(Oggetto) != nullptr &&
            Premuti == 0) {
            // The press a screen reader asks for clicks the button a moment
            // later, the box still open: the click itself.
            for (const char* Nome : {"Command1", "Command3", "Command2"}) {
                Trova<QPushButton>(Finestra, Nome)->click();
                ++Premuti;
            }
        }
        return QObject::eventFilter(Oggetto, Evento);
    }

private:
    QWidget* Finestra;
};

}  // namespace

// A screen reader presses buttons past the message box's modality: while
// the box is open, the window does nothing of it.
void ProvaForm1::nienteMentreIlMessaggio() {
    CatturaMessaggi Cattura;
    Scrivi(Finestra, {"50", "0", "50", "0.3"});
    Premi(Finestra, "Command1");
    const QStringList Prima = Campi(Finestra);
    Trova<QLineEdit>(Finestra, "Text1")->clear();
    const PremeAllApertura Pressioni(Finestra);
    Premi(Finestra, "Command1");
    QCOMPARE(Pressioni.Premuti, 3);
    QCOMPARE(Cattura.Visti.size(), std::size_t{1});
    QCOMPARE(Campi(Finestra), Prima);
    QVERIFY(Finestra->isVisible());
}
