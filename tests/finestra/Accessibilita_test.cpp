#include <QAccessible>
#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <thread>

#include "CatturaMessaggi.h"
#include "Form1.h"
#include "Lettura.h"
#include "Prove.h"

namespace {

// Ends the test program if what it guards has not returned in time: a
// request that loops for ever then fails the run instead of hanging it.
class Sentinella {
public:
    explicit Sentinella(QByteArray Cosa) : Cosa(std::move(Cosa)), Guardia([this] { Veglia(); }) {}
    Sentinella(const Sentinella&) = delete;
    Sentinella& operator=(const Sentinella&) = delete;
    Sentinella(Sentinella&&) = delete;
    Sentinella& operator=(Sentinella&&) = delete;
    ~Sentinella() {
        {
            const std::lock_guard Chiave(Mutex);
            Finito = true;
        }
        Segnale.notify_one();
        Guardia.join();
    }

private:
    void Veglia() {
        std::unique_lock Chiave(Mutex);
        if (!Segnale.wait_for(Chiave, std::chrono::seconds(30), [this] { return Finito; })) {
            std::fprintf(stderr, "FAIL: no answer in 30 s: %s\n", Cosa.constData());
            std::_Exit(3);
        }
    }
    QByteArray Cosa;
    std::mutex Mutex;
    std::condition_variable Segnale;
    bool Finito = false;
    std::thread Guardia;
};

QAccessibleInterface* Interfaccia(QWidget* Finestra, const char* Nome) {
    return QAccessible::queryAccessibleInterface(Trova<QWidget>(Finestra, Nome));
}

using Confine = QAccessible::TextBoundaryType;
enum class Verso : std::uint8_t { Prima, In, Dopo };

QString Chiedi(QAccessibleTextInterface* T, Verso V, int Offset, Confine C, int* Inizio,
               int* Fine) {
    switch (V) {
        case Verso::Prima:
            return T->textBeforeOffset(Offset, C, Inizio, Fine);
        case Verso::In:
            return T->textAtOffset(Offset, C, Inizio, Fine);
        case Verso::Dopo:
            break;
    }
    return T->textAfterOffset(Offset, C, Inizio, Fine);
}

// Puts a text in an entry or a result field, as typing or Calcola would.
void Metti(QWidget* W, const QString& Testo, int Cursore) {
    if (auto* T = qobject_cast<QLineEdit*>(W)) {
        T->setText(Testo);
        T->setCursorPosition(Cursore);
    } else {
        static_cast<QLabel*>(W)->setText(Testo);
    }
    W->repaint();  // a line edit places its text as it paints
}

const char* const Testi[] = {"Text1", "Label29"};  // an entry and a result field

}  // namespace

void ProvaAccessibilita::init() {
    Finestra = new Form1;
    Finestra->show();
    QVERIFY(QTest::qWaitForWindowExposed(Finestra));
}

void ProvaAccessibilita::cleanup() {
    delete Finestra;
    Finestra = nullptr;
}

void ProvaAccessibilita::pezziDiTesto_data() {
    QTest::addColumn<QString>("Testo");
    QTest::addColumn<int>("Cursore");  // in an entry; a result field has its caret at 0
    QTest::addColumn<int>("Direzione");
    QTest::addColumn<int>("Offset");
    QTest::addColumn<int>("TipoConfine");
    QTest::addColumn<QString>("Atteso");
    QTest::addColumn<int>("Inizio");
    QTest::addColumn<int>("Fine");
    const QString T = QStringLiteral("12.5 ohm");
    const auto Riga = [&](const char* Nome, int V, int Offset, Confine C, const char* Atteso,
                          int Inizio, int Fine) {
        QTest::newRow(Nome) << T << 0 << V << Offset << static_cast<int>(C)
                            << QString::fromLatin1(Atteso) << Inizio << Fine;
    };
    constexpr int Prima = static_cast<int>(Verso::Prima);
    constexpr int In = static_cast<int>(Verso::In);
    constexpr int Dopo = static_cast<int>(Verso::Dopo);
    // -1 is the end of the text, -2 the caret; no piece is [-1, -1).
    Riga("word at 0", In, 0, QAccessible::WordBoundary, "12.5", 0, 4);
    Riga("word inside", In, 2, QAccessible::WordBoundary, "12.5", 0, 4);
    Riga("word at the end", In, 8, QAccessible::WordBoundary, "ohm", 5, 8);
    Riga("word at -1, the end", In, -1, QAccessible::WordBoundary, "ohm", 5, 8);
    Riga("word at -2, the caret", In, -2, QAccessible::WordBoundary, "12.5", 0, 4);
    Riga("no word beyond the end", In, 9, QAccessible::WordBoundary, "", -1, -1);
    Riga("no word at -3", In, -3, QAccessible::WordBoundary, "", -1, -1);
    Riga("word before", Prima, 5, QAccessible::WordBoundary, " ", 4, 5);
    Riga("word before the end", Prima, 8, QAccessible::WordBoundary, "ohm", 5, 8);
    Riga("word before -1", Prima, -1, QAccessible::WordBoundary, "ohm", 5, 8);
    Riga("no word before the first", Prima, 1, QAccessible::WordBoundary, "", -1, -1);
    Riga("word after", Dopo, 0, QAccessible::WordBoundary, " ", 4, 5);
    Riga("no word after the last", Dopo, 6, QAccessible::WordBoundary, "", -1, -1);
    Riga("no word after the end", Dopo, -1, QAccessible::WordBoundary, "", -1, -1);
    Riga("character", In, 2, QAccessible::CharBoundary, ".", 2, 3);
    Riga("no character at the end", In, 8, QAccessible::CharBoundary, "", -1, -1);
    Riga("character before the end", Prima, -1, QAccessible::CharBoundary, "m", 7, 8);
    Riga("character after", Dopo, 0, QAccessible::CharBoundary, "2", 1, 2);
    Riga("character after -2", Dopo, -2, QAccessible::CharBoundary, "2", 1, 2);
    Riga("sentence at the caret", In, -2, QAccessible::SentenceBoundary, "12.5 ohm", 0, 8);
    Riga("sentence at the end", In, 8, QAccessible::SentenceBoundary, "12.5 ohm", 0, 8);
    Riga("line", In, 3, QAccessible::LineBoundary, "12.5 ohm", 0, 8);
    Riga("line at the end", In, -1, QAccessible::LineBoundary, "12.5 ohm", 0, 8);
    Riga("no line before", Prima, 3, QAccessible::LineBoundary, "", -1, -1);
    Riga("no line before the end", Prima, 8, QAccessible::LineBoundary, "", -1, -1);
    Riga("no line after", Dopo, 3, QAccessible::LineBoundary, "", -1, -1);
    Riga("paragraph", In, -2, QAccessible::ParagraphBoundary, "12.5 ohm", 0, 8);
    Riga("whole text", In, 5, QAccessible::NoBoundary, "12.5 ohm", 0, 8);
    const auto Altro = [](const char* Nome, const QString& Testo, int Cursore, int V, int Offset,
                          Confine C, const QString& Atteso, int Inizio, int Fine) {
        QTest::newRow(Nome) << Testo << Cursore << V << Offset << static_cast<int>(C) << Atteso
                            << Inizio << Fine;
    };
    Altro("caret at the end of an entry", T, 8, In, -2, QAccessible::WordBoundary,
          QStringLiteral("ohm"), 5, 8);
    Altro("caret inside an entry", T, 6, Prima, -2, QAccessible::WordBoundary, QStringLiteral(" "),
          4, 5);
    Altro("empty, word at the caret", QString(), 0, In, -2, QAccessible::WordBoundary, QString(),
          -1, -1);
    Altro("empty, character after", QString(), 0, Dopo, 0, QAccessible::CharBoundary, QString(), -1,
          -1);
    Altro("empty, line at the end", QString(), 0, In, -1, QAccessible::LineBoundary, QString(), -1,
          -1);
    // A character is what is seen as one: a surrogate pair, a letter with
    // its combining mark, asked for at either of its code units.
    const QString Lambda = QStringLiteral("1\U0001D706m");  // 1, mathematical lambda, m
    Altro("surrogate pair", Lambda, 0, In, 1, QAccessible::CharBoundary,
          QStringLiteral("\U0001D706"), 1, 3);
    Altro("inside a surrogate pair", Lambda, 0, In, 2, QAccessible::CharBoundary,
          QStringLiteral("\U0001D706"), 1, 3);
    Altro("after a surrogate pair", Lambda, 0, Dopo, 2, QAccessible::CharBoundary,
          QStringLiteral("m"), 3, 4);
    Altro("before the end, a pair", QStringLiteral("1\U0001D706"), 0, Prima, -1,
          QAccessible::CharBoundary, QStringLiteral("\U0001D706"), 1, 3);
    const QString Accento = QStringLiteral("Ze\u0301n");  // e with a combining acute
    Altro("combining mark", Accento, 0, In, 2, QAccessible::CharBoundary, QStringLiteral("e\u0301"),
          1, 3);
    Altro("before a combining mark's end", Accento, 0, Prima, 3, QAccessible::CharBoundary,
          QStringLiteral("e\u0301"), 1, 3);
    Altro("word with a combining mark", Accento, 0, In, 3, QAccessible::WordBoundary, Accento, 0,
          4);
}

void ProvaAccessibilita::pezziDiTesto() {
    QFETCH(QString, Testo);
    QFETCH(int, Cursore);
    QFETCH(int, Direzione);
    QFETCH(int, Offset);
    QFETCH(int, TipoConfine);
    QFETCH(QString, Atteso);
    QFETCH(int, Inizio);
    QFETCH(int, Fine);
    for (const char* Nome : Testi) {
        auto* W = Trova<QWidget>(Finestra, Nome);
        // A result field has no caret: its -2 means the start.
        const bool Campo = qobject_cast<QLabel*>(W) != nullptr;
        if (Campo && Cursore != 0) {
            continue;
        }
        Metti(W, Testo, Cursore);
        QAccessibleTextInterface* T = Interfaccia(Finestra, Nome)->textInterface();
        QVERIFY2(T != nullptr, Nome);
        int Da = -9;
        int A = -9;
        const Sentinella Guardia(QByteArray(Nome) + " " + QTest::currentDataTag());
        QCOMPARE(Chiedi(T, static_cast<Verso>(Direzione), Offset, static_cast<Confine>(TipoConfine),
                        &Da, &A),
                 Atteso);
        QCOMPARE(Da, Inizio);
        QCOMPARE(A, Fine);
    }
}

void ProvaAccessibilita::ogniRichiestaRisponde_data() {
    QTest::addColumn<QString>("Testo");
    QTest::newRow("empty") << QString();
    QTest::newRow("one character") << QStringLiteral("1");
    QTest::newRow("number") << QStringLiteral("-2.70866E+10");
    QTest::newRow("words and spaces") << QStringLiteral("  1.5  ohm. E poi?  ");
    QTest::newRow("a million characters") << QString(1000000, QLatin1Char('7'));
}

// Every boundary, every offset AT-SPI can send, every direction: each call
// returns, with a piece of the text that lies where it says, or none.
void ProvaAccessibilita::ogniRichiestaRisponde() {
    QFETCH(QString, Testo);
    const int N = static_cast<int>(Testo.size());
    const Confine Confini[] = {QAccessible::CharBoundary,     QAccessible::WordBoundary,
                               QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
                               QAccessible::LineBoundary,     QAccessible::NoBoundary};
    QList<int> Offsets{std::numeric_limits<int>::min(), -3, -2, -1, 0, 1, N / 2, N - 1, N, N + 1,
                       std::numeric_limits<int>::max()};
    for (const char* Nome : Testi) {
        auto* W = Trova<QWidget>(Finestra, Nome);
        Metti(W, Testo, N);
        QAccessibleTextInterface* T = Interfaccia(Finestra, Nome)->textInterface();
        QVERIFY2(T != nullptr, Nome);
        const Sentinella Guardia(QByteArray(Nome) + " " + QTest::currentDataTag());
        QCOMPARE(T->characterCount(), N);
        for (const Confine C : Confini) {
            for (const int Offset : Offsets) {
                for (const Verso V : {Verso::Prima, Verso::In, Verso::Dopo}) {
                    int Da = -9;
                    int A = -9;
                    const QString Pezzo = Chiedi(T, V, Offset, C, &Da, &A);
                    const QByteArray Dove = QByteArray(Nome) + " boundary " +
                                            QByteArray::number(C) + " offset " +
                                            QByteArray::number(Offset);
                    if (Da == -1 && A == -1) {  // no such piece
                        QVERIFY2(Pezzo.isEmpty(), Dove);
                        continue;
                    }
                    QVERIFY2(0 <= Da && Da < A && A <= N, Dove);
                    QVERIFY2(Pezzo == Testo.mid(Da, A - Da), Dove);
                }
            }
        }
        QCOMPARE(T->text(0, -1), Testo);
        QCOMPARE(T->text(-5, N + 5), Testo);
    }
}

// Each character of a result where it is drawn: the ink of the number lies
// within its characters' boxes, one after another, and a point finds its
// character again.
void ProvaAccessibilita::estensioniDeiCaratteri_data() {
    QTest::addColumn<QString>("Nome");
    QTest::newRow("result") << QStringLiteral("Label29");
    QTest::newRow("small result") << QStringLiteral("Label22");
    QTest::newRow("entry") << QStringLiteral("Text1");
}

void ProvaAccessibilita::estensioniDeiCaratteri() {
    QFETCH(QString, Nome);
    auto* W = Finestra->findChild<QWidget*>(Nome);
    const QString Testo = QStringLiteral("-55,66725");
    Metti(W, Testo, 0);
    QAccessibleTextInterface* T = QAccessible::queryAccessibleInterface(W)->textInterface();
    const int N = static_cast<int>(Testo.size());
    QRect Prima;
    for (int i = 0; i < N; ++i) {
        const QRect R(W->mapFromGlobal(T->characterRect(i).topLeft()), T->characterRect(i).size());
        QVERIFY2(!R.isEmpty() && W->rect().contains(R), qPrintable(QString::number(i)));
        if (i > 0) {
            QCOMPARE(R.left(), Prima.right() + 1);
        }
        QCOMPARE(T->offsetAtPoint(W->mapToGlobal(R.center())), i);
        Prima = R;
    }
    QVERIFY(T->characterRect(N).isNull());
    QCOMPARE(T->offsetAtPoint(W->mapToGlobal(QPoint(1, 1))), -1);

    // The ink, from the left of the first box to the right of the last.
    const QRect Testi(W->mapFromGlobal(T->characterRect(0).topLeft()),
                      W->mapFromGlobal(T->characterRect(N - 1).bottomRight()));
    const QImage Immagine = W->grab().toImage();
    const qreal Scala = Immagine.devicePixelRatio();
    int Sinistra = Immagine.width();
    int Destra = -1;
    for (int y = static_cast<int>(Testi.top() * Scala); y < Testi.bottom() * Scala; ++y) {
        for (int x = static_cast<int>(3 * Scala); x < Immagine.width() - 3 * Scala; ++x) {
            if (qGray(Immagine.pixel(x, y)) < 128) {
                Sinistra = std::min(Sinistra, x);
                Destra = std::max(Destra, x);
            }
        }
    }
    QVERIFY(Destra > Sinistra);
    // A glyph's ink sits a pixel or two inside its advance; at fractional
    // scales the drawn text may also lie up to two pixels off the whole
    // pixels the boxes are given in.
    QVERIFY2(
        Sinistra / Scala >= Testi.left() - 2 && Sinistra / Scala <= Testi.left() + 3,
        qPrintable(
            QStringLiteral("ink from %1, text from %2").arg(Sinistra / Scala).arg(Testi.left())));
    QVERIFY2(
        Destra / Scala <= Testi.right() + 2 && Destra / Scala >= Testi.right() - 3,
        qPrintable(QStringLiteral("ink to %1, text to %2").arg(Destra / Scala).arg(Testi.right())));
}

// A screen reader asks a long entry's characters one by one, far from the
// caret (a range's extents, the character under the pointer): each answer
// comes, one box after another, where the entry's own line puts it.
void ProvaAccessibilita::estensioniInUnaCasellaLunga() {
    auto* Casella = Trova<QLineEdit>(Finestra, "Text1");
    constexpr int N = 1000000;
    Metti(Casella, QString(N, QLatin1Char('7')), N);
    QAccessibleTextInterface* T = QAccessible::queryAccessibleInterface(Casella)->textInterface();
    const Sentinella Guardia("the extents of a long entry");
    const QRect Cursore = Casella->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const qreal Cifra = QFontMetricsF(Casella->font()).horizontalAdvance(QLatin1Char('7'));
    const auto Atteso = [&](int Pos) {
        // Seven after seven from the caret back: the same advance each time.
        return Casella->mapToGlobal(Cursore.center()).x() - (N - Pos) * Cifra;
    };
    QRect Prima = T->characterRect(0);
    for (int i = 1; i < 2000; ++i) {  // a range's extents, as AT-SPI asks them
        const QRect R = T->characterRect(i);
        QCOMPARE(R.left(), Prima.right() + 1);
        Prima = R;
    }
    for (const int Pos : {0, 1999, N / 2, N - 1}) {
        const QRect R = T->characterRect(Pos);
        QVERIFY(R.width() > 0);
        QVERIFY2(
            std::abs(R.left() - Atteso(Pos)) <= 2,
            qPrintable(QStringLiteral("%1: %2, not %3").arg(Pos).arg(R.left()).arg(Atteso(Pos))));
    }
    const QRect Ultimo = T->characterRect(N - 1);
    QCOMPARE(T->offsetAtPoint(Ultimo.center()), N - 1);
}

// The window a frame with its title; captions whole, their drawn pieces not
// read apart; results read-only texts named by their quantity.
void ProvaAccessibilita::esposizione() {
    QAccessibleInterface* F = QAccessible::queryAccessibleInterface(Finestra);
    QCOMPARE(F->role(), QAccessible::Window);
    QCOMPARE(F->text(QAccessible::Name), QStringLiteral("Tevrano"));

    const struct {
        const char* Didascalia;
        const char* Letta;
        std::initializer_list<const char*> Parti;
    } Intere[] = {
        {"Label1", "Re(ZL)", {"Label8"}},
        {"Label10", "Im(ZL)", {"Label11"}},
        {"Label2", "Z0", {"Label9"}},
        {"Label3", "x/λ", {"Label17"}},
        {"Label12", "λ [m] = k* 300 / f [MHz]", {"Label14", "Label15", "Label16", "Label23"}},
        {"Label5", "ZL", {"Label6"}},
    };
    for (const auto& D : Intere) {
        QAccessibleInterface* I = Interfaccia(Finestra, D.Didascalia);
        QCOMPARE(I->text(QAccessible::Name), QString::fromUtf8(D.Letta));
        QVERIFY2(!I->state().invisible, D.Didascalia);
        for (const char* Parte : D.Parti) {
            QVERIFY2(Interfaccia(Finestra, Parte)->state().invisible, Parte);
            QVERIFY2(Trova<QWidget>(Finestra, Parte)->isVisible(), Parte);  // still drawn
        }
    }

    for (const char* Nome : Risultati) {
        QAccessibleInterface* I = Interfaccia(Finestra, Nome);
        QCOMPARE(I->role(), QAccessible::EditableText);
        QVERIFY(I->state().readOnly);
        QVERIFY(!I->state().editable);
        QVERIFY(I->editableTextInterface() == nullptr);
    }
    for (const char* Nome : Caselle) {
        QAccessibleInterface* I = Interfaccia(Finestra, Nome);
        QCOMPARE(I->role(), QAccessible::EditableText);
        QVERIFY(I->state().editable);
        QVERIFY(I->state().focusable);
        // The entry's own hint; what every entry takes is said once, by the window.
        const QString Descrizione = I->text(QAccessible::Description);
        QVERIFY(!Descrizione.isEmpty());
        QVERIFY(!Descrizione.contains(QString::fromStdString(calcolo::RegolaNumeri())));
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(Finestra)->text(QAccessible::Description),
             QString::fromStdString(calcolo::RegolaNumeri()));

    // A screen reader may edit an entry; the box shows it.
    QAccessibleInterface* Voce = Interfaccia(Finestra, "Text5");
    Voce->editableTextInterface()->insertText(0, QStringLiteral("2.5"));
    Voce->editableTextInterface()->replaceText(1, 3, QStringLiteral("0"));
    Voce->editableTextInterface()->deleteText(2, 5);
    QCOMPARE(Trova<QLineEdit>(Finestra, "Text5")->text(), QStringLiteral("20"));
    QCOMPARE(Voce->text(QAccessible::Value), QStringLiteral("20"));
}

// After Calcola the screen reader is told that the results came; after a
// refusal it is told nothing beyond the message box. Before Qt 6.8 that is a
// notification that appears; from 6.8 on, Qt's announcement, which reaches no
// one on the offscreen platform (it has no accessibility at all): scripts/ascolta
// hears it from Orca itself.
void ProvaAccessibilita::annuncioDopoCalcola() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QSKIP("announcements need a platform with accessibility; scripts/ascolta checks them");
#else
    CatturaMessaggi Cattura;
    const auto Avvisi = [this] {
        QStringList Detti;
        for (QWidget* W : Finestra->findChildren<QWidget*>()) {
            QAccessibleInterface* I = QAccessible::queryAccessibleInterface(W);
            if (I->role() == QAccessible::Notification && W->isVisible()) {
                Detti << I->text(QAccessible::Name);
            }
        }
        return Detti;
    };
    QTest::mouseClick(Trova<QPushButton>(Finestra, "Command1"), Qt::LeftButton);
    QCOMPARE(Cattura.Visti.size(), std::size_t{1});
    QCOMPARE(Avvisi(), QStringList());

    const char* Dati[] = {"100", "50", "50", "0.1"};
    for (std::size_t i = 0; i < std::size(Dati); ++i) {
        Trova<QLineEdit>(Finestra, Caselle[i])->setText(QString::fromLatin1(Dati[i]));
    }
    // With the main answer.
    const QString S = Separatore();
    const QString Risposta = QStringLiteral("Risultati calcolati. Z(x) = 69") + S +
                             QStringLiteral("89 − j 55") + S + QStringLiteral("67 Ω, ROS 2") + S +
                             QStringLiteral("618");
    for (int Volta = 1; Volta <= 2; ++Volta) {  // also when the results stay the same
        QTest::mouseClick(Trova<QPushButton>(Finestra, "Command1"), Qt::LeftButton);
        QCOMPARE(Avvisi(), QStringList{Risposta});
    }
    // It goes by itself, and takes nothing from the window's look.
    QTRY_COMPARE_WITH_TIMEOUT(Avvisi(), QStringList(), 5000);
    // Reset, whose focus stays where it is, is said too.
    QTest::mouseClick(Trova<QPushButton>(Finestra, "Command3"), Qt::LeftButton);
    QCOMPARE(Avvisi(), QStringList{QStringLiteral("Campi svuotati.")});
#endif
}

// Selections asked with offsets at the ends of the integers land inside the
// text, either way round, and nothing overflows on the way.
void ProvaAccessibilita::selezioniEstreme() {
    Trova<QLineEdit>(Finestra, "Text1")->setText(QStringLiteral("12345"));
    Trova<QLabel>(Finestra, "Label29")->setText(QStringLiteral("-55,66725"));
    constexpr int Min = std::numeric_limits<int>::min();
    constexpr int Max = std::numeric_limits<int>::max();
    for (const char* Nome : {"Text1", "Label29"}) {
        QAccessibleTextInterface* T = Interfaccia(Finestra, Nome)->textInterface();
        const int N = T->characterCount();
        for (const auto& [Inizio, Fine] :
             {std::pair{Min, 3}, std::pair{-1, Max}, std::pair{Max, Min}, std::pair{Min, Max},
              std::pair{2, Max}}) {
            T->setSelection(0, Inizio, Fine);
            T->addSelection(Inizio, Fine);
            int Da = -1;
            int A = -1;
            T->selection(0, &Da, &A);
            QVERIFY2(0 <= Da && Da <= A && A <= N, Nome);
        }
        T->setSelection(0, 2, Max);
        int Da = -1;
        int A = -1;
        T->selection(0, &Da, &A);
        QCOMPARE(std::pair(Da, A), std::pair(2, N));
    }
}

// An entry's text for a screen reader is what it holds, as "Calcola" reads
// it, control characters and all, not the spaces the box shows for them.
void ProvaAccessibilita::testoComeLoLeggeCalcola() {
    auto* Casella = Trova<QLineEdit>(Finestra, "Text1");
    const QString Tenuto = QStringLiteral(
        "a\nb\x01"
        "c\t");
    Casella->setText(Tenuto);
    QAccessibleTextInterface* T = Interfaccia(Finestra, "Text1")->textInterface();
    QCOMPARE(T->text(0, T->characterCount()), Casella->text());
    // One character shown for each held, so that each keeps its place.
    QCOMPARE(T->characterCount(), static_cast<int>(Casella->displayText().size()));
}
