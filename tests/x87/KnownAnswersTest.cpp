// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

// The x87's known answers, committed in known-answers/: SoftExtendedReal must give every one on
// every processor. Where there is an x87 it must still give them as well, so the table cannot
// drift from the hardware it was written on.
#include "KnownAnswers.h"

#include "Answers.h"
#include "FloatingPointUnit.h"

#include <clocale>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

SoftExtendedReal ValueOf(const std::string& encoding)
{
    const X87Bits bits = ParseEncoding(encoding);
    return SoftExtendedReal::FromBits(bits.SignAndExponent, bits.Significand);
}

// Reports the first few rows a type answers otherwise, and how many there are.
class Mismatches {
public:
    explicit Mismatches(const char* type) : type_(type) {}
    Mismatches(const Mismatches&) = delete;
    Mismatches& operator=(const Mismatches&) = delete;
    ~Mismatches() { EXPECT_EQ(count_, 0) << "rows " << type_ << " answers otherwise"; }

    template <typename Answer>
    void Check(const std::string& question, const Answer& known, const Answer& given)
    {
        if (!(known == given) && ++count_ <= 5) {
            ADD_FAILURE() << question << ":\n  known " << known << "\n  " << type_ << " " << given;
        }
    }

private:
    const char* type_;
    int count_ = 0;
};

class KnownAnswers : public testing::Test {
protected:
    void SetUp() override { PrepareFloatingPointUnit(); }

    // A table cut short, or emptied, would prove nothing.
    static Rows Read(const std::string& name, std::size_t fields)
    {
        // Joined as a path: a std::string made from the long literal and then extended, inlined,
        // is where g++ 12 and 14 at -O2 wrongly see a copy out of bounds (-Warray-bounds).
        const Rows rows =
            ReadKnownAnswers((std::filesystem::path(QUANDREL_KNOWN_ANSWERS) / name).string());
        EXPECT_GE(rows.size(), 1000u) << name;
        for (const auto& row : rows) {
            if (row.size() != fields) {
                ADD_FAILURE() << name << " has a row of " << row.size() << " fields, not " << fields
                              << ": " << (row.empty() ? "" : row[0]);
                return {};
            }
        }
        return rows;
    }

    Mismatches software{"software"};
#if QUANDREL_LONG_DOUBLE_IS_X87
    Mismatches x87{"x87"};
#endif
};

// The program reads and writes numbers in the user's locale, whose decimal separator may be a
// comma; the table was written in the C locale, and a conversion must not care.
class InACommaLocale {
public:
    InACommaLocale() : saved_(std::setlocale(LC_ALL, nullptr))
    {
        EXPECT_NE(std::setlocale(LC_ALL, "it_IT.UTF-8"), nullptr);
    }
    InACommaLocale(const InACommaLocale&) = delete;
    InACommaLocale& operator=(const InACommaLocale&) = delete;
    ~InACommaLocale() { std::setlocale(LC_ALL, saved_.c_str()); }

private:
    std::string saved_;
};

TEST_F(KnownAnswers, PairsOfOperands)
{
    for (const auto& row : Read("pairs.tsv", 7)) {
        const SoftExtendedReal a = ValueOf(row[0]);
        const SoftExtendedReal b = ValueOf(row[1]);
        const PairAnswers known{ParseEncoding(row[2]), ParseEncoding(row[3]), ParseEncoding(row[4]),
                                ParseEncoding(row[5]), row[6]};
        const std::string question = row[0] + " and " + row[1];
        software.Check(question, known, PairInSoftware(a, b));
#if QUANDREL_LONG_DOUBLE_IS_X87
        x87.Check(question, known, PairOnX87(a, b));
#endif
    }
}

TEST_F(KnownAnswers, Truncations)
{
    for (const auto& row : Read("truncations.tsv", 3)) {
        const SoftExtendedReal a = ValueOf(row[0]);
        const TruncationAnswers known{ParseEncoding(row[1]), row[2]};
        software.Check(row[0], known, TruncationInSoftware(a));
#if QUANDREL_LONG_DOUBLE_IS_X87
        x87.Check(row[0], known, TruncationOnX87(a));
#endif
    }
}

TEST_F(KnownAnswers, WholeNumbers)
{
    for (const auto& row : Read("wholes.tsv", 3)) {
        const X87Bits known = ParseEncoding(row[2]);
        if (row[0] == "u") {
            const std::uint64_t whole = std::stoull(row[1]);
            software.Check(row[1], known, BitsOf(SoftExtendedReal(whole)));
#if QUANDREL_LONG_DOUBLE_IS_X87
            x87.Check(row[1], known, WholeOnX87(whole));
#endif
        } else {
            const std::int64_t whole = std::stoll(row[1]);
            software.Check(row[1], known, BitsOf(SoftExtendedReal(whole)));
#if QUANDREL_LONG_DOUBLE_IS_X87
            x87.Check(row[1], known, WholeOnX87(whole));
#endif
        }
    }
}

TEST_F(KnownAnswers, Texts)
{
    const InACommaLocale locale;
    for (const auto& row : Read("texts.tsv", 3)) {
        // Appended piece by piece: g++ 12 at -O3 warns falsely of overlap in a chain of +.
        std::string question = "'";
        question.append(EscapeField(row[0])).append("' with '").append(row[1]).append("'");
        software.Check(question, row[2], ReadingInSoftware(row[0], row[1]));
#if QUANDREL_LONG_DOUBLE_IS_X87
        x87.Check(question, row[2], ReadingOnX87(row[0], row[1]));
#endif
    }
}

TEST_F(KnownAnswers, FactorTexts)
{
    const InACommaLocale locale;
    for (const auto& row : Read("factors.tsv", 2)) {
        const SoftExtendedReal value = ValueOf(row[0]);
        software.Check(row[0], row[1], FactorInSoftware(value));
#if QUANDREL_LONG_DOUBLE_IS_X87
        x87.Check(row[0], row[1], FactorOnX87(value));
#endif
    }
}

} // namespace
