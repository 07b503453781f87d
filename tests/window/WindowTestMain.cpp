// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

// Window tests drive real widgets on Qt's offscreen platform, inside the program's own
// application object.
#include "TApplication.h"

#include <QApplication>
#include <QStyle>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The fake clocks below name instants in UTC.
    setenv("TZ", "UTC", 1);
    tzset();
    testing::InitGoogleTest(&argc, argv);
    TApplication application(argc, argv);
    // The suites' sizes and figures are those of Qt's own style and colours, which a desktop's
    // platform theme may replace (KDE's with Breeze, whose buttons leave their captions less
    // room, and with its own scheme, dark perhaps): the look tests go through the other styles
    // and schemes themselves.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(QApplication::style()->standardPalette());
    return RUN_ALL_TESTS();
}
