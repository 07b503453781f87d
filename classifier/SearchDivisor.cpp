// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "SearchDivisor.h"

#include "SearchPath.h"

bool SearchDivisor(ExtendedReal x, ExtendedReal& FirstFactor)
{
    static const SearchPath path = FastestSupportedSearchPath();
    return SearchDivisorOnPath(path, x, FirstFactor);
}
