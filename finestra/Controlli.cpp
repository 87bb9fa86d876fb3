#include "Controlli.h"

#include <array>

namespace {

using calcolo::RisultatiLinea;
using enum GenereControllo;
using enum StileCarattere;
using enum ColoreSfondo;

// clang-format off
constexpr std::array Tabella{
//  name        kind        left  top   width height caption / end points        font      background    border accessible name  field  hint
    // entries
    Controllo{"Text1",    Casella,    840, 1440, 1695, 420, "",                      Medio,    Bianco,       false, "Re(ZL)",    nullptr, "Parte reale dell'impedenza di carico, in ohm"},
    Controllo{"Text5",    Casella,   4200, 1440, 1695, 420, "",                      Medio,    Bianco,       false, "Im(ZL)",    nullptr, "Parte immaginaria dell'impedenza di carico, in ohm"},
    Controllo{"Text3",    Casella,   7200, 1440, 1695, 420, "",                      Medio,    Bianco,       false, "Z0",        nullptr, "Impedenza caratteristica della linea, in ohm; non può essere 0"},
    Controllo{"Text4",    Casella,   4200, 2040, 1695, 420, "",                      Medio,    Bianco,       false, "x/λ",       nullptr, "Rapporto distanza-lunghezza d'onda x/λ: la distanza dal carico in lunghezze d'onda"},
    // buttons
    Controllo{"Command1", Pulsante,  7920, 2880, 1335, 735, "Calcola",               Grande,   Trasparente,  false, nullptr,     nullptr, nullptr},
    Controllo{"Command2", Pulsante,  7920, 3840, 1335, 735, "Esci",                  Grande,   Trasparente,  false, nullptr,     nullptr, nullptr},
    Controllo{"Command3", Pulsante,  7920, 4800, 1335, 855, " Reset      ",          Grande,   Trasparente,  false, nullptr,     nullptr, nullptr},
    // results
    Controllo{"Label29",  Risultato, 2040, 3120, 1815, 375, "",                      Medio,    Bianco,       true,  "Re(Z(x))",  &RisultatiLinea::ReZ, nullptr},
    Controllo{"Label32",  Risultato, 6000, 3120, 1815, 375, "",                      Medio,    Bianco,       true,  "Im(Z(x))",  &RisultatiLinea::ImZ, nullptr},
    Controllo{"Label30",  Risultato, 2040, 3720, 1815, 375, "",                      Medio,    Bianco,       true,  "Re(Y(x))",  &RisultatiLinea::ReY, nullptr},
    Controllo{"Label33",  Risultato, 6000, 3720, 1815, 375, "",                      Medio,    Bianco,       true,  "Im(Y(x))",  &RisultatiLinea::ImY, nullptr},
    Controllo{"Label22",  Risultato, 2040, 4320, 1815, 255, "",                      Finestra, Bianco,       true,  "Re(Zn(x))", &RisultatiLinea::ReZn, nullptr},
    Controllo{"Label34",  Risultato, 6000, 4320, 1815, 255, "",                      Finestra, Bianco,       true,  "Im(Zn(x))", &RisultatiLinea::ImZn, nullptr},
    Controllo{"Label37",  Risultato, 2040, 4920, 1815, 255, "",                      Finestra, Bianco,       true,  "Re(Yn(x))", &RisultatiLinea::ReYn, nullptr},
    Controllo{"Label38",  Risultato, 6000, 4920, 1815, 255, "",                      Finestra, Bianco,       true,  "Im(Yn(x))", &RisultatiLinea::ImYn, nullptr},
    // captions and notes
    Controllo{"Label1",   Etichetta,    0, 1440,  975, 495, "Re(Z )",                Grande,   Trasparente,  false, "Re(ZL)",    nullptr, nullptr},
    Controllo{"Label8",   Etichetta,  600, 1680,  255, 255, " L",                    Piccolo,  Trasparente,  false, "",          nullptr, nullptr},
    Controllo{"Label10",  Etichetta, 3120, 1440,  975, 495, "Im(Z )",                Grande,   Trasparente,  false, "Im(ZL)",    nullptr, nullptr},
    Controllo{"Label11",  Etichetta, 3720, 1680,  255, 255, "L",                     Piccolo,  Trasparente,  false, "",          nullptr, nullptr},
    Controllo{"Label2",   Etichetta, 6720, 1440,  375, 495, "Z",                     Grande,   Trasparente,  false, "Z0",        nullptr, nullptr},
    Controllo{"Label9",   Etichetta, 6960, 1680,  255, 255, "0",                     Piccolo,  Trasparente,  false, "",          nullptr, nullptr},
    Controllo{"Label3",   Etichetta, 3600, 2040,  735, 375, "x /",                   Grande,   Trasparente,  false, "x/λ",       nullptr, nullptr},
    Controllo{"Label17",  Etichetta, 3960, 2040,  255, 375, "l",                     Simbolo,  Trasparente,  false, "",          nullptr, nullptr},
    Controllo{"Label13",  Etichetta,  240, 2520, 1095, 375, "Risultati:",            Grande,   Trasparente,  false, nullptr,     nullptr, nullptr},
    Controllo{"Label27",  Etichetta, 1440, 2520, 6375, 375, "Inserire le Z in ohm; i decimali separati dal punto!", Grande, Trasparente, false, nullptr, nullptr, nullptr},
    Controllo{"Label18",  Etichetta,  600, 3120, 1215, 495, "Re(Z (x))",             Grande,   Trasparente,  false, nullptr,     nullptr, nullptr},
    Controllo{"Label21",  Etichetta, 4560, 3120, 1095, 495, "Im(Z(x))",              Grande,   Trasparente,  false, nullptr,     nullptr, nullptr},
    Controllo{"Label19",  Etichetta,  600, 3720, 1215, 495, "Re(Y (x))",             Grande,   Trasparente,  false, nullptr,     nullptr, nullptr},
    Controllo{"Label20",  Etichetta, 4560, 3720, 1095, 495, "Im(Y(x))",              Grande,   Trasparente,  false, nullptr,     nullptr, nullptr},
    Controllo{"Label35",  Etichetta,  600, 4320, 1215, 375, "Re(Zn(x))",             Medio,    Trasparente,  false, nullptr,     nullptr, nullptr},
    Controllo{"Label36",  Etichetta, 4560, 4320, 1335, 375, "Im(Zn(x))",             Medio,    Trasparente,  false, nullptr,     nullptr, nullptr},
    Controllo{"Label39",  Etichetta,  600, 4920, 1215, 375, "Re(Yn(x))",             Medio,    Trasparente,  false, nullptr,     nullptr, nullptr},
    Controllo{"Label40",  Etichetta, 4560, 4920, 1335, 375, "Im(Yn(x))",             Medio,    Trasparente,  false, nullptr,     nullptr, nullptr},
    Controllo{"Label42",  Etichetta, 1320, 5640, 2535, 375, "Zn(x)=Z(x) / Zo ; Yn(x)=Y(x) * Zo", Piccolo, Oliva, true, nullptr,   nullptr, nullptr},
    Controllo{"Label41",  Etichetta, 5520, 5640, 1935, 375, "garvelo@example.org",   Finestra, GialloPallido, true, nullptr,     nullptr, nullptr},
    // wavelength hint: λ [m] = k* 300 / f [MHz]
    Controllo{"Label12",  Etichetta,  120,  120, 2295, 735, "l =       300 /",       Simbolo,  Arancio,      false, "λ [m] = k* 300 / f [MHz]", nullptr, nullptr},
    Controllo{"Label14",  Etichetta,  600,  240,  375, 255, "k*",                    Medio,    Arancio,      false, "",          nullptr, nullptr},
    Controllo{"Label15",  Etichetta, 1680,  240,  135, 375, "f",                     Grande,   Arancio,      false, "",          nullptr, nullptr},
    Controllo{"Label16",  Etichetta, 1800,  480,  615, 255, "[MHz]",                 Finestra, Arancio,      false, "",          nullptr, nullptr},
    Controllo{"Label23",  Etichetta,  240,  480,  255, 255, "[m]",                   Piccolo,  Arancio,      false, "",          nullptr, nullptr},
    Controllo{"Label26",  Etichetta, 7560,  120, 1095, 495, "k=0.66 circa     c=3x10E8 m/s", Piccolo, Trasparente, false, nullptr, nullptr, nullptr},
    // schematic of the line and its load
    Controllo{"Line1",    Linea,     3960,  240, 5880,  240, "",                     Nessuno,  Trasparente,  false, nullptr,     nullptr, nullptr},
    Controllo{"Line2",    Linea,     3960,  840, 5880,  840, "",                     Nessuno,  Trasparente,  false, nullptr,     nullptr, nullptr},
    Controllo{"Line3",    Linea,     5880,  240, 6000,  240, "",                     Nessuno,  Trasparente,  false, nullptr,     nullptr, nullptr},
    Controllo{"Line4",    Linea,     6000,  240, 6000,  360, "",                     Nessuno,  Trasparente,  false, nullptr,     nullptr, nullptr},
    Controllo{"Line5",    Linea,     5880,  840, 6000,  840, "",                     Nessuno,  Trasparente,  false, nullptr,     nullptr, nullptr},
    Controllo{"Line6",    Linea,     6000,  720, 6000,  840, "",                     Nessuno,  Trasparente,  false, nullptr,     nullptr, nullptr},
    Controllo{"Shape1",   Rettangolo,5880,  360,  255,  375, "",                     Nessuno,  Trasparente,  false, nullptr,     nullptr, nullptr},
    Controllo{"Label5",   Etichetta, 6240,  360,  375,  375, " Z",                   Grande,   Trasparente,  false, "ZL",        nullptr, nullptr},
    Controllo{"Label6",   Etichetta, 6600,  600,  255,  255, "L",                    Piccolo,  Trasparente,  false, "",          nullptr, nullptr},
    Controllo{"Line10",   Linea,     4200,  120, 4200,  360, "",                     Nessuno,  Trasparente,  false, nullptr,     nullptr, nullptr},
    Controllo{"Line11",   Linea,     4200,  720, 4200,  960, "",                     Nessuno,  Trasparente,  false, nullptr,     nullptr, nullptr},
    Controllo{"Label7",   Etichetta, 3960,  360,  615,  375, "Z(x)",                 Grande,   Trasparente,  false, nullptr,     nullptr, nullptr},
    Controllo{"Line7",    Linea,     4200, 1080, 4200, 1320, "",                     Nessuno,  Trasparente,  false, nullptr,     nullptr, nullptr},
    Controllo{"Line8",    Linea,     6000, 1080, 6000, 1320, "",                     Nessuno,  Trasparente,  false, nullptr,     nullptr, nullptr},
    Controllo{"Line9",    Linea,     4320, 1200, 4920, 1200, "",                     Nessuno,  Trasparente,  false, nullptr,     nullptr, nullptr},
    Controllo{"Line12",   Linea,     5280, 1200, 5880, 1200, "",                     Nessuno,  Trasparente,  false, nullptr,     nullptr, nullptr},
    Controllo{"Label4",   Etichetta, 4920, 1080,  375,  255, "  X",                  Finestra, Trasparente,  false, nullptr,     nullptr, nullptr},
};
// clang-format on

}  // namespace

std::span<const Controllo> Controlli() { return Tabella; }
