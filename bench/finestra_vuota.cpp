// A yardstick for start-up: a bare window with no text at all.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication Applicazione(argc, argv);
    QWidget Finestra;
    Finestra.setWindowTitle(QStringLiteral("Vuota"));
    Finestra.resize(630, 410);
    Finestra.show();
    return QApplication::exec();
}
