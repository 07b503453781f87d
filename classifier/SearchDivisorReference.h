// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ExtendedReal.h"

// The trial division done one candidate at a time in ExtendedReal: the yardstick that the
// fast search paths must match result for result, and the speed they are measured against.
// Same contract as SearchDivisor.
bool SearchDivisorReference(ExtendedReal x, ExtendedReal& FirstFactor);
