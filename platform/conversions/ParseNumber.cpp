// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "ParseNumber.h"

#if QUANDREL_SOFTWARE_EXTENDED_REAL
#include "SoftwareConversions.h"
#else
#include "X87Conversions.h"
#endif

// Passes the text to the software or the x87 parser, whichever QUANDREL_SOFTWARE_EXTENDED_REAL
// selects when compiling; both take the same arguments.
ExtendedReal ParseNumber(std::string_view text, std::string_view decimalSeparator)
{
#if QUANDREL_SOFTWARE_EXTENDED_REAL
    return ParseNumberInSoftware(text, decimalSeparator);
#else
    return ParseNumberOnX87(text, decimalSeparator);
#endif
}
