// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "TFont.h"
#include "TNotifyEvent.h"

#include <QPushButton>

// A push button that is neither the default nor the cancel button and has no keyboard
// accelerator.
class TButton : public QPushButton {
    Q_OBJECT
public:
    explicit TButton(QWidget* owner);

    void SetBounds(int left, int top, int width, int height);
    // The caption is shown as written: an "&" stays a plain character.
    void SetCaption(const QString& caption);
    QString Caption() const;
    void SetFont(const TFont& font);

    TNotifyEvent OnClick;
};
