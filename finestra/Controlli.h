// Every control of the window as data, in twips (15 to a pixel), read like a
// designer's property list.
#pragma once

#include <cstdint>
#include <span>

#include "calcolo/CalcoloLinea.h"

enum class GenereControllo : std::uint8_t {
    Casella,
    Pulsante,
    Risultato,
    Etichetta,
    Linea,
    Rettangolo
};

enum class StileCarattere : std::uint8_t {
    Nessuno,   // lines and the rectangle
    Finestra,  // "MS Sans Serif" 8.25 bold, the window's own
    Piccolo,   // "MS Sans Serif" 8.25
    Medio,     // "MS Sans Serif" 9.75 bold
    Grande,    // "MS Sans Serif" 13.5
    Simbolo,   // "Symbol" 14.25
};

enum class ColoreSfondo : std::uint8_t { Trasparente, Bianco, Arancio, Oliva, GialloPallido };

struct Controllo {
    const char* Nome;
    GenereControllo Genere;
    int Left, Top, Width, Height;  // twips; for a line: the two end points
    const char* Caption;           // UTF-8
    StileCarattere Carattere;
    ColoreSfondo Sfondo;
    bool Bordo;
    // Entries, results and captions: what a screen reader says; "" for a
    // drawn piece of a caption that its caption says whole.
    const char* NomeAccessibile;
    calcolo::MembroDati Voce;        // entries: what they hold
    calcolo::MembroRisultato Campo;  // results: what they show
    const char* Suggerimento;        // entries: what to type, shown on hover
};

std::span<const Controllo> Controlli();

// The Tab order, by name; the focus starts at its first.
std::span<const char* const> OrdineFuoco();
// The order " Reset      " empties the entries and the results in, by name.
std::span<const char* const> OrdineReset();

inline constexpr int TwipPerPixel = 15;
