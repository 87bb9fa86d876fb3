// Names for the cases of a table, so that a failure says which case it was:
// the case's own text with its letters and digits, every other character as
// _, behind its index so that two alike stay apart.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

template <typename Testo>  // std::string or std::u16string
std::string NomeCaso(const Testo& T, std::size_t Indice) {
    std::string Nome = std::to_string(Indice) + "_";
    for (const auto c : T.substr(0, 40)) {
        const auto u =
            static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<decltype(c)>>(c));
        const bool Semplice =
            (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
        Nome += Semplice ? static_cast<char>(u) : '_';
    }
    return Nome;
}

// A name generator for a table whose cases a function turns into text.
template <auto Testo>
struct NomeDa {
    template <typename Caso>
    std::string operator()(const testing::TestParamInfo<Caso>& Info) const {
        return NomeCaso(Testo(Info.param), Info.index);
    }
};
