// Build step: writes the window's icon as PNG for the desktop's icon theme.
#include <QImage>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fputs("usage: IconaPng SOURCE.xpm TARGET.png\n", stderr);
        return 2;
    }
    const QImage Icona(QString::fromLocal8Bit(argv[1]));
    return !Icona.isNull() && Icona.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
