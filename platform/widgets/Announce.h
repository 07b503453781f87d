// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>

class QObject;

// Asks screen readers to speak phrases, one after another with a pause between, as coming from
// source. Qt before 6.8 has no such request, and there this does nothing: it passes a change of
// a control's accessible name or description to screen readers as a reference to the control,
// not as the new text, and Orca (43, on Debian 12) cannot speak that.
void Announce(QObject* source, const QStringList& phrases);

// The phrases as one text, each ended as a sentence so that a speech synthesizer pauses after it.
QString SpokenAsSentences(const QStringList& phrases);
