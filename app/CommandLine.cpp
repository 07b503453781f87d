// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "CommandLine.h"

#include "QtOwnOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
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

void DescribeProgram(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Tells whether a whole number is prime, in a window in Italian."));
    // Qt's own options are words after one dash (-style, -platform), as in X11 programs: read
    // so, -style is one option rather than five letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
}

QString HelpWithQtOptions()
{
    QCommandLineParser parser;
    DescribeProgram(parser);
    parser.addOptions(QtOwnOptions());
    return parser.helpText();
}

QString Refusal(const QString& program, const QString& reason)
{
    return program + QStringLiteral(": ") + reason + QStringLiteral("\nTry '") + program +
           QStringLiteral(" --help'.\n");
}

} // namespace

std::optional<int> AnswerCommandLine(const QStringList& arguments, QtOptions qtOptions)
{
    QCommandLineParser parser;
    DescribeProgram(parser);
    if (qtOptions == QtOptions::StillIn) {
        for (QCommandLineOption option : QtOwnOptions()) {
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
    }
    const QString program = QFileInfo(arguments.value(0)).fileName();
    if (!parser.parse(arguments)) {
        Print(stderr, Refusal(program, parser.errorText()));
        return UsageError;
    }
    // Answered in the order QCommandLineParser::process() answers them, without the exit() it
    // ends with, so that the application is destroyed as usual.
    if (parser.isSet(QStringLiteral("version"))) {
        Print(stdout, QCoreApplication::applicationName() + QLatin1Char(' ') +
                          QCoreApplication::applicationVersion() + QLatin1Char('\n'));
        return 0;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        Print(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(QStringLiteral("help-all"))) {
        Print(stdout, HelpWithQtOptions());
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        Print(stderr,
              Refusal(program, QStringLiteral("takes no operands, and was given '") +
                                   parser.positionalArguments().constFirst() + QLatin1Char('\'')));
        return UsageError;
    }
    return std::nullopt;
}
