// Environment for a test program from its command line: Wine hands a Windows
// program none of the QT_ variables of the environment it is started in, so
// the tests of the Windows build take theirs as "--ambiente NAME=VALUE".
#pragma once

#include <QByteArray>
#include <cstring>

// Sets each such variable and takes its two arguments off the command line,
// before the application reads it.
inline void ImpostaAmbiente(int& argc, char** argv) {
    int Scritti = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--ambiente") == 0 && i + 1 < argc) {
            const QByteArray Voce(argv[++i]);
            const auto Uguale = Voce.indexOf('=');
            if (Uguale > 0) {
                qputenv(Voce.left(Uguale).constData(), Voce.mid(Uguale + 1));
            }
        } else {
            argv[Scritti++] = argv[i];
        }
    }
    argc = Scritti;
    argv[argc] = nullptr;
}
