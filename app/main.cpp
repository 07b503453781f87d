// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "GraphicalDisplay.h"
#include "TApplication.h"
#include "TForm1.h"

#include <QPixmap>
#include <cstdio>
#include <filesystem>

// MAINICON: a 5 x 5 sieve with the primes in red.
#include "MainIcon.xpm"

int main(int argc, char** argv)
{
    if (const auto missing = MissingGraphicalDisplay()) {
        const std::string program = std::filesystem::path(argv[0]).filename().string();
        std::fprintf(stderr, "%s: %s\n", program.c_str(), missing->c_str());
        return 1;
    }
    TApplication application(argc, argv);
    application.SetIcon(QPixmap(MainIcon));
    application.CreateForm<TForm1>(application.FormatSettings());
    return application.Run();
}
