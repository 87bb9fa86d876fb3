/*
 * Measures how strongly ink stands out from its ground in a picture, by WCAG relative luminance
 * and contrast ratio. The image functions first take the most frequent pixel colour as ground,
 * then compare the other pixels with it. Nothing is kept between calls.
 */
#include "Contrasto.h"

#include <QHash>
#include <cmath>

namespace {

double Luminanza(QColor c) {
    const auto Canale = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * Canale(c.redF()) + 0.7152 * Canale(c.greenF()) + 0.0722 * Canale(c.blueF());
}

QColor Fondo(const QImage& Immagine) {
    QHash<QRgb, int> Conta;
    for (int y = 0; y < Immagine.height(); ++y) {
        for (int x = 0; x < Immagine.width(); ++x) {
            ++Conta[Immagine.pixel(x, y)];
        }
    }
    // An empty image leaves this zero, so its ground is black.
    QRgb Piu = 0;
    int Volte = -1;
    for (auto i = Conta.cbegin(); i != Conta.cend(); ++i) {
        if (i.value() > Volte) {
            Piu = i.key();
            Volte = i.value();
        }
    }
    return QColor::fromRgb(Piu);
}

}  // namespace

double RapportoContrasto(QColor a, QColor b) {
    const double La = Luminanza(a);
    const double Lb = Luminanza(b);
    // Adding 0.05 keeps the divisor above zero; white on black gives 1.05 / 0.05 = 21. The
    // argument order does not matter.
    return (std::max(La, Lb) + 0.05) / (std::min(La, Lb) + 0.05);
}

double ContrastoImmagine(const QImage& Immagine) {
    const QColor Terra = Fondo(Immagine);
    double Massimo = 1.0;
    for (int y = 0; y < Immagine.height(); ++y) {
        for (int x = 0; x < Immagine.width(); ++x) {
            Massimo = std::max(Massimo, RapportoContrasto(Immagine.pixelColor(x, y), Terra));
        }
    }
    return Massimo;
}

int SpessoreTratto(const QImage& Immagine, bool Orizzontale) {
    const QColor Terra = Fondo(Immagine);
    const int Lungo = Orizzontale ? Immagine.height() : Immagine.width();
    int Spessore = 0;
    for (int i = 0; i < Lungo; ++i) {
        const QColor c = Orizzontale ? Immagine.pixelColor(Immagine.width() / 2, i)
                                     : Immagine.pixelColor(i, Immagine.height() / 2);
        // A pixel counts whole or not at all, whatever its antialiasing.
        Spessore += RapportoContrasto(c, Terra) >= 3.0 ? 1 : 0;
    }
    return Spessore;
}
