// The calculation's fixed messages, word for word, each a string made once
// so that a refusal allocates nothing. The messages about one
// entry are put together from their parts in CalcoloLinea.cpp.
#pragma once

#include <string>

namespace calcolo::Messaggi {

inline const std::string Z0Nullo = "Zo non può essere 0!";

inline const std::string QuartoDOnda =
    "La lunghezza della linea in cortocircuito è 1/4 di lunghezza d'onda o un suo multiplo! "
    "L'impedenza d'ingresso è infinita e puramente reattiva. "
    "Prova con lunghezze di poco inferiori o superiori.";

// c and d both zero: a reactive load that the line turns into an open circuit.
inline const std::string ImpedenzaInfinita =
    "L'impedenza d'ingresso è infinita e puramente reattiva! "
    "Prova con lunghezze di poco inferiori o superiori.";

// Z(x) zero in both single parts: the admittance cannot be formed.
inline const std::string ImpedenzaNulla =
    "L'impedenza d'ingresso è nulla, quindi l'ammettenza è infinita! "
    "Prova con lunghezze di poco inferiori o superiori.";

// An intermediate value or a result beyond what the numbers can hold.
inline const std::string FuoriLimiti =
    "I risultati escono dai limiti di calcolo del programma! "
    "Prova con valori meno estremi o con lunghezze di poco inferiori o superiori.";

// How an entry must be written; the refusal of a malformed entry ends with it.
inline const std::string RegolaNumeri =
    "Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, "
    "anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3";
inline const std::string FormatoNumeri = ". " + RegolaNumeri;

}  // namespace calcolo::Messaggi
