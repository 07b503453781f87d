// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ClassifyNumber.h"

#include <QString>

namespace ResultTexts {

// Italian wording for the results: the three strings are prefixes that the caller completes with a
// time or a factor, and Verdict gives a whole phrase.
inline const QString StartStamp = QStringLiteral("Istante iniziale: ");
// Two spaces pad this to the length of StartStamp, so the colons fall at the same position.
inline const QString EndStamp = QStringLiteral("Istante finale  : ");
inline const QString FirstFactor = QStringLiteral("Primo Fattore: ");

inline QString Verdict(Primality outcome)
{
    switch (outcome) {
    case Primality::Prime:
        return QStringLiteral("è primo");
    case Primality::Composite:
        return QStringLiteral("è composto");
    case Primality::Neither:
        break;
    }
    return QStringLiteral("non è primo");
}

} // namespace ResultTexts
