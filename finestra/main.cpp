#include <QApplication>

#include "Form1.h"

int main(int argc, char* argv[]) {
    QApplication Applicazione(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Garvelo"));
    Form1 Finestra;
    Finestra.show();
    return QApplication::exec();
}
