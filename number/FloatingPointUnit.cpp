// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "FloatingPointUnit.h"

#include <cfenv>

#if QUANDREL_PROCESSOR_IS_X86
#include <fpu_control.h>
#endif

void PrepareFloatingPointUnit()
{
#if QUANDREL_PROCESSOR_IS_X86
    // Exceptions stay masked: on Linux an unmasked one arrives as SIGFPE and ends the program
    // instead of reaching the error box. Values out of range are refused by the conversion.
    fpu_control_t control = 0;
    _FPU_GETCW(control);
    control = (control & ~(_FPU_EXTENDED | _FPU_RC_ZERO)) | _FPU_EXTENDED | _FPU_RC_NEAREST;
    _FPU_SETCW(control);
#endif
    // The search divides in doubles, which need round to nearest on every processor.
    std::fesetround(FE_TONEAREST);
}
