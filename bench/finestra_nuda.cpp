/*
 * Shows a parentless label as a 630 by 410 top-level window until it is closed.
 */
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication Applicazione(argc, argv);
    QLabel Etichetta(QStringLiteral("Tevrano"));
    Etichetta.setWindowTitle(QStringLiteral("Nuda"));
    Etichetta.resize(630, 410);
    Etichetta.show();
    return QApplication::exec();
}
