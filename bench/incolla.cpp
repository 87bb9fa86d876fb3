// Memory a huge paste leaves behind: resident memory after start, after ten
// pastes of a million characters into each entry (each over the last), and
// after " Reset      ".
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <fstream>
#include <string>

#include "Avvio.h"
#include "Form1.h"

namespace {

double MiBResidenti() {
    std::ifstream Stato("/proc/self/status");
    std::string Riga;
    while (std::getline(Stato, Riga)) {
        if (Riga.starts_with("VmRSS:")) {
            return std::stod(Riga.substr(6)) / 1024.0;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    const Programma Avvio(argc, argv);  // as the program starts
    Form1 Finestra;
    Finestra.show();
    if (!QTest::qWaitForWindowExposed(&Finestra)) {
        return 2;
    }
    const double Prima = MiBResidenti();
    QGuiApplication::clipboard()->setText(QString(1'000'000, QLatin1Char('7')));
    for (const char* Nome : {"Text1", "Text5", "Text3", "Text4"}) {
        auto* Casella = Finestra.findChild<QLineEdit*>(QString::fromLatin1(Nome));
        for (int i = 0; i < 10; ++i) {
            Casella->selectAll();
            Casella->paste();
        }
    }
    QGuiApplication::clipboard()->clear();
    const double Dopo = MiBResidenti();
    QTest::mouseClick(Finestra.findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);
    QApplication::processEvents();
    const double Reset = MiBResidenti();
    std::printf("resident MiB: at start %.1f, after the pastes %.1f, after Reset %.1f (%+.1f)\n",
                Prima, Dopo, Reset, Reset - Prima);
    return Reset - Prima <= 10.0 ? 0 : 1;
}
