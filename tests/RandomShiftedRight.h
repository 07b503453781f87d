// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <random>

// random() >> (random() % shifts), drawn in this order on every processor: where there is no x87,
// the differential tests replay an x86-64 run's answers, so both must draw the same inputs. (The
// order in which a call's arguments or an operator's operands are evaluated is up to the compiler.)
inline std::uint64_t RandomShiftedRight(std::mt19937_64& random, std::uint64_t shifts)
{
    const std::uint64_t bits = random();
    return bits >> (random() % shifts);
}
