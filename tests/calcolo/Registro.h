// Stands in for the window's message box: keeps every message shown.
#pragma once

#include <string>
#include <vector>

#include "calcolo/CalcoloLinea.h"

struct Registro {
    std::vector<std::string> Messaggi;
    calcolo::MostraMessaggio Mostra() {
        return [this](const std::string& Testo) { Messaggi.push_back(Testo); };
    }
    // The first message, for a failure's report; says so where there was none.
    std::string Primo() const { return Messaggi.empty() ? "(no message)" : Messaggi.front(); }
};
