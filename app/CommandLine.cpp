// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "CommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <cstdio>

namespace {

// The exit status of a command line the program cannot read, as getopt's users and coreutils
// give it.
constexpr int UsageError = 2;

void Print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

std::optional<int> AnswerCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Tells whether a whole number is prime, in a window in Italian."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QString program = QFileInfo(arguments.value(0)).fileName();
    if (!parser.parse(arguments)) {
        Print(stderr, program + QStringLiteral(": ") + parser.errorText() + QStringLiteral("\n") +
                          QStringLiteral("Try '") + program + QStringLiteral(" --help'.\n"));
        return UsageError;
    }
    // Qt answers --help, --help-all and --version itself, and ends the program with 0.
    parser.process(arguments);
    if (!parser.positionalArguments().isEmpty()) {
        Print(stderr, program + QStringLiteral(": takes no operands, and was given '") +
                          parser.positionalArguments().constFirst() + QStringLiteral("'\n") +
                          QStringLiteral("Try '") + program + QStringLiteral(" --help'.\n"));
        return UsageError;
    }
    return std::nullopt;
}
