// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "CommandLine.h"
#include "GraphicalDisplay.h"
#include "TApplication.h"
#include "TForm1.h"

#include <QCoreApplication>
#include <QPixmap>
#include <cstdio>
#include <filesystem>

// MAINICON: a 5 x 5 sieve with the primes in red.
#include "MainIcon.xpm"

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationVersion(QStringLiteral(QUANDREL_VERSION));
    if (const auto missing = MissingGraphicalDisplay(argc, argv)) {
        // --help and --version answer with no display too. No GUI application starts to take
        // Qt's own options out of the arguments, so the parser reads them.
        {
            const QCoreApplication commandLine(argc, argv);
            if (const std::optional<int> status =
                    AnswerCommandLine(commandLine.arguments(), QtOptions::StillIn)) {
                return *status;
            }
        }
        const std::string program = std::filesystem::path(argv[0]).filename().string();
        std::fprintf(stderr, "%s: %s\n", program.c_str(), missing->c_str());
        return 1;
    }
    TApplication application(argc, argv);
    // Qt's application has taken its own options (-platform, -style, ...) out of the arguments.
    if (const std::optional<int> status =
            AnswerCommandLine(QCoreApplication::arguments(), QtOptions::TakenOut)) {
        return *status;
    }
    application.SetIcon(QPixmap(MainIcon));
    application.CreateForm<TForm1>(application.FormatSettings());
    return application.Run();
}
