// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QCommandLineOption>
#include <QList>

// The options Qt itself takes out of the command line as a GUI application starts: those that
// QGuiApplication's and QApplication's documentation list, and those of Qt's X11 platform. Qt
// keeps its own list private, and hands it only to QCommandLineParser's --help-all, which ends
// the process; this list stands in for it where no application could start, and in --help-all.
QList<QCommandLineOption> QtOwnOptions();
