// A seeded monkey at the keyboard and mouse: thousands of random actions, with
// the window's promises checked after each one.
#include "Scimmia.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <random>

#include "Ambiente.h"
#include "Avvio.h"
#include "CatturaMessaggi.h"
#include "Form1.h"
#include "Lettura.h"
#include "calcolo/CalcoloLinea.h"

namespace {

// Reads the window and works out what it should show, holding only a reference: the Form1 must
// outlive it. The random generator is passed in, so a single sequence drives both actions and
// texts.
class Scimmia {
public:
    explicit Scimmia(Form1& F) : Finestra(F) {}

    QStringList Voci() const { return ::Voci(&Finestra); }
    QStringList Campi() const { return ::Campi(&Finestra); }

    // What a successful press must have written, from the calculation itself.
    QStringList Attesi(const QStringList& V) const {
        // The flag starts from 0 at each call, so the expected texts depend on the four entries
        // and the separator alone.
        std::int16_t Bandierina = 0;
        const auto Esito = calcolo::CalcoloLinea(
            {V[0].toStdU16String(), V[1].toStdU16String(), V[2].toStdU16String(),
             V[3].toStdU16String()},
            Bandierina, [](const std::string&) {}, Separatore().toStdString());
        // An empty list stands for a refused calculation; it can't be mistaken for a success,
        // which yields one text per result field.
        if (!Esito) {
            return {};
        }
        QStringList T;
        for (const calcolo::CampoRisultato& Campo : calcolo::CampiRisultato) {
            T << QString::fromStdString(((*Esito).*Campo.Campo).Testo);
        }
        return T;
    }

    QLineEdit* Casella(const char* Nome) const { return Trova<QLineEdit>(&Finestra, Nome); }

    QString TestoCasuale(std::mt19937& G) const {
        // Digits stand twice in the string, so 20 of its 32 characters are digits and many texts
        // come close to valid numbers.
        static const QString Comuni = QStringLiteral("0123456789.eE+-0123456789.-,  xj");
        static const QString Strani =
            QStringLiteral("\u00E8\u03BB\uFF15\u0665\u096B\u00A0\u2212\U0001F600");
        std::uniform_int_distribution<int> Lunghezza(1, 8);
        std::uniform_int_distribution<int> Quale(0, 9);
        QString T;
        for (int n = Lunghezza(G); n > 0; --n) {
            // About one character in ten is a strange one. The last of them takes two 16-bit units
            // and each draw takes one, so lone surrogates get typed too.
            const QString& Da = Quale(G) == 0 ? Strani : Comuni;
            T += Da.at(std::uniform_int_distribution<int>(0, static_cast<int>(Da.size()) - 1)(G));
        }
        return T;
    }

    Form1& Finestra;
};

}  // namespace

void ProvaScimmia::tremilaAzioni() {
    Form1 Finestra;
    Finestra.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Finestra));
    CatturaMessaggi Cattura;
    Scimmia S(Finestra);
    // The fixed seed makes a failing run repeatable with the same standard library.
    std::mt19937 G(20261222);
    std::uniform_int_distribution<int> Azione(0, 99);
    std::uniform_int_distribution<int> QualeCasella(0, 3);

    for (int passo = 0; passo < 3000; ++passo) {
        // Taken before the action, as the checks below compare against this state.
        const QStringList VociPrima = S.Voci();
        const QStringList CampiPrima = S.Campi();
        const std::size_t MessaggiPrima = Cattura.Visti.size();
        // Out of 100 draws, about 40 type, 10 empty a box, 2 paste, 40 calculate and 8 reset.
        const int a = Azione(G);
        // Drawn on every pass, even for the buttons, which make no use of it.
        QLineEdit* C = S.Casella(Caselle[QualeCasella(G)]);

        if (a < 40) {  // type a few characters
            QTest::mouseClick(C, Qt::LeftButton);
            Digita(C, S.TestoCasuale(G));
            QCOMPARE(S.Campi(), CampiPrima);
        } else if (a < 50) {  // empty one box
            C->selectAll();
            QTest::keyClick(C, Qt::Key_Delete);
            QCOMPARE(S.Campi(), CampiPrima);
        } else if (a < 52) {  // paste a hundred thousand characters
            QApplication::clipboard()->setText(
                QString(100'000, QLatin1Char(a == 50 ? '7' : 'x')).append(S.TestoCasuale(G)));
            C->setFocus();
            QTest::keyClick(C, Qt::Key_V, Qt::ControlModifier);
            // QLineEdit stops at 32767 characters by default, so this also requires boxes with a
            // higher limit.
            QVERIFY(C->text().size() >= 100'000);
        } else if (a < 92) {  // Calcola
            QTest::mouseClick(Finestra.findChild<QPushButton*>(QStringLiteral("Command1")),
                              Qt::LeftButton);
            QCOMPARE(S.Voci(), VociPrima);
            const QStringList Attesi = S.Attesi(VociPrima);
            // A refusal adds exactly one message and leaves the earlier results standing; a
            // success adds none and replaces all of them.
            if (Attesi.isEmpty()) {
                QCOMPARE(Cattura.Visti.size(), MessaggiPrima + 1);
                QCOMPARE(S.Campi(), CampiPrima);
            } else {
                QCOMPARE(Cattura.Visti.size(), MessaggiPrima);
                QCOMPARE(S.Campi(), Attesi);
            }
        } else {  // Reset
            QTest::mouseClick(Finestra.findChild<QPushButton*>(QStringLiteral("Command3")),
                              Qt::LeftButton);
            QCOMPARE(S.Voci(), QStringList(4, QString()));
            QCOMPARE(S.Campi(), QStringList(8, QString()));
            QCOMPARE(Cattura.Visti.size(), MessaggiPrima);
        }
        // All eight fields empty, or all eight written.
        const QStringList Ora = S.Campi();
        // A mixture would mean results written or cleared only in part.
        QVERIFY(Ora.count(QString()) == 0 || Ora.count(QString()) == 8);
        for (const QString& T : Ora) {
            QVERIFY(!T.contains(QLatin1String("inf"), Qt::CaseInsensitive));
            QVERIFY(!T.contains(QLatin1String("nan"), Qt::CaseInsensitive));
        }
    }
}

// The program's start, fonts and translation as the user gets them.
int main(int argc, char* argv[]) {
    ImpostaAmbiente(argc, argv);
    // Must outlive the test run, since the widgets made there need the application.
    const Programma Avvio(argc, argv);
    ProvaScimmia Prova;
    return QTest::qExec(&Prova, argc, argv);
}
