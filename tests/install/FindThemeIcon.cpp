// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

// Looks an icon up by name as the desktop does, in the hicolor theme under $XDG_DATA_DIRS, and
// compares what it finds at 32 x 32 with the icon compiled into the program.
#include "MainIcon.xpm"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ICON-NAME\n", argv[0]);
        return 2;
    }
    // Where freedesktop.org's icon theme rules have desktops look; Qt's offscreen platform would
    // look only in its resources. Every desktop falls back to hicolor, where programs install
    // theirs.
    QIcon::setThemeSearchPaths(QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                                         "icons", QStandardPaths::LocateDirectory));
    QIcon::setThemeName("hicolor");
    const QIcon found = QIcon::fromTheme(QString::fromLocal8Bit(argv[1]));
    if (found.isNull()) {
        std::fprintf(stderr, "no icon named %s in the hicolor theme\n", argv[1]);
        return 1;
    }
    const QImage image = found.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    if (image != QImage(MainIcon).convertToFormat(QImage::Format_ARGB32)) {
        std::fprintf(stderr, "the icon named %s is not the program's 32 x 32 icon\n", argv[1]);
        return 1;
    }
    return 0;
}
