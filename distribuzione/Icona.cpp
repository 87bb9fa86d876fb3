// Build step: writes the window's icon as a PNG for the desktop's icon theme or as
// an ICO for the Windows program and its installer, as the target's suffix says.
#include <QImage>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fputs("usage: Icona SOURCE.xpm TARGET.png|TARGET.ico\n", stderr);
        return 2;
    }
    const QImage Icona(QString::fromLocal8Bit(argv[1]));
    return !Icona.isNull() && Icona.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
