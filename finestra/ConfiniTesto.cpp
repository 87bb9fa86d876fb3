#include "ConfiniTesto.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace {

struct Tratto {
    qsizetype Inizio, Fine;
};

// The piece that holds position Pos, 0 <= Pos <= the length; at the end, the
// last piece (but no character: there is none there).
Tratto TrattoIn(const QString& Testo, qsizetype Pos, QAccessible::TextBoundaryType Confine) {
    const qsizetype N = Testo.size();
    QTextBoundaryFinder::BoundaryType Tipo = QTextBoundaryFinder::Grapheme;
    switch (Confine) {
        case QAccessible::CharBoundary:
            if (Pos == N) {
                return {N, N};
            }
            break;
        case QAccessible::WordBoundary:
            Tipo = QTextBoundaryFinder::Word;
            break;
        case QAccessible::SentenceBoundary:
            Tipo = QTextBoundaryFinder::Sentence;
            break;
        case QAccessible::ParagraphBoundary:
        case QAccessible::LineBoundary:
        case QAccessible::NoBoundary:
            return {0, N};  // one line, one paragraph
    }
    if (N == 0) {
        return {0, 0};
    }
    QTextBoundaryFinder Cercatore(Tipo, Testo);
    Cercatore.setPosition(Pos);
    qsizetype Inizio = Pos;
    if (Pos == N || !Cercatore.isAtBoundary()) {
        Inizio = std::max<qsizetype>(Cercatore.toPreviousBoundary(), 0);
    }
    Cercatore.setPosition(Inizio);
    const qsizetype Fine = Cercatore.toNextBoundary();
    return {Inizio, Fine < 0 ? N : Fine};
}

}  // namespace

QString PezzoDiTesto(const QString& Testo, int Offset, int Cursore,
                     QAccessible::TextBoundaryType Confine, VersoPezzo Verso, int* Inizio,
                     int* Fine) {
    constexpr int DallaFine = -1;
    constexpr int DalCursore = -2;
    const qsizetype N = Testo.size();
    qsizetype Pos = Offset;
    if (Offset == DallaFine) {
        Pos = N;
    } else if (Offset == DalCursore) {
        Pos = std::clamp<qsizetype>(Cursore, 0, N);
    }
    Tratto T{0, 0};
    if (0 <= Pos && Pos <= N) {
        T = TrattoIn(Testo, Pos, Confine);
        if (Verso == VersoPezzo::Prima) {
            // At the end no character, word or sentence starts: the piece
            // before is the last one, which ends there.
            const bool AllaFine = Pos == N && Confine != QAccessible::LineBoundary &&
                                  Confine != QAccessible::ParagraphBoundary &&
                                  Confine != QAccessible::NoBoundary;
            const qsizetype Da = AllaFine ? N : T.Inizio;
            T = Da == 0 ? Tratto{0, 0} : TrattoIn(Testo, Da - 1, Confine);
            if (T.Fine > Pos) {  // the whole text is one piece: nothing before it
                T = {0, 0};
            }
        } else if (Verso == VersoPezzo::Dopo) {
            T = T.Fine >= N ? Tratto{0, 0} : TrattoIn(Testo, T.Fine, Confine);
        }
    }
    if (T.Inizio == T.Fine) {
        T = {-1, -1};
    }
    *Inizio = static_cast<int>(T.Inizio);
    *Fine = static_cast<int>(T.Fine);
    return T.Inizio < 0 ? QString() : Testo.mid(T.Inizio, T.Fine - T.Inizio);
}
