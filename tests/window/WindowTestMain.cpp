// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

// Window tests drive real widgets on Qt's offscreen platform, inside the program's own
// application object.
#include "TApplication.h"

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
    // The suites' sizes and figures are those of Qt's own style, which a desktop's platform
    // theme may replace (KDE's with Breeze, whose buttons leave their captions less room): the
    // look tests go through the other styles themselves.
    QApplication::setStyle(QStringLiteral("Fusion"));
    return RUN_ALL_TESTS();
}
