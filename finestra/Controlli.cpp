/*
 * Lays out the window as one compile-time table, a row per control, with two lists of names that
 * give the Tab order and the order of emptying. Form1 has Crea build a widget from each row in
 * table order and keeps a pointer to the row beside it. From then on the row's Voce and Campo
 * decide which text goes into the calculation and which figure comes back. The lists refer to rows
 * by name only, so the compile-time checks here tie them to the table, and the table to the
 * calculation's entries and results. Nothing changes at run time: the three functions at the end
 * hand out read-only views.
 */
#include "Controlli.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

namespace {

using calcolo::DatiLinea;
using calcolo::RisultatiLinea;
using enum GenereControllo;
using enum StileCarattere;
using enum ColoreSfondo;

// clang-format off
constexpr std::array Tabella{
//  name        kind        left  top   width height caption / end points        font      background    border accessible  entry              result                  hint
    // entries
    Controllo{"Text1",    Casella,    840, 1440, 1695, 420, "",                      Medio,    Bianco,       false, "Re(ZL)",    &DatiLinea::ReZL,  nullptr,                "Parte reale dell'impedenza di carico, in ohm"},
    Controllo{"Text5",    Casella,   4200, 1440, 1695, 420, "",                      Medio,    Bianco,       false, "Im(ZL)",    &DatiLinea::ImZL,  nullptr,                "Parte immaginaria dell'impedenza di carico, in ohm"},
    Controllo{"Text3",    Casella,   7200, 1440, 1695, 420, "",                      Medio,    Bianco,       false, "Z0",        &DatiLinea::Z0,    nullptr,                "Impedenza caratteristica della linea, in ohm; non può essere 0"},
    Controllo{"Text4",    Casella,   4200, 2040, 1695, 420, "",                      Medio,    Bianco,       false, "x/λ",       &DatiLinea::XL,    nullptr,                "Rapporto distanza-lunghezza d'onda x/λ: la distanza dal carico in lunghezze d'onda"},
    // buttons
    Controllo{"Command1", Pulsante,  7920, 2880, 1335, 735, "Calcola",               Grande,   Trasparente,  false, nullptr,     nullptr,           nullptr,                nullptr},
    Controllo{"Command2", Pulsante,  7920, 3840, 1335, 735, "Esci",                  Grande,   Trasparente,  false, nullptr,     nullptr,           nullptr,                nullptr},
    Controllo{"Command3", Pulsante,  7920, 4800, 1335, 855, " Reset      ",          Grande,   Trasparente,  false, nullptr,     nullptr,           nullptr,                nullptr},
    // results
    Controllo{"Label29",  Risultato, 2040, 3120, 1815, 375, "",                      Medio,    Bianco,       true,  "Re(Z(x))",  nullptr,           &RisultatiLinea::ReZ,   nullptr},
    Controllo{"Label32",  Risultato, 6000, 3120, 1815, 375, "",                      Medio,    Bianco,       true,  "Im(Z(x))",  nullptr,           &RisultatiLinea::ImZ,   nullptr},
    Controllo{"Label30",  Risultato, 2040, 3720, 1815, 375, "",                      Medio,    Bianco,       true,  "Re(Y(x))",  nullptr,           &RisultatiLinea::ReY,   nullptr},
    Controllo{"Label33",  Risultato, 6000, 3720, 1815, 375, "",                      Medio,    Bianco,       true,  "Im(Y(x))",  nullptr,           &RisultatiLinea::ImY,   nullptr},
    Controllo{"Label22",  Risultato, 2040, 4320, 1815, 255, "",                      Finestra, Bianco,       true,  "Re(Zn(x))", nullptr,           &RisultatiLinea::ReZn,  nullptr},
    Controllo{"Label34",  Risultato, 6000, 4320, 1815, 255, "",                      Finestra, Bianco,       true,  "Im(Zn(x))", nullptr,           &RisultatiLinea::ImZn,  nullptr},
    Controllo{"Label37",  Risultato, 2040, 4920, 1815, 255, "",                      Finestra, Bianco,       true,  "Re(Yn(x))", nullptr,           &RisultatiLinea::ReYn,  nullptr},
    Controllo{"Label38",  Risultato, 6000, 4920, 1815, 255, "",                      Finestra, Bianco,       true,  "Im(Yn(x))", nullptr,           &RisultatiLinea::ImYn,  nullptr},
    // captions and notes
    Controllo{"Label1",   Etichetta,    0, 1440,  975, 495, "Re(Z )",                Grande,   Trasparente,  false, "Re(ZL)",    nullptr,           nullptr,                nullptr},
    Controllo{"Label8",   Etichetta,  600, 1680,  255, 255, " L",                    Piccolo,  Trasparente,  false, "",          nullptr,           nullptr,                nullptr},
    Controllo{"Label10",  Etichetta, 3120, 1440,  975, 495, "Im(Z )",                Grande,   Trasparente,  false, "Im(ZL)",    nullptr,           nullptr,                nullptr},
    Controllo{"Label11",  Etichetta, 3720, 1680,  255, 255, "L",                     Piccolo,  Trasparente,  false, "",          nullptr,           nullptr,                nullptr},
    Controllo{"Label2",   Etichetta, 6720, 1440,  375, 495, "Z",                     Grande,   Trasparente,  false, "Z0",        nullptr,           nullptr,                nullptr},
    Controllo{"Label9",   Etichetta, 6960, 1680,  255, 255, "0",                     Piccolo,  Trasparente,  false, "",          nullptr,           nullptr,                nullptr},
    Controllo{"Label3",   Etichetta, 3600, 2040,  735, 375, "x /",                   Grande,   Trasparente,  false, "x/λ",       nullptr,           nullptr,                nullptr},
    Controllo{"Label17",  Etichetta, 3960, 2040,  255, 375, "l",                     Simbolo,  Trasparente,  false, "",          nullptr,           nullptr,                nullptr},
    Controllo{"Label13",  Etichetta,  240, 2520, 1095, 375, "Risultati:",            Grande,   Trasparente,  false, nullptr,     nullptr,           nullptr,                nullptr},
    Controllo{"Label27",  Etichetta, 1440, 2520, 6375, 375, "Inserire le Z in ohm; i decimali separati dal punto!", Grande, Trasparente, false, nullptr,     nullptr,           nullptr,                nullptr},
    Controllo{"Label18",  Etichetta,  600, 3120, 1215, 495, "Re(Z (x))",             Grande,   Trasparente,  false, nullptr,     nullptr,           nullptr,                nullptr},
    Controllo{"Label21",  Etichetta, 4560, 3120, 1095, 495, "Im(Z(x))",              Grande,   Trasparente,  false, nullptr,     nullptr,           nullptr,                nullptr},
    Controllo{"Label19",  Etichetta,  600, 3720, 1215, 495, "Re(Y (x))",             Grande,   Trasparente,  false, nullptr,     nullptr,           nullptr,                nullptr},
    Controllo{"Label20",  Etichetta, 4560, 3720, 1095, 495, "Im(Y(x))",              Grande,   Trasparente,  false, nullptr,     nullptr,           nullptr,                nullptr},
    Controllo{"Label35",  Etichetta,  600, 4320, 1215, 375, "Re(Zn(x))",             Medio,    Trasparente,  false, nullptr,     nullptr,           nullptr,                nullptr},
    Controllo{"Label36",  Etichetta, 4560, 4320, 1335, 375, "Im(Zn(x))",             Medio,    Trasparente,  false, nullptr,     nullptr,           nullptr,                nullptr},
    Controllo{"Label39",  Etichetta,  600, 4920, 1215, 375, "Re(Yn(x))",             Medio,    Trasparente,  false, nullptr,     nullptr,           nullptr,                nullptr},
    Controllo{"Label40",  Etichetta, 4560, 4920, 1335, 375, "Im(Yn(x))",             Medio,    Trasparente,  false, nullptr,     nullptr,           nullptr,                nullptr},
    Controllo{"Label42",  Etichetta, 1320, 5640, 2535, 375, "Zn(x)=Z(x) / Zo ; Yn(x)=Y(x) * Zo", Piccolo, Oliva, true,  nullptr,     nullptr,           nullptr,                nullptr},
    Controllo{"Label41",  Etichetta, 5520, 5640, 1935, 375, GARVELO_POSTA,           Finestra, GialloPallido, true,  nullptr,     nullptr,           nullptr,                nullptr},
    // wavelength hint: λ [m] = k* 300 / f [MHz]
    Controllo{"Label12",  Etichetta,  120,  120, 2295, 735, "l =       300 /",       Simbolo,  Arancio,      false, "λ [m] = k* 300 / f [MHz]", nullptr,           nullptr,                nullptr},
    Controllo{"Label14",  Etichetta,  600,  240,  375, 255, "k*",                    Medio,    Arancio,      false, "",          nullptr,           nullptr,                nullptr},
    Controllo{"Label15",  Etichetta, 1680,  240,  135, 375, "f",                     Grande,   Arancio,      false, "",          nullptr,           nullptr,                nullptr},
    Controllo{"Label16",  Etichetta, 1800,  480,  615, 255, "[MHz]",                 Finestra, Arancio,      false, "",          nullptr,           nullptr,                nullptr},
    Controllo{"Label23",  Etichetta,  240,  480,  255, 255, "[m]",                   Piccolo,  Arancio,      false, "",          nullptr,           nullptr,                nullptr},
    Controllo{"Label26",  Etichetta, 7560,  120, 1095, 495, "k=0.66 circa     c=3x10E8 m/s", Piccolo, Trasparente, false, nullptr,     nullptr,           nullptr,                nullptr},
    // schematic of the line and its load
    Controllo{"Line1",    Linea,     3960,  240, 5880,  240, "",                     Nessuno,  Trasparente,  false, nullptr,     nullptr,           nullptr,                nullptr},
    Controllo{"Line2",    Linea,     3960,  840, 5880,  840, "",                     Nessuno,  Trasparente,  false, nullptr,     nullptr,           nullptr,                nullptr},
    Controllo{"Line3",    Linea,     5880,  240, 6000,  240, "",                     Nessuno,  Trasparente,  false, nullptr,     nullptr,           nullptr,                nullptr},
    Controllo{"Line4",    Linea,     6000,  240, 6000,  360, "",                     Nessuno,  Trasparente,  false, nullptr,     nullptr,           nullptr,                nullptr},
    Controllo{"Line5",    Linea,     5880,  840, 6000,  840, "",                     Nessuno,  Trasparente,  false, nullptr,     nullptr,           nullptr,                nullptr},
    Controllo{"Line6",    Linea,     6000,  720, 6000,  840, "",                     Nessuno,  Trasparente,  false, nullptr,     nullptr,           nullptr,                nullptr},
    Controllo{"Shape1",   Rettangolo,5880,  360,  255,  375, "",                     Nessuno,  Trasparente,  false, nullptr,     nullptr,           nullptr,                nullptr},
    Controllo{"Label5",   Etichetta, 6240,  360,  375,  375, " Z",                   Grande,   Trasparente,  false, "ZL",        nullptr,           nullptr,                nullptr},
    Controllo{"Label6",   Etichetta, 6600,  600,  255,  255, "L",                    Piccolo,  Trasparente,  false, "",          nullptr,           nullptr,                nullptr},
    Controllo{"Line10",   Linea,     4200,  120, 4200,  360, "",                     Nessuno,  Trasparente,  false, nullptr,     nullptr,           nullptr,                nullptr},
    Controllo{"Line11",   Linea,     4200,  720, 4200,  960, "",                     Nessuno,  Trasparente,  false, nullptr,     nullptr,           nullptr,                nullptr},
    Controllo{"Label7",   Etichetta, 3960,  360,  615,  375, "Z(x)",                 Grande,   Trasparente,  false, nullptr,     nullptr,           nullptr,                nullptr},
    Controllo{"Line7",    Linea,     4200, 1080, 4200, 1320, "",                     Nessuno,  Trasparente,  false, nullptr,     nullptr,           nullptr,                nullptr},
    Controllo{"Line8",    Linea,     6000, 1080, 6000, 1320, "",                     Nessuno,  Trasparente,  false, nullptr,     nullptr,           nullptr,                nullptr},
    Controllo{"Line9",    Linea,     4320, 1200, 4920, 1200, "",                     Nessuno,  Trasparente,  false, nullptr,     nullptr,           nullptr,                nullptr},
    Controllo{"Line12",   Linea,     5280, 1200, 5880, 1200, "",                     Nessuno,  Trasparente,  false, nullptr,     nullptr,           nullptr,                nullptr},
    Controllo{"Label4",   Etichetta, 4920, 1080,  375,  255, "  X",                  Finestra, Trasparente,  false, nullptr,     nullptr,           nullptr,                nullptr},
};
// clang-format on

// The Tab order; the focus starts at its first.
constexpr std::array OrdineDelFuoco{"Text1",    "Text5",    "Text3",   "Text4",
                                    "Command1", "Command3", "Command2"};

// The order " Reset      " empties the window in: the entries, then the
// results, the real parts down the left column, then the imaginary ones.
constexpr std::array OrdineDelReset{"Text1",   "Text3",   "Text4",   "Text5",
                                    "Label29", "Label30", "Label22", "Label37",
                                    "Label32", "Label33", "Label34", "Label38"};

// Whether Ordine names each control of the kinds given once, and nothing else.
template <std::size_t N>
constexpr bool OgniControlloUnaVolta(const std::array<const char*, N>& Ordine,
                                     std::initializer_list<GenereControllo> Generi) {
    // Counts the rows of the wanted kinds, to be set against the length of Ordine at the end.
    std::size_t Quanti = 0;
    // The walk goes over the table, not over Ordine, because a control forgotten in the list can
    // only be noticed from the table's side. The opposite mistake, a name too many in the list, is
    // left to the final count.
    for (const Controllo& C : Tabella) {
        // Rows of other kinds are passed over without being counted. For the Tab order that means
        // the results, captions, lines and the rectangle, whose names must then not stand in the
        // list either, or the final count no longer agrees.
        if (std::ranges::find(Generi, C.Genere) == Generi.end()) {
            continue;
        }
        ++Quanti;
        // Counting, where a plain search would stop at the first match, catches both mistakes: 0
        // means the control was left out, 2 that it was named twice. Without "Command3" in the Tab
        // order, for instance, its row counts 0 and the check fails. The string_view makes the
        // comparison one of characters; two bare const char* would compare addresses, which says
        // nothing about equal text.
        if (std::ranges::count_if(
                Ordine, [&C](const char* Nome) { return std::string_view(Nome) == C.Nome; }) != 1) {
            return false;
        }
    }
    // Every wanted row has matched exactly one name by now, so with distinct row names the matched
    // names number Quanti. A longer list holds a name that belongs to no such row. With the 7
    // entries and buttons, an eighth name such as "Label1" would pass the loop unnoticed and fail
    // here, as 7 is not 8. Row names must therefore stay distinct, which the lookups by name in
    // Form1 rely on too.
    return Quanti == N;
}
// 4 entries and 3 buttons make the 7 names. A new entry or button in the table stops the build
// until it has its place in the Tab order. A name with no row stops it as well, where Form1::Cerca
// would otherwise end the program with qFatal as the window is built.
static_assert(OgniControlloUnaVolta(OrdineDelFuoco, {Casella, Pulsante}),
              "the Tab order holds every entry and button once");
// 4 entries and 8 results make the 12 names; buttons and captions keep their text. Form1::Reset
// empties just what is listed, so a result left out would go on showing its old figure beside
// empty entries, and nothing at run time would report it.
static_assert(OgniControlloUnaVolta(OrdineDelReset, {Casella, Risultato}),
              "Reset empties every entry and result once");

// Each entry and each result of the calculation has exactly one control.
constexpr bool OgniVoceEOgniRisultatoUnaVolta() {
    // The results come from the calculation's own list, so one added there without a row here
    // stops the build.
    for (const calcolo::CampoRisultato& R : calcolo::CampiRisultato) {
        // Campo is a pointer to member, so equality means the same field of RisultatiLinea, and
        // the null Campo of other rows equals no real field. Form1::Calcola writes results by
        // going through the rows: with no row a figure would never appear, with two it would
        // appear twice. The kind of the row is not looked at here, yet Calcola casts its widget to
        // QLabel on the strength of Campo alone, so Campo belongs only in rows that Crea turns
        // into labels.
        if (std::ranges::count_if(Tabella,
                                  [&R](const Controllo& C) { return C.Campo == R.Campo; }) != 1) {
            return false;
        }
    }
    // The entries are listed by hand, unlike the results above: a new member of DatiLinea that the
    // user is to type in must be added to this list as well, or its missing control goes
    // unnoticed.
    for (const auto Voce : {&DatiLinea::ReZL, &DatiLinea::ImZL, &DatiLinea::Z0, &DatiLinea::XL}) {
        // Form1::Calcola leans on this twice. It fills DatiLinea row by row, so of two boxes for
        // one entry the later would overwrite the earlier, and with none the member would never be
        // filled from the window. After a refusal it looks up the row by its Voce and uses what it
        // finds without testing for the end, which is sound only while each entry has a row.
        if (std::ranges::count_if(Tabella, [Voce](const Controllo& C) { return C.Voce == Voce; }) !=
            1) {
            return false;
        }
    }
    return true;
}
// Adding, removing or retargeting a row is checked here at compile time, so Form1 needs no such
// test of its own when it runs.
static_assert(OgniVoceEOgniRisultatoUnaVolta(), "one control for each entry and each result");

}  // namespace

// The table lives as long as the program, so the row pointers that Form1 keeps stay valid. Row
// order matters: Qt stacks later siblings above earlier ones, so "Label8" must follow "Label1",
// whose box it overlaps, and copying all results lists them in this order. Sizes divide by 15:
// "Label29" lands at pixel 136, 208 and is 121 by 25. For a line the last two numbers are its
// other end, so "Line1" runs from 264, 16 to 392, 16.
std::span<const Controllo> Controlli() { return Tabella; }
// Form1 links each name to the next, "Text1" to "Text5", "Text5" to "Text3" and so on, and does it
// again after every Reset, since the entries are then new widgets. The list must not be empty, as
// its first name is taken unasked for the starting focus.
std::span<const char* const> OrdineFuoco() { return OrdineDelFuoco; }
// Form1::Reset takes the names one at a time and searches its controls for each, so the sequence
// here, not that of the table, is the one in which fields are emptied. It differs from the Tab
// order: "Text5" comes fourth here and second there.
std::span<const char* const> OrdineReset() { return OrdineDelReset; }
