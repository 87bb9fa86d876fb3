/*
 * Feeds text box entries to a check that sets a flag, 0 for accepted and 1 for refused, and
 * reports a refusal through a callback. Two tables go through one parameterised test, which
 * compares the flag and the messages gathered by a Registro. Two further tests call the check
 * repeatedly with the same flag and Registro, so that anything carried over from one call to the
 * next would show.
 */
#include "ControlloCasellaTesto.h"

#include <gtest/gtest.h>

#include "NomeCaso.h"
#include "Registro.h"

namespace {

// The two phrases differ, so a case can tell which refusal was reported: the first for an empty
// entry, the second for a character that is not allowed.
const std::string Frase = "vuota";
const std::string Frase1 = "caratteri";

struct Caso {
    std::u16string Q;
    std::int16_t Atteso;
    const char* Messaggio;  // nullptr: no message
};

std::u16string TestoCaso(const Caso& C) { return C.Q; }

class ControlloCasella : public testing::TestWithParam<Caso> {};

// The flag starts at 7, neither of the two outcomes, so a call that left it untouched would fail
// on accepted and refused entries alike.
TEST_P(ControlloCasella, GivesFlagAndAtMostOneMessage) {
    const Caso& C = GetParam();
    Registro Reg;
    std::int16_t Bandierina = 7;  // an old value must never survive
    calcolo::ControlloCasellaTesto(C.Q, Frase, Frase1, Bandierina, Reg.Mostra());
    EXPECT_EQ(Bandierina, C.Atteso);
    if (C.Messaggio == nullptr) {
        EXPECT_TRUE(Reg.Messaggi.empty());
    } else {
        // Comparing the whole list checks the count as well as the text: "50 ohm" holds several
        // refused characters and must still give one message.
        EXPECT_EQ(Reg.Messaggi, std::vector<std::string>{C.Messaggio});
    }
}

// Only the set of characters counts here: digits, point, signs and e or E. What an entry such as
// "1.2.3" is worth is left to LeggiNumero, which reads it as 1.2.
INSTANTIATE_TEST_SUITE_P(Ammesse, ControlloCasella,
                         testing::Values(Caso{u"1.23", 0, nullptr}, Caso{u"1E-5", 0, nullptr},
                                         Caso{u"5E3", 0, nullptr}, Caso{u"-0.25", 0, nullptr},
                                         Caso{u"+7", 0, nullptr}, Caso{u"1e+3", 0, nullptr},
                                         // arrangement plays no part
                                         Caso{u"1.2.3", 0, nullptr}, Caso{u"--", 0, nullptr},
                                         Caso{u".", 0, nullptr}, Caso{u"e", 0, nullptr},
                                         Caso{u"+-E", 0, nullptr}),
                         NomeDa<TestoCaso>{});

INSTANTIATE_TEST_SUITE_P(
    Rifiutate, ControlloCasella,
    testing::Values(Caso{u"", 1, "vuota"}, Caso{u" ", 1, "caratteri"}, Caso{u" 5", 1, "caratteri"},
                    Caso{u"12,5", 1, "caratteri"}, Caso{u"2x", 1, "caratteri"},
                    Caso{u"50 ohm", 1, "caratteri"},
                    Caso{u"\uFF15", 1, "caratteri"},   // full-width 5
                    Caso{u"\u0665", 1, "caratteri"},   // Arabic-Indic 5
                    Caso{u"5\u00A0", 1, "caratteri"},  // no-break space
                    Caso{u"/", 1, "caratteri"},        // just below "0"
                    Caso{u":", 1, "caratteri"},        // just above "9"
                    Caso{std::u16string(1, u'\0'), 1, "caratteri"},
                    Caso{std::u16string(1, static_cast<char16_t>(0xD800)), 1, "caratteri"}),
    NomeDa<TestoCaso>{});

TEST(ControlloSequenza, AcceptedEntryAfterRefusedOneClearsTheFlag) {
    Registro Reg;
    std::int16_t Bandierina = 0;
    calcolo::ControlloCasellaTesto(u"abc", Frase, Frase1, Bandierina, Reg.Mostra());
    // Without a raised flag first, finding 0 afterwards would prove nothing about clearing it.
    ASSERT_EQ(Bandierina, 1);
    calcolo::ControlloCasellaTesto(u"12", Frase, Frase1, Bandierina, Reg.Mostra());
    EXPECT_EQ(Bandierina, 0);
    EXPECT_EQ(Reg.Messaggi.size(), 1U);
}

TEST(ControlloSequenza, MillionCharacterEntriesAreJudgedWhole) {
    Registro Reg;
    std::int16_t Bandierina = 0;
    std::u16string Lungo(1'000'000, u'7');
    calcolo::ControlloCasellaTesto(Lungo, Frase, Frase1, Bandierina, Reg.Mostra());
    EXPECT_EQ(Bandierina, 0);
    // Only the last of the million characters changes, so a check that stopped early would still
    // accept the entry.
    Lungo.back() = u'x';
    calcolo::ControlloCasellaTesto(Lungo, Frase, Frase1, Bandierina, Reg.Mostra());
    EXPECT_EQ(Bandierina, 1);
    EXPECT_EQ(Reg.Messaggi, std::vector<std::string>{"caratteri"});
}

}  // namespace
