// The pieces of a text that a screen reader asks for: the character, word,
// sentence or line at, before or after an offset. Qt's own answers loop for
// ever at some offsets (the end of the text, say), so the window's texts
// answer with these, which check every offset and always end.
#pragma once

#include <QAccessible>
#include <QString>
#include <cstdint>

enum class VersoPezzo : std::uint8_t { Prima, In, Dopo };

// Offset as Qt's accessibility and IAccessible2 send it: -1 for the end of
// the text, -2 for the caret, at Cursore. Inizio and Fine get the piece's
// bounds, both -1 where there is no such piece (an offset outside the text,
// nothing before the first word).
QString PezzoDiTesto(const QString& Testo, int Offset, int Cursore,
                     QAccessible::TextBoundaryType Confine, VersoPezzo Verso, int* Inizio,
                     int* Fine);
