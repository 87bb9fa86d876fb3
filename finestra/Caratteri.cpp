#include "Caratteri.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

#include "Piattaforma.h"

namespace {

// The window's two font names, each with the free font that stands in for it
// where it is not installed or the program carries its own; the stand-ins are close to the
// originals in width, so the captions fit the same boxes.
struct Scelta {
    QString SansSerif;
    QString Symbol;
    bool SymbolVero;
};

// Decided once, by exact name: a family the database lacks would otherwise be
// looked up again through fontconfig for every font made from it, which shows
// in the start-up time.
const Scelta& Famiglie() {
    static const Scelta Scelte = [] {
        const bool Propri = CaratteriIncorporati();
        const QStringList Installate = QFontDatabase::families();
        const bool SansVero = !Propri && Installate.contains(QStringLiteral("MS Sans Serif"));
        const bool SymbolVero = !Propri && Installate.contains(QStringLiteral("Symbol"));
        return Scelta{
            SansVero ? QStringLiteral("MS Sans Serif") : QStringLiteral("Liberation Sans"),
            SymbolVero ? QStringLiteral("Symbol") : QStringLiteral("Liberation Serif"), SymbolVero};
    }();
    return Scelte;
}

}  // namespace

QFont FontDi(StileCarattere Quale) {
    struct Forma {
        const QString& Famiglia;
        qreal Punti;
        bool Grassetto;
    };
    const QString& SansSerif = Famiglie().SansSerif;
    const QString& Symbol = Famiglie().Symbol;
    const auto [Famiglia, Punti, Grassetto] = [&]() -> Forma {
        switch (Quale) {
            case StileCarattere::Piccolo:
                return {SansSerif, 8.25, false};
            case StileCarattere::Medio:
                return {SansSerif, 9.75, true};
            case StileCarattere::Grande:
                return {SansSerif, 13.5, false};
            case StileCarattere::Simbolo:
                return {Symbol, 14.25, false};
            case StileCarattere::Finestra:
            case StileCarattere::Nessuno:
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

QFont FontDesktop() { return QFontDatabase::systemFont(QFontDatabase::GeneralFont); }

QString TestoSimbolo(const char* Caption) {
    QString Testo = QString::fromUtf8(Caption);
    if (!Famiglie().SymbolVero) {
        Testo.replace(QLatin1Char('l'), QChar(0x03BB));
    }
    return Testo;
}
