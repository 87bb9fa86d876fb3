// What a screen reader finds in a result field: the quantity beside it as
// the name, the value shown as read-only text.
#pragma once

class QLabel;
class QString;

// Marks a label as a result field for the screen reader.
void SegnaRisultato(QLabel* Campo);

// Shows a result with its reading (the hint on hover, the description a
// screen reader gives), or empties the field, and tells the screen reader.
void ScriviRisultato(QLabel* Campo, const QString& Testo, const QString& Lettura);
