// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "Announce.h"

#include <QAccessible>
#include <QtGlobal>

QString SpokenAsSentences(const QStringList& phrases)
{
    // A line break alone is a space to a synthesizer: the phrases would run into one sentence.
    return phrases.join(QStringLiteral(". "));
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

void Announce(QObject* source, const QStringList& phrases)
{
    QAccessibleAnnouncementEvent event(source, SpokenAsSentences(phrases));
    QAccessible::updateAccessibility(&event);
}

#else

void Announce(QObject*, const QStringList&) {}

#endif
