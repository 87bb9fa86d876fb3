// Contrast of what a region of the screen shows, as a reader's eye meets it:
// the commonest colour is the ground, the colour farthest from it the ink.
#pragma once

#include <QColor>
#include <QImage>

// The contrast ratio of two colours, from 1 (none) to 21 (black on white).
double RapportoContrasto(QColor a, QColor b);

// Ink against ground in an image; 1 where the image has a single colour.
double ContrastoImmagine(const QImage& Immagine);

// How many device pixels of ink a line crossing the image at its middle
// spans, across it: rows for a horizontal line, columns for a vertical one.
int SpessoreTratto(const QImage& Immagine, bool Orizzontale);
