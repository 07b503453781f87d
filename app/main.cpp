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
    if (const auto missing = MissingGraphicalDisplay()) {
        // --help and --version answer with no display too.
        {
            const QCoreApplication commandLine(argc, argv);
            if (const std::optional<int> status = AnswerCommandLine(commandLine.arguments())) {
                return *status;
            }
        }
        const std::string program = std::filesystem::path(argv[0]).filename().string();
        std::fprintf(stderr, "%s: %s\n", program.c_str(), missing->c_str());
        return 1;
    }
    TApplication application(argc, argv);
    // Qt's application has taken its own options (-platform, -style, ...) out of the arguments.
    if (const std::optional<int> status = AnswerCommandLine(QCoreApplication::arguments())) {
        return *status;
    }
    application.SetIcon(QPixmap(MainIcon));
    application.CreateForm<TForm1>(application.FormatSettings());
    return application.Run();
}
