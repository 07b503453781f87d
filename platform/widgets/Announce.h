// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class QObject;

// Asks assistive technologies to speak message, as coming from source. Qt before 6.8 has no
// such request, and there this does nothing.
void Announce(QObject* source, const QString& message);
