#include "Caratteri.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace {

const QString SansSerif = QStringLiteral("MS Sans Serif");
const QString Symbol = QStringLiteral("Symbol");

// Close to the originals in width, so the captions fit the same boxes.
const QString SostitutoSansSerif = QStringLiteral("Liberation Sans");
const QString SostitutoSymbol = QStringLiteral("Liberation Serif");

bool SymbolVero() { return QFontDatabase::families().contains(Symbol); }

}  // namespace

void PreparaCaratteri() {
    if (!QFontDatabase::families().contains(SansSerif)) {
        QFont::insertSubstitution(SansSerif, SostitutoSansSerif);
    }
    if (!SymbolVero()) {
        QFont::insertSubstitution(Symbol, SostitutoSymbol);
    }
}

QFont FontDi(Carattere Quale) {
    struct Forma {
        const QString& Famiglia;
        qreal Punti;
        bool Grassetto;
    };
    const auto [Famiglia, Punti, Grassetto] = [Quale]() -> Forma {
        switch (Quale) {
            case Carattere::Piccolo:
                return {SansSerif, 8.25, false};
            case Carattere::Medio:
                return {SansSerif, 9.75, true};
            case Carattere::Grande:
                return {SansSerif, 13.5, false};
            case Carattere::Simbolo:
                return {Symbol, 14.25, false};
            case Carattere::Finestra:
            case Carattere::Nessuno:
                break;
        }
        return {SansSerif, 8.25, true};
    }();
    QFont F(Famiglia);
    F.setPointSizeF(Punti);
    // Set even when regular, or a control would inherit the window's bold.
    F.setBold(Grassetto);
    return F;
}

QString TestoSimbolo(const char* Caption) {
    QString Testo = QString::fromUtf8(Caption);
    if (!SymbolVero()) {
        Testo.replace(QLatin1Char('l'), QChar(0x03BB));
    }
    return Testo;
}
