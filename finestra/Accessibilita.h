// What a screen reader finds in the window: a frame with its title; entries
// and result fields as texts it can read, place and move in, whatever it
// asks; captions read whole, their drawn subscripts not read apart.
#pragma once

class QLabel;
class QLineEdit;
class QString;
class QWidget;

void SegnaFinestra(QWidget* Finestra);
void SegnaCasella(QLineEdit* Casella);
// A result field: its quantity as name, the number on show as read-only text.
void SegnaRisultato(QLabel* Campo);
// A drawn piece of a caption that another label reads whole.
void SegnaParte(QLabel* Parte);

// Shows a result with its reading (the hint on hover, the description a
// screen reader gives), or empties the field, and tells the screen reader.
void ScriviRisultato(QLabel* Campo, const QString& Testo, const QString& Lettura);

// Tells a screen-reader user, without moving the focus, what just happened.
void Annuncia(QWidget* Fonte, const QString& Messaggio);
