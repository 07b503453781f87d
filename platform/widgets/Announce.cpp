// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "Announce.h"

#include <QAccessible>
#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

void Announce(QObject* source, const QString& message)
{
    QAccessibleAnnouncementEvent event(source, message);
    QAccessible::updateAccessibility(&event);
}

#else

void Announce(QObject*, const QString&) {}

#endif
