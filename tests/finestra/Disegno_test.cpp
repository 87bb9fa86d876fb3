/*
 * Checks how the main window looks: where its controls stand, their fonts, colours and texts, and
 * what the pixels of a grabbed picture show. A table of expected controls drives the row-by-row
 * check and is read again by the border test and by the count of children. Each test builds a
 * window of its own through NuovaFinestra and drops it on return, so no test sees what another one
 * typed. Tests that grab the whole window first wait until it is exposed, then measure in device
 * pixels, because the picture grows with the screen's scale.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QTest>
#include <QtMath>
#include <algorithm>
#include <memory>

#include "Contrasto.h"
#include "Controlli.h"
#include "Form1.h"
#include "Lettura.h"
#include "Piattaforma.h"
#include "Prove.h"

namespace {

// qRgb sets the alpha byte to 255, so no colour built with it, not even black, can equal this 0.
constexpr QRgb Nessuno = 0;  // transparent: no background of its own
constexpr QRgb Bianco = qRgb(255, 255, 255);
constexpr QRgb Arancio = qRgb(255, 128, 0);
constexpr QRgb Oliva = qRgb(192, 192, 0);
constexpr QRgb Giallo = qRgb(255, 255, 128);

// What one control must look like. In a Segmento row Width and Height hold the second end point,
// not a size. A null Famiglia ends the check after the geometry, so controlli reads nothing
// further from such a row.
struct Atteso {
    const char* Nome;
    const char* Classe;
    int Left, Top, Width, Height;  // twips; lines: x1, y1, x2, y2
    // Null leaves the text unchecked, as for Label41, while an empty string demands an empty text.
    const char* Caption;
    const char* Famiglia;
    double Punti;
    bool Grassetto;
    // Compared with the palette for controls other than entries, and with the drawn pixels for
    // entries too. Nessuno demands instead that the control does not fill its background.
    QRgb Sfondo;
    bool Bordo;
    // UTF-8, for the λ in names such as x/λ. An empty string is a demand as well: the control must
    // have no accessible name.
    const char* Accessibile;
};

const char* const Sans = "MS Sans Serif";
// controlli compares a row's Famiglia with this pointer, not with its letters, so a Symbol row
// must use this constant rather than a literal of its own.
const char* const Sym = "Symbol";

// clang-format off
const Atteso Tabella[] = {
    {"Text1",    "QLineEdit",    840, 1440, 1695,  420, "",                Sans, 9.75,  true,  Bianco,  false, "Re(ZL)"},
    {"Text5",    "QLineEdit",   4200, 1440, 1695,  420, "",                Sans, 9.75,  true,  Bianco,  false, "Im(ZL)"},
    {"Text3",    "QLineEdit",   7200, 1440, 1695,  420, "",                Sans, 9.75,  true,  Bianco,  false, "Z0"},
    {"Text4",    "QLineEdit",   4200, 2040, 1695,  420, "",                Sans, 9.75,  true,  Bianco,  false, "x/λ"},
    {"Command1", "QPushButton", 7920, 2880, 1335,  735, "Calcola",         Sans, 13.5,  false, Nessuno, false, ""},
    {"Command2", "QPushButton", 7920, 3840, 1335,  735, "Esci",            Sans, 13.5,  false, Nessuno, false, ""},
    {"Command3", "QPushButton", 7920, 4800, 1335,  855, " Reset      ",    Sans, 13.5,  false, Nessuno, false, ""},
    {"Label29",  "QLabel",      2040, 3120, 1815,  375, "",                Sans, 9.75,  true,  Bianco,  true,  "Re(Z(x))"},
    {"Label32",  "QLabel",      6000, 3120, 1815,  375, "",                Sans, 9.75,  true,  Bianco,  true,  "Im(Z(x))"},
    {"Label30",  "QLabel",      2040, 3720, 1815,  375, "",                Sans, 9.75,  true,  Bianco,  true,  "Re(Y(x))"},
    {"Label33",  "QLabel",      6000, 3720, 1815,  375, "",                Sans, 9.75,  true,  Bianco,  true,  "Im(Y(x))"},
    {"Label22",  "QLabel",      2040, 4320, 1815,  255, "",                Sans, 8.25,  true,  Bianco,  true,  "Re(Zn(x))"},
    {"Label34",  "QLabel",      6000, 4320, 1815,  255, "",                Sans, 8.25,  true,  Bianco,  true,  "Im(Zn(x))"},
    {"Label37",  "QLabel",      2040, 4920, 1815,  255, "",                Sans, 8.25,  true,  Bianco,  true,  "Re(Yn(x))"},
    {"Label38",  "QLabel",      6000, 4920, 1815,  255, "",                Sans, 8.25,  true,  Bianco,  true,  "Im(Yn(x))"},
    {"Label1",   "QLabel",         0, 1440,  975,  495, "Re(Z )",          Sans, 13.5,  false, Nessuno, false, "Re(ZL)"},
    {"Label8",   "QLabel",       600, 1680,  255,  255, " L",              Sans, 8.25,  false, Nessuno, false, ""},
    {"Label10",  "QLabel",      3120, 1440,  975,  495, "Im(Z )",          Sans, 13.5,  false, Nessuno, false, "Im(ZL)"},
    {"Label11",  "QLabel",      3720, 1680,  255,  255, "L",               Sans, 8.25,  false, Nessuno, false, ""},
    {"Label2",   "QLabel",      6720, 1440,  375,  495, "Z",               Sans, 13.5,  false, Nessuno, false, "Z0"},
    {"Label9",   "QLabel",      6960, 1680,  255,  255, "0",               Sans, 8.25,  false, Nessuno, false, ""},
    {"Label3",   "QLabel",      3600, 2040,  735,  375, "x /",             Sans, 13.5,  false, Nessuno, false, "x/λ"},
    {"Label17",  "QLabel",      3960, 2040,  255,  375, "l",               Sym,  14.25, false, Nessuno, false, ""},
    {"Label13",  "QLabel",       240, 2520, 1095,  375, "Risultati:",      Sans, 13.5,  false, Nessuno, false, ""},
    {"Label27",  "QLabel",      1440, 2520, 6375,  375, "Inserire le Z in ohm; i decimali separati dal punto!", Sans, 13.5, false, Nessuno, false, ""},
    {"Label18",  "QLabel",       600, 3120, 1215,  495, "Re(Z (x))",       Sans, 13.5,  false, Nessuno, false, ""},
    {"Label21",  "QLabel",      4560, 3120, 1095,  495, "Im(Z(x))",        Sans, 13.5,  false, Nessuno, false, ""},
    {"Label19",  "QLabel",       600, 3720, 1215,  495, "Re(Y (x))",       Sans, 13.5,  false, Nessuno, false, ""},
    {"Label20",  "QLabel",      4560, 3720, 1095,  495, "Im(Y(x))",        Sans, 13.5,  false, Nessuno, false, ""},
    {"Label35",  "QLabel",       600, 4320, 1215,  375, "Re(Zn(x))",       Sans, 9.75,  true,  Nessuno, false, ""},
    {"Label36",  "QLabel",      4560, 4320, 1335,  375, "Im(Zn(x))",       Sans, 9.75,  true,  Nessuno, false, ""},
    {"Label39",  "QLabel",       600, 4920, 1215,  375, "Re(Yn(x))",       Sans, 9.75,  true,  Nessuno, false, ""},
    {"Label40",  "QLabel",      4560, 4920, 1335,  375, "Im(Yn(x))",       Sans, 9.75,  true,  Nessuno, false, ""},
    {"Label42",  "QLabel",      1320, 5640, 2535,  375, "Zn(x)=Z(x) / Zo ; Yn(x)=Y(x) * Zo", Sans, 8.25, false, Oliva, true, ""},
    {"Label41",  "QLabel",      5520, 5640, 1935,  375, nullptr,           Sans, 8.25,  true,  Giallo,  true,  ""},
    {"Label12",  "QLabel",       120,  120, 2295,  735, "l =       300 /", Sym,  14.25, false, Arancio, false, "λ [m] = k* 300 / f [MHz]"},
    {"Label14",  "QLabel",       600,  240,  375,  255, "k*",              Sans, 9.75,  true,  Arancio, false, ""},
    {"Label15",  "QLabel",      1680,  240,  135,  375, "f",               Sans, 13.5,  false, Arancio, false, ""},
    {"Label16",  "QLabel",      1800,  480,  615,  255, "[MHz]",           Sans, 8.25,  true,  Arancio, false, ""},
    {"Label23",  "QLabel",       240,  480,  255,  255, "[m]",             Sans, 8.25,  false, Arancio, false, ""},
    {"Label26",  "QLabel",      7560,  120, 1095,  495, "k=0.66 circa     c=3x10E8 m/s", Sans, 8.25, false, Nessuno, false, ""},
    {"Label5",   "QLabel",      6240,  360,  375,  375, " Z",              Sans, 13.5,  false, Nessuno, false, "ZL"},
    {"Label6",   "QLabel",      6600,  600,  255,  255, "L",               Sans, 8.25,  false, Nessuno, false, ""},
    {"Label7",   "QLabel",      3960,  360,  615,  375, "Z(x)",            Sans, 13.5,  false, Nessuno, false, ""},
    {"Label4",   "QLabel",      4920, 1080,  375,  255, "  X",             Sans, 8.25,  true,  Nessuno, false, ""},
    {"Shape1",   "Contorno",    5880,  360,  255,  375, nullptr,           nullptr, 0,  false, Nessuno, false, ""},
    {"Line1",    "Segmento",    3960,  240, 5880,  240, nullptr,           nullptr, 0,  false, Nessuno, false, ""},
    {"Line2",    "Segmento",    3960,  840, 5880,  840, nullptr,           nullptr, 0,  false, Nessuno, false, ""},
    {"Line3",    "Segmento",    5880,  240, 6000,  240, nullptr,           nullptr, 0,  false, Nessuno, false, ""},
    {"Line4",    "Segmento",    6000,  240, 6000,  360, nullptr,           nullptr, 0,  false, Nessuno, false, ""},
    {"Line5",    "Segmento",    5880,  840, 6000,  840, nullptr,           nullptr, 0,  false, Nessuno, false, ""},
    {"Line6",    "Segmento",    6000,  720, 6000,  840, nullptr,           nullptr, 0,  false, Nessuno, false, ""},
    {"Line10",   "Segmento",    4200,  120, 4200,  360, nullptr,           nullptr, 0,  false, Nessuno, false, ""},
    {"Line11",   "Segmento",    4200,  720, 4200,  960, nullptr,           nullptr, 0,  false, Nessuno, false, ""},
    {"Line7",    "Segmento",    4200, 1080, 4200, 1320, nullptr,           nullptr, 0,  false, Nessuno, false, ""},
    {"Line8",    "Segmento",    6000, 1080, 6000, 1320, nullptr,           nullptr, 0,  false, Nessuno, false, ""},
    {"Line9",    "Segmento",    4320, 1200, 4920, 1200, nullptr,           nullptr, 0,  false, Nessuno, false, ""},
    {"Line12",   "Segmento",    5280, 1200, 5880, 1200, nullptr,           nullptr, 0,  false, Nessuno, false, ""},
};
// clang-format on

QRect Pixel(int Left, int Top, int Width, int Height) {
    // There are 1440 twips to the inch, so at 96 pixels per inch one pixel is 15 twips. Text1, at
    // 840, 1440 and sized 1695 by 420, becomes 56, 96, 113 by 28. The division drops any
    // remainder, so new rows should use multiples of 15.
    return {Left / 15, Top / 15, Width / 15, Height / 15};
}

// Carried fonts win even where Symbol is installed, the same rule as in Effettiva. The two must
// stay in step, since one decides the expected family and the other the expected letter.
bool SymbolVero() {
    return !CaratteriIncorporati() && QFontDatabase::families().contains(QStringLiteral("Symbol"));
}

// The family a control must be given for the one the window asks for: that
// very family where it is installed and the program carries none of its
// own, otherwise its free stand-in.
QString Effettiva(const char* Chiesta) {
    QString Nome = QString::fromLatin1(Chiesta);
    if (!CaratteriIncorporati() && QFontDatabase::families().contains(Nome)) {
        return Nome;
    }
    return Nome == QLatin1String("Symbol") ? QStringLiteral("Liberation Serif")
                                           : QStringLiteral("Liberation Sans");
}

// The caller owns the window, and it goes away even when a failed check returns early from the
// test. show() does not wait for the screen: a test that needs the window exposed or focused must
// wait for that itself.
std::unique_ptr<Form1> NuovaFinestra() {
    auto F = std::make_unique<Form1>();
    F->show();
    return F;
}

// A control of the window by name, or none.
QWidget* ControlloDi(const Form1& F, const QString& Nome) {
    // Searching direct children only keeps out widgets nested inside a control. The result is null
    // when the name is missing, so callers check it before use.
    return F.findChild<QWidget*>(Nome, Qt::FindDirectChildrenOnly);
}

}  // namespace

void ProvaDisegno::controlli_data() {
    QTest::addColumn<int>("Riga");
    for (int i = 0; i < static_cast<int>(std::size(Tabella)); ++i) {
        // Only the index travels in the data row. The control's name labels it, so a failure names
        // the control and the other rows still run.
        QTest::newRow(Tabella[i].Nome) << i;
    }
}

void ProvaDisegno::controlli() {
    QFETCH(int, Riga);
    const Atteso& A = Tabella[Riga];
    const auto F = NuovaFinestra();
    QWidget* W = ControlloDi(*F, QString::fromLatin1(A.Nome));
    QVERIFY2(W != nullptr, A.Nome);
    QVERIFY(W->inherits(A.Classe));

    // QRect built from two points includes both of them. Line1 runs from 3960,240 to 5880,240,
    // that is from pixel 264,16 to 392,16, and so must be 129 pixels wide and 1 high.
    if (QByteArray(A.Classe) == "Segmento") {
        QCOMPARE(W->geometry(),
                 QRect(QPoint(A.Left / 15, A.Top / 15), QPoint(A.Width / 15, A.Height / 15)));
        // The lines are horizontal or vertical, so one of the two sizes is a single pixel; a
        // slanted line would fail here.
        QVERIFY(W->width() == 1 || W->height() == 1);
        return;
    }
    QCOMPARE(W->geometry(), Pixel(A.Left, A.Top, A.Width, A.Height));
    // Shape1 has a geometry to check but no font, text or ground in the table.
    if (A.Famiglia == nullptr) {
        return;
    }

    QCOMPARE(W->font().family(), Effettiva(A.Famiglia));
    QCOMPARE(W->font().pointSizeF(), A.Punti);
    QCOMPARE(W->font().bold(), A.Grassetto);
    QCOMPARE(W->accessibleName(), QString::fromUtf8(A.Accessibile));

    QString Caption;
    if (auto* L = qobject_cast<QLabel*>(W)) {
        Caption = L->text();
        QCOMPARE(L->frameShape() == QFrame::Box, A.Bordo);
        if (A.Bordo) {
            QCOMPARE(L->lineWidth(), 1);
        }
        // With plain text a caption is shown letter for letter; automatic detection could take one
        // that looks like markup for rich text.
        QCOMPARE(L->textFormat(), Qt::PlainText);
    } else if (auto* B = qobject_cast<QAbstractButton*>(W)) {
        Caption = B->text();
    } else if (auto* T = qobject_cast<QLineEdit*>(W)) {
        Caption = T->text();
        QVERIFY(T->alignment().testFlag(Qt::AlignRight));
        // With neither validator nor mask the entry lets any text be typed, so nothing is refused
        // at the keyboard.
        QVERIFY(T->validator() == nullptr && T->inputMask().isEmpty());
    }
    if (A.Caption != nullptr) {
        QString Atteso = QString::fromUtf8(A.Caption);
        // Without a real Symbol font the window must hold λ itself, so "l =       300 /" is
        // expected as "λ =       300 /". The replacement touches each l in the caption, which is
        // right only while Symbol captions use that letter for nothing but λ.
        if (A.Famiglia == Sym && !SymbolVero()) {
            Atteso.replace(QLatin1Char('l'), QChar(0x03BB));
        }
        QCOMPARE(Caption, Atteso);
    }

    // A control without a ground must let the window show through. An entry's palette is not
    // compared here; its ground is judged by the drawn pixels below.
    if (A.Sfondo == Nessuno) {
        QVERIFY(!W->autoFillBackground());
    } else if (!W->inherits("QLineEdit")) {
        QCOMPARE(W->palette().color(QPalette::Window).rgb(), A.Sfondo);
    }
    // What is drawn, not only what is set: the background is the colour most
    // of the control shows, and a border is a black line down its left edge.
    if (A.Sfondo != Nessuno) {
        const QImage Immagine = W->grab().toImage();
        const qreal d = Immagine.devicePixelRatio();
        QHash<QRgb, int> Quanti;
        for (int y = 0; y < Immagine.height(); ++y) {
            for (int x = 0; x < Immagine.width(); ++x) {
                // The mask drops the alpha byte, so that pixels compare by red, green and blue
                // alone; the expected colour is masked in the same way.
                ++Quanti[Immagine.pixel(x, y) & 0xffffff];
            }
        }
        // The hash cannot be empty here, because the geometry check above has already fixed a size
        // with pixels in it. The iterators yield key and count pairs, so first is the colour and
        // second how often it occurs.
        const auto Moda =
            std::max_element(Quanti.constKeyValueBegin(), Quanti.constKeyValueEnd(),
                             [](const auto& a, const auto& b) { return a.second < b.second; });
        QCOMPARE(Moda->first, A.Sfondo & 0xffffff);
        if (!W->inherits("QLineEdit")) {
            // The picture is in device pixels while height() is not, hence the factor. For a label
            // 25 high at scale 1.5 the row is 25 * 1.5 / 2 = 18.75, cut to 18. Column 0 is where a
            // border's left line must be pure black, and where a label without a border must not
            // be.
            const QRgb Bordo = Immagine.pixel(0, static_cast<int>(W->height() * d / 2)) & 0xffffff;
            QCOMPARE(Bordo == 0, A.Bordo);
        }
    }
    // Among the labels a white ground marks the result boxes, whose numbers are set to the right
    // like those in the entries.
    if (QByteArray(A.Classe) == "QLabel" && A.Sfondo == Bianco) {
        QVERIFY(qobject_cast<QLabel*>(W)->alignment().testFlag(Qt::AlignRight));
    }
}

// Measures texts with the font metrics instead of looking at pixels, so a caption that would be
// cut off is found even when the cut is hard to see. Labels may wrap, while buttons and entries
// must fit on one line.
void ProvaDisegno::didascalieEntrano() {
    const auto F = NuovaFinestra();
    for (auto* L : F->findChildren<QLabel*>()) {
        // The contents rectangle leaves out the frame, so a bordered label must hold its text
        // inside the border.
        const QRect Spazio = L->contentsRect();
        const QRect Testo = QFontMetrics(L->font()).boundingRect(
            Spazio, static_cast<int>(L->alignment()) | Qt::TextWordWrap, L->text());
        QVERIFY2(Spazio.contains(Testo), qPrintable(L->objectName()));
    }
    for (auto* B : F->findChildren<QPushButton*>()) {
        // The caption is centred; its visible letters must stay clear of the
        // frame, while its leading and trailing spaces may run under it.
        const int Margine = B->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, B) +
                            B->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, B);
        const QFontMetrics M(B->font());
        const QString Testo = B->text();
        const QString Visibile = Testo.trimmed();
        const qsizetype Inizio = Testo.indexOf(Visibile);
        // The whole text is centred, spaces included, so the visible part starts after the width
        // of the leading spaces. In " Reset      " the word begins at index 1, and the longer run
        // of trailing spaces pushes it left of the middle.
        const double Sinistra = (B->width() - M.horizontalAdvance(Testo)) / 2.0 +
                                M.horizontalAdvance(Testo.left(Inizio));
        const double Destra = Sinistra + M.horizontalAdvance(Visibile);
        QVERIFY2(Sinistra >= Margine && Destra <= B->width() - Margine,
                 qPrintable(B->objectName()));
        QVERIFY2(M.height() + 2 * Margine <= B->height(), qPrintable(B->objectName()));
    }
    for (auto* T : F->findChildren<QLineEdit*>()) {
        // A long entry of the kind the program takes shows whole.
        const QString Voce = QStringLiteral("-1.234567E-12");
        // Frame width plus two pixels of inner space, doubled for the two opposite sides: a frame
        // of 1 gives 2 * (1 + 2) = 6 pixels that the text cannot use.
        const int Margine = 2 * (T->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 2);
        const QFontMetrics M(T->font());
        QVERIFY2(M.horizontalAdvance(Voce) + Margine <= T->width(), qPrintable(T->objectName()));
        QVERIFY2(M.height() + Margine <= T->height(), qPrintable(T->objectName()));
    }
}

void ProvaDisegno::risultatiLunghiEntrano_data() {
    QTest::addColumn<QString>("Testo");
    // The widest texts seven significant digits can make.
    QTest::newRow("exponent") << QStringLiteral("-8,888888E-38");
    // Zeros after the comma are not significant digits, so a small number written out takes more
    // room than its seven digits: this text has twelve digits and signs in it besides the comma.
    QTest::newRow("small plain") << QStringLiteral("-0,0008888888");
    QTest::newRow("large plain") << QStringLiteral("-8888888");
}

// Puts each long text straight into the result labels, with no calculation, and checks that it
// fits on one line inside the frame.
void ProvaDisegno::risultatiLunghiEntrano() {
    QFETCH(QString, Testo);
    const auto F = NuovaFinestra();
    for (const char* Nome : Risultati) {
        auto* L = F->findChild<QLabel*>(QString::fromLatin1(Nome));
        L->setText(Testo);
        const QFontMetrics M(L->font());
        const QRect Spazio = L->contentsRect();
        // The indent is counted with the text because the label keeps that distance between the
        // text and its edge.
        QVERIFY2(M.horizontalAdvance(Testo) + L->indent() <= Spazio.width(), Nome);
        QVERIFY2(M.height() <= Spazio.height(), Nome);
    }
}

void ProvaDisegno::caratteriSostituti() {
    // Every font is found as asked for: no further fallback to some other family.
    const auto F = NuovaFinestra();
    const QStringList Ammesse{Effettiva("MS Sans Serif"), Effettiva("Symbol")};
    // Unlike the control table, this search goes down through nested widgets too, so a child
    // inside a control cannot bring in another family.
    for (auto* W : F->findChildren<QWidget*>()) {
        const QString Famiglia = W->font().family();
        QVERIFY2(Ammesse.contains(Famiglia), qPrintable(W->objectName()));
        // font() gives the family that was asked for and QFontInfo the one found by matching. They
        // differ when the family is missing, a case that the comparison above would let through.
        QCOMPARE(QFontInfo(W->font()).family(), Famiglia);
    }
}

// λ either way: the letter l in a real Symbol font, which draws it as λ, or
// λ itself in a stand-in that has the glyph; the rest of the caption as is.
void ProvaDisegno::lambda() {
    const auto F = NuovaFinestra();
    const QString Lambda = SymbolVero() ? QStringLiteral("l") : QString(QChar(0x03BB));
    const struct {
        const char* Nome;
        QString Atteso;
    } Casi[] = {{"Label12", Lambda + QStringLiteral(" =       300 /")}, {"Label17", Lambda}};
    for (const auto& C : Casi) {
        auto* L = F->findChild<QLabel*>(QString::fromLatin1(C.Nome));
        QCOMPARE(L->text(), C.Atteso);
        if (SymbolVero()) {
            QCOMPARE(QFontInfo(L->font()).family(), QStringLiteral("Symbol"));
        } else {
            // The glyph must be in the font itself; otherwise Qt would borrow λ from another
            // family and the caption would mix two typefaces.
            QVERIFY(QFontMetrics(L->font()).inFont(QChar(0x03BB)));
            QVERIFY(QFontInfo(L->font()).family() != QStringLiteral("Symbol"));
        }
    }
}

void ProvaDisegno::icona() {
    const auto F = NuovaFinestra();
    // A ratio of 1.0 asks for 32 real pixels a side whatever the screen's scale, which the fixed
    // loops and pixel counts below rely on.
    const QImage Icona = F->windowIcon().pixmap(QSize(32, 32), 1.0).toImage();
    QCOMPARE(Icona.size(), QSize(32, 32));
    QSet<QRgb> Colori;
    int Bianchi = 0;
    int Rossi = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QColor C = Icona.pixelColor(x, y);
            // rgba keeps the alpha, so a transparent pixel counts as a colour of its own towards
            // the limit of 16.
            Colori.insert(C.rgba());
            Bianchi += C == Qt::white ? 1 : 0;
            Rossi += (C.red() > 128 && C.green() < 64 && C.blue() < 64) ? 1 : 0;
        }
    }
    QVERIFY(Colori.size() <= 16);
    QVERIFY(Bianchi > 50);
    // Half of the 1024 pixels is 512, so red must cover more than half of the icon.
    QVERIFY(Rossi > 32 * 32 / 2);  // a red ground
}

void ProvaDisegno::finestra() {
    const auto F = NuovaFinestra();
    QCOMPARE(F->windowTitle(), QStringLiteral("Tevrano"));
    QCOMPARE(F->minimumSize(), F->maximumSize());  // the layout is fixed, so is the window
    QCOMPARE(F->palette().color(QPalette::Window).rgb(), Arancio);
    QCOMPARE(F->font().family(), Effettiva("MS Sans Serif"));
    QCOMPARE(F->font().pointSizeF(), 8.25);
    QVERIFY(F->font().bold());
    // The braces give the expected value the type std::int16_t, since QCOMPARE wants the same type
    // on both sides.
    QCOMPARE(F->Bandierina, std::int16_t{0});
    for (auto* W : F->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        QVERIFY2(F->rect().contains(W->geometry()), qPrintable(W->objectName()));
    }
    // The table's controls and the focus mark.
    QCOMPARE(F->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(),
             qsizetype(std::size(Tabella)) + 1);
}

namespace {

// A dark desktop theme as Qt receives it: near-white text on dark grounds,
// and an inactive window's buttons dimmed.
QPalette TavolozzaScura() {
    // The constructor derives the other colours from this button and window colour. The Disabled
    // group keeps the derived ones, as the loop sets only Active and Inactive.
    QPalette P(QColor(0x37, 0x37, 0x37), QColor(0x35, 0x35, 0x35));
    for (const auto Gruppo : {QPalette::Active, QPalette::Inactive}) {
        P.setColor(Gruppo, QPalette::WindowText, QColor(0xee, 0xee, 0xec));
        P.setColor(Gruppo, QPalette::Text, QColor(0xee, 0xee, 0xec));
        P.setColor(Gruppo, QPalette::ButtonText, QColor(0xee, 0xee, 0xec));
        P.setColor(Gruppo, QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
    }
    // Must come after the loop, which would otherwise overwrite the dimmed text. These two
    // inactive colours stand at only about 4:1, below the 4.5:1 that contrasto asks for, so a
    // window that took them over from the desktop would fail there.
    P.setColor(QPalette::Inactive, QPalette::ButtonText, QColor(0x91, 0x91, 0x90));
    P.setColor(QPalette::Inactive, QPalette::Button, QColor(0x32, 0x32, 0x32));
    return P;
}

// The desktop's palette for one test, the usual one again afterwards.
class TavolozzaDesktop {
public:
    // Prima is filled before the body runs, so it holds the palette from before the change.
    explicit TavolozzaDesktop(bool Scura) : Prima(QApplication::palette()) {
        if (Scura) {
            QApplication::setPalette(TavolozzaScura());
        }
    }
    // Runs also when a failed QVERIFY returns from the test, so a dark palette never reaches the
    // next one. Tests declare this object before the window, which is therefore built under the
    // palette and destroyed before it is put back.
    ~TavolozzaDesktop() { QApplication::setPalette(Prima); }
    // A copy would put the palette back a second time, at the end of its own life.
    TavolozzaDesktop(const TavolozzaDesktop&) = delete;
    TavolozzaDesktop& operator=(const TavolozzaDesktop&) = delete;

private:
    QPalette Prima;
};

// The part of a picture of the window inside a rectangle given in pixels.
QImage Ritaglio(const QImage& Finestra, const QRect& Dove) {
    const qreal d = Finestra.devicePixelRatio();
    // Position and size are scaled as fractions and rounded once at the end. At scale 2 a line at
    // 264,16, 129 wide and 1 high, is cut from 528,32 with 258 by 2 pixels.
    return Finestra.copy(QRectF(QPointF(Dove.topLeft()) * d, QSizeF(Dove.size()) * d).toRect());
}

// The part that shows a control, and a margin.
QImage Ritaglio(const QImage& Finestra, const QWidget* W, int Margine) {
    // A margin of 3 turns Line1's 129 by 1 into 135 by 7. The surroundings then outnumber the
    // line, which makes them the ground; with no margin the cut would hold hardly anything but the
    // line and show no contrast.
    return Ritaglio(Finestra, W->geometry().adjusted(-Margine, -Margine, Margine, Margine));
}

}  // namespace

void ProvaDisegno::contrasto_data() {
    QTest::addColumn<bool>("Scura");
    QTest::newRow("light desktop") << false;
    QTest::newRow("dark desktop") << true;
}

void ProvaDisegno::contrasto() {
    QFETCH(bool, Scura);
    // Has to stand before the window, so that the controls are created with this desktop palette
    // in force.
    const TavolozzaDesktop Desktop(Scura);
    const auto F = NuovaFinestra();
    QVERIFY(QTest::qWaitForWindowExposed(F.get()));
    const char* const Dati[] = {"100", "50", "50", "0.1"};
    for (int i = 0; i < 4; ++i) {
        Trova<QLineEdit>(F.get(), Caselle[i])->setText(QString::fromLatin1(Dati[i]));
    }
    QTest::mouseClick(Trova<QPushButton>(F.get(), "Command1"), Qt::LeftButton);
    // Proves that the click produced results. The loop below skips labels without text, so without
    // this check a failed calculation would leave the results unmeasured and the test green.
    QVERIFY(!Trova<QLabel>(F.get(), "Label29")->text().isEmpty());

    const QImage Immagine = F->grab().toImage();
    for (const Controllo& C : Controlli()) {
        const auto* W = Trova<QWidget>(F.get(), C.Nome);
        const auto* L = qobject_cast<const QLabel*>(W);
        const bool Tratto = W->inherits("Segmento") || W->inherits("Contorno");
        // A blank label has no ink, so its contrast would come out as 1 and fail.
        if (L != nullptr && L->text().trimmed().isEmpty()) {
            continue;
        }
        // Text needs 4.5:1, the schematic's lines 3:1.
        const double Minimo = Tratto ? 3.0 : 4.5;
        // Lines need the margin to have a ground around them. Text is cut to its own control, so
        // that the ground found is that control's and not its neighbours'.
        const double Misura = ContrastoImmagine(Ritaglio(Immagine, W, Tratto ? 3 : 0));
        QVERIFY2(Misura >= Minimo,
                 qPrintable(QStringLiteral("%1: %2:1").arg(W->objectName()).arg(Misura)));
    }
    // The message box keeps the desktop's look.
    const QMessageBox Box(QMessageBox::NoIcon, QStringLiteral("Garvelo"), QStringLiteral("?"),
                          QMessageBox::Ok, F.get());
    // The box is a child of the window, whose ground is orange. It must nevertheless match the
    // application's palette, light or dark as this row has set it.
    QCOMPARE(Box.palette().color(QPalette::WindowText),
             QApplication::palette().color(QPalette::WindowText));
    QCOMPARE(Box.palette().color(QPalette::Window),
             QApplication::palette().color(QPalette::Window));
    // The buttons as an inactive window shows them, which no picture here catches.
    for (auto* B : F->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QPalette& P = B->palette();
        // Both groups are read from the palette because a picture shows the window in one state
        // only, and a desktop may dim just the inactive one.
        for (const auto Gruppo : {QPalette::Active, QPalette::Inactive}) {
            QVERIFY2(RapportoContrasto(P.color(Gruppo, QPalette::ButtonText),
                                       P.color(Gruppo, QPalette::Button)) >= 4.5,
                     qPrintable(B->objectName()));
        }
    }
}

// Measures the load's outline with the same function as a connecting line and demands equal
// thickness in device pixels, so that the two agree at a fractional scale as well.
void ProvaDisegno::contornoComeLinee() {
    const auto F = NuovaFinestra();
    QVERIFY(QTest::qWaitForWindowExposed(F.get()));
    const QImage Immagine = F->grab().toImage();
    const auto* Conduttore = Trova<QWidget>(F.get(), "Line1");
    const auto* Carico = Trova<QWidget>(F.get(), "Shape1");
    // The margin gives a strip seven pixels high, with the line in its middle and more ground than
    // ink.
    const int Linea = SpessoreTratto(Ritaglio(Immagine, Conduttore, 3), true);
    QVERIFY(Linea >= 1);
    // The load's top edge near its left end, and its left edge at mid-height,
    // clear of the lines that meet it.
    const QPoint Angolo = Carico->geometry().topLeft();
    // Shape1 starts at 392,24, so this cut covers columns 394 to 397 and rows 21 to 27. Line4
    // comes down on the same edge at column 400 and must stay outside, or its length would be
    // counted as thickness.
    QCOMPARE(SpessoreTratto(Ritaglio(Immagine, {Angolo.x() + 2, Angolo.y() - 3, 4, 7}), true),
             Linea);
    // Columns 389 to 395 and rows 34 to 37, around the left edge; here the middle row is walked
    // from side to side, hence false.
    QCOMPARE(SpessoreTratto(
                 Ritaglio(Immagine, {Angolo.x() - 3, Angolo.y() + Carico->height() / 2 - 2, 7, 4}),
                 false),
             Linea);
}

// Nothing of a control's own ground shows outside its outline: not past the
// border of a framed caption or result, where a fractional scale splits a
// pixel, nor in the corners of an entry's rounded frame.
void ProvaDisegno::sfondoEntroIlBordo() {
    const auto F = NuovaFinestra();
    QVERIFY(QTest::qWaitForWindowExposed(F.get()));
    const QImage Immagine = F->grab().toImage();
    const qreal d = Immagine.devicePixelRatio();
    const auto Colore = [&](int x, int y) { return Immagine.pixel(x, y) & 0xffffff; };
    for (const Atteso& A : Tabella) {
        const auto* W = Trova<QWidget>(F.get(), A.Nome);
        const QRectF G(W->geometry());
        const QRect Pixel(QPoint(qFloor(G.left() * d), qFloor(G.top() * d)),
                          QPoint(qCeil((G.right() + 1) * d) - 1, qCeil((G.bottom() + 1) * d) - 1));
        const QByteArray Dove = A.Nome;
        if (A.Bordo) {
            // From just outside the control inwards to its border: past the
            // border's last black pixel, the window's ground.
            const int y = Pixel.center().y();
            // Starting outside and moving in, the first black pixel met is the outer side of the
            // border, whatever the scale made of its thickness. The pixel just beyond it must not
            // have the label's own colour.
            int x = Pixel.right() + 1;
            while (x > Pixel.left() && Colore(x, y) != 0) {
                --x;
            }
            QVERIFY2(Colore(x + 1, y) != (A.Sfondo & 0xffffff), Dove + " right");
            const int xm = Pixel.center().x();
            int yb = Pixel.bottom() + 1;
            while (yb > Pixel.top() && Colore(xm, yb) != 0) {
                --yb;
            }
            QVERIFY2(Colore(xm, yb + 1) != (A.Sfondo & 0xffffff), Dove + " bottom");
        } else if (QByteArray(A.Classe) == "QLineEdit") {
            // The corner pixel is frame, or the orange beneath it: red well
            // above blue, as no white or grey is.
            for (const QPoint Angolo :
                 {Pixel.topLeft(), Pixel.topRight(), Pixel.bottomLeft(), Pixel.bottomRight()}) {
                // Orange passes, with 255 - 0 = 255. White gives a difference of 0 and a grey
                // value of 255 and fails, as it would be the entry's ground showing in the corner.
                // A dark grey frame passes by the second condition.
                const QRgb c = Immagine.pixel(Angolo);
                QVERIFY2(qRed(c) - qBlue(c) > 40 || qGray(c) < 128,
                         Dove + " corner " + QByteArray::number(qRed(c)) + "," +
                             QByteArray::number(qGreen(c)) + "," + QByteArray::number(qBlue(c)));
            }
        }
    }
}

// The same two rows, since the focus mark must be visible on a light and on a dark desktop.
void ProvaDisegno::segnoDelFuoco_data() { contrasto_data(); }

// Every control that takes the focus shows it clearly: all around it, a band
// at least two pixels wide whose pixels differ by 3:1 or more from the same
// pixels while another control has the focus.
void ProvaDisegno::segnoDelFuoco() {
    QFETCH(bool, Scura);
    const TavolozzaDesktop Desktop(Scura);
    const auto F = NuovaFinestra();
    QVERIFY(QTest::qWaitForWindowExposed(F.get()));
    // hasFocus() below can be true only while the window is the active one.
    Attiva(F.get());
    for (const char* Nome : {"Text1", "Text5", "Text3", "Text4", "Command1", "Command2", "Command3",
                             "Label29", "Label38"}) {
        auto* W = Trova<QWidget>(F.get(), Nome);
        // Without the focus: the focus far from it.
        Trova<QWidget>(F.get(), std::string_view(Nome) == "Text1" ? "Command2" : "Text1")
            ->setFocus();
        // Both pictures are of the whole window at the same size, so one pixel position can be
        // compared directly between them.
        const QImage Senza = F->grab().toImage();
        if (qobject_cast<QLabel*>(W) != nullptr) {
            QTest::mouseClick(W, Qt::LeftButton);  // a result takes the focus on a click
        } else {
            W->setFocus(Qt::TabFocusReason);
        }
        QVERIFY(W->hasFocus());
        const QImage Con = F->grab().toImage();
        const qreal Scala = Con.devicePixelRatio();
        // The control in device pixels, and how many of them two pixels are.
        const QRect D(QPoint(qFloor(W->x() * Scala), qFloor(W->y() * Scala)),
                      QPoint(qCeil((W->x() + W->width()) * Scala) - 1,
                             qCeil((W->y() + W->height()) * Scala) - 1));
        // At scale 1.5 the mark needs 3 marked pixels and the search goes 8 outward; at 1.25 it
        // needs 2 and goes 7. Rounding the need down and the reach up allows for a band whose edge
        // falls inside a device pixel.
        const int Minimo = qFloor(2 * Scala);
        const int Fin = qCeil(5 * Scala);  // how far out to look
        int Punti = 0;
        // Outward from each side, at every device pixel along it: the marked
        // pixels, those that change by 3:1 or more, must span two pixels.
        const auto Misura = [&](QPoint Da, QPoint Passo) {
            // The walk starts one pixel outside the control, so changes within it, such as a text
            // cursor, do not count. Positions outside the picture are passed over, which leaves
            // too few marked pixels if the mark is cut off by the window's edge.
            int Segnati = 0;
            for (int k = 1; k <= Fin; ++k) {
                const QPoint P = Da + Passo * k;
                if (Con.rect().contains(P) &&
                    RapportoContrasto(Con.pixelColor(P), Senza.pixelColor(P)) >= 3.0) {
                    ++Segnati;
                }
            }
            ++Punti;
            return Segnati;
        };
        QList<std::pair<QPoint, QPoint>> Partenze;  // where to start, which way out
        // Top and bottom are walked along the full width and the sides along the full height, so a
        // gap anywhere in the band fails the test with its position in the message.
        for (int x = D.left(); x <= D.right(); ++x) {
            Partenze << std::pair{QPoint(x, D.top()), QPoint(0, -1)}
                     << std::pair{QPoint(x, D.bottom()), QPoint(0, 1)};
        }
        for (int y = D.top(); y <= D.bottom(); ++y) {
            Partenze << std::pair{QPoint(D.left(), y), QPoint(-1, 0)}
                     << std::pair{QPoint(D.right(), y), QPoint(1, 0)};
        }
        for (const auto& [Da, Passo] : Partenze) {
            const int Segnati = Misura(Da, Passo);
            QVERIFY2(Segnati >= Minimo, qPrintable(QStringLiteral("%1 at %2,%3: %4 pixels")
                                                       .arg(QLatin1String(Nome))
                                                       .arg(Da.x())
                                                       .arg(Da.y())
                                                       .arg(Segnati)));
        }
        // Guards against a loop that measured nothing. Label38, 121 by 17 pixels, already gives 2
        // * (121 + 17) = 276 starting points at scale 1.
        QVERIFY(Punti > 100);
    }
}

// Enter presses a button with the focus, which changes nothing of how the
// buttons look without it.
void ProvaDisegno::pulsantiARiposo() {
    const auto F = NuovaFinestra();
    QVERIFY(QTest::qWaitForWindowExposed(F.get()));
    // With the focus on an entry, no button is drawn as focused in the pictures below.
    Trova<QWidget>(F.get(), "Text1")->setFocus();
    for (auto* B : F->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        QVERIFY(B->autoDefault());
        const QImage Premibile = B->grab().toImage();
        // The same button is drawn with and without autoDefault, the property that lets Enter
        // press it, and the two pictures must match pixel for pixel. The property is set again
        // afterwards, so that the next button is compared in an unchanged window.
        B->setAutoDefault(false);
        QCOMPARE(B->grab().toImage(), Premibile);
        B->setAutoDefault(true);
    }
}
