// The pieces of a text that a screen reader asks for: the character, word,
// sentence or line at, before or after an offset. Qt's own answers loop for
// ever at some offsets (the caret's -1, the end of the text), so the window's
// texts answer with these, which clamp every offset and always end.
#pragma once

#include <QAccessible>
#include <QString>
#include <cstdint>

enum class VersoPezzo : std::uint8_t { Prima, In, Dopo };

// Offset as an assistive technology sends it: below 0 means the caret, at
// Cursore; beyond the end means the end. Inizio and Fine get the piece's
// bounds, equal where there is no such piece.
QString PezzoDiTesto(const QString& Testo, int Offset, int Cursore,
                     QAccessible::TextBoundaryType Confine, VersoPezzo Verso, int* Inizio,
                     int* Fine);
