// Build tool: writes the program's icon as the PNG file that the desktop's icon theme installs,
// so that MainIcon.xpm stays its one source.
#include "MainIcon.xpm"

#include <QImage>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    if (!QImage(MainIcon).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
