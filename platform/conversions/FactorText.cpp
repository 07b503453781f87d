// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "FactorText.h"

#if QUANDREL_SOFTWARE_EXTENDED_REAL
#include "SoftwareConversions.h"
#else
#include "X87Conversions.h"
#endif

// Passes the value to the software or the x87 conversion, whichever
// QUANDREL_SOFTWARE_EXTENDED_REAL selects when the program is compiled.
std::string FactorText(ExtendedReal value)
{
#if QUANDREL_SOFTWARE_EXTENDED_REAL
    return FactorTextInSoftware(value);
#else
    return FactorTextOnX87(value);
#endif
}
