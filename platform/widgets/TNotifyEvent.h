// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

class QObject;

// A control's event: called with the control that raised it.
using TNotifyEvent = std::function<void(QObject* Sender)>;

// Calls the handler, if any, so that a failure escaping it reaches the application's error
// box instead of travelling through Qt's event loop.
void FireEvent(const TNotifyEvent& handler, QObject* sender);
