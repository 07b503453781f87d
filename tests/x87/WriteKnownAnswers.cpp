// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

// Writes the known-answer table: a sample of the questions the live comparison puts, with the
// x87's answers, for the processors that have no x87 to ask. Run through
// `cmake --build build --target x87_known_answers` on x86-64; never edited by hand.
#include "Answers.h"
#include "Cases.h"
#include "FloatingPointUnit.h"
#include "KnownAnswers.h"

#include <cstdint>
#include <exception>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace {

using u64 = std::uint64_t;

const char* const Origin = "The x87's answers, written by tests/x87/WriteKnownAnswers.cpp through\n"
                           "`cmake --build build --target x87_known_answers` on x86-64.\n"
                           "Do not edit: write them again.\n";

void WritePairs(const std::string& folder)
{
    KnownAnswersWriter table(folder + "/pairs.tsv",
                             std::string(Origin) + "a, b, a * b, a / b, a + b, a - b, and whether "
                                                   "a <, <=, ==, !=, >, >= b");
    const auto row = [&](SoftExtendedReal a, SoftExtendedReal b) {
        const PairAnswers answers = PairOnX87(a, b);
        table.Row({EncodingOf(BitsOf(a)), EncodingOf(BitsOf(b)), EncodingOf(answers.Product),
                   EncodingOf(answers.Quotient), EncodingOf(answers.Sum),
                   EncodingOf(answers.Difference), answers.Order});
    };
    const std::vector<SoftExtendedReal> edges = EdgeOperands();
    for (const SoftExtendedReal a : edges) {
        for (const SoftExtendedReal b : edges) {
            row(a, b);
        }
    }
    std::mt19937_64 random(1212);
    for (int i = 0; i < 5'000; ++i) {
        const SoftExtendedReal a = RandomOperand(random);
        row(a, i % 8 == 0 ? edges[random() % edges.size()] : RandomOperand(random));
    }
    std::mt19937_64 steps(35);
    for (int i = 0; i < 400; ++i) {
        for (const auto& [a, b] : RandomClassifierSteps(steps, i).Pairs) {
            row(a, b);
        }
    }
}

void WriteTruncations(const std::string& folder)
{
    KnownAnswersWriter table(folder + "/truncations.tsv",
                             std::string(Origin) + "a, trunc(a), and a as a whole number below "
                                                   "2^64, or - when it is not one");
    const auto row = [&](SoftExtendedReal a) {
        const TruncationAnswers answers = TruncationOnX87(a);
        table.Row({EncodingOf(BitsOf(a)), EncodingOf(answers.Truncated), answers.Whole});
    };
    for (const SoftExtendedReal a : EdgeOperands()) {
        row(a);
    }
    std::mt19937_64 random(1213);
    for (int i = 0; i < 5'000; ++i) {
        row(RandomOperand(random));
    }
    std::mt19937_64 steps(36);
    for (int i = 0; i < 400; ++i) {
        for (const SoftExtendedReal a : RandomClassifierSteps(steps, i).Truncated) {
            row(a);
        }
    }
}

void WriteWholes(const std::string& folder)
{
    KnownAnswersWriter table(folder + "/wholes.tsv",
                             std::string(Origin) + "u (unsigned) or s (signed) 64-bit whole "
                                                   "number, and the x87 value it converts to");
    std::mt19937_64 random(64);
    for (int i = 0; i < 2'000; ++i) {
        const u64 n = RandomShortened(random, 64);
        table.Row({"u", std::to_string(n), EncodingOf(WholeOnX87(n))});
        const auto signedValue = static_cast<std::int64_t>(RandomShortened(random, 64));
        table.Row({"s", std::to_string(signedValue), EncodingOf(WholeOnX87(signedValue))});
    }
}

void WriteTexts(const std::string& folder)
{
    KnownAnswersWriter table(folder + "/texts.tsv",
                             std::string(Origin) + "text, decimal separator, and what ParseNumber "
                                                   "makes of it: an encoding or its refusal");
    const auto row = [&](const std::string& text, const std::string& separator) {
        table.Row({text, separator, ReadingOnX87(text, separator)});
    };
    for (const std::string& text : GrammarEdgeTexts()) {
        for (const char* separator : Separators) {
            row(text, separator);
        }
    }
    std::mt19937_64 random(4932);
    for (int i = 0; i < 6'000; ++i) {
        const char* separator = Separators[i % 3];
        row(RandomText(random, separator), separator);
    }
    // Halfway points deep in the exponent range run to thousands of digits: a few of them.
    std::mt19937_64 halfways(6464);
    const int rounds[] = {1'500, 20, 16};
    for (int kind = 0; kind < 3; ++kind) {
        for (int i = 0; i < rounds[kind]; ++i) {
            const auto [significand, exponent] = RandomHalfway(halfways, kind, i);
            const HalfwayTexts halfway = HalfwayCase(significand, exponent);
            for (const std::string& text : halfway.Texts) {
                row(text, halfway.Separator);
            }
        }
    }
}

void WriteFactors(const std::string& folder)
{
    KnownAnswersWriter table(folder + "/factors.tsv",
                             std::string(Origin) + "a value, and FactorText's text for it");
    std::mt19937_64 random(15);
    for (const SoftExtendedReal value : FactorValues(random, 1'000)) {
        table.Row({EncodingOf(BitsOf(value)), FactorOnX87(value)});
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " FOLDER\n";
        return 2;
    }
    try {
        PrepareFloatingPointUnit();
        const std::string folder = argv[1];
        WritePairs(folder);
        WriteTruncations(folder);
        WriteWholes(folder);
        WriteTexts(folder);
        WriteFactors(folder);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
