// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "TNotifyEvent.h"

#include "TApplication.h"

void FireEvent(const TNotifyEvent& handler, QObject* sender)
{
    if (!handler) {
        return;
    }
    try {
        handler(sender);
    } catch (const std::exception& failure) {
        // The box is modal, so FireEvent returns to the control only after the user has closed it.
        Application->ShowErrorBox(failure);
    }
}
