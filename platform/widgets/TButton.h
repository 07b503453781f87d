// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "KeepsItsLook.h"
#include "TFont.h"
#include "TNotifyEvent.h"

#include <QPushButton>
#include <vector>

class QStyleOptionButton;

// A push button that is neither the default nor the cancel button and has no keyboard
// accelerator. Its caption is drawn condensed where the room the style leaves on the face is too
// narrow for it, and in the design's colour where that reads on the face the style paints.
class TButton : public KeepsItsLook<QPushButton, QPalette::ButtonText, ControlSize::GivenByOwner,
                                    TextBackdrop::StyledFace> {
    Q_OBJECT
public:
    explicit TButton(QWidget* owner);

    void SetBounds(int left, int top, int width, int height);
    // The caption is shown as written: an "&" stays a plain character.
    void SetCaption(const QString& caption);
    QString Caption() const;
    // With no font of its own, the button follows its form's font and text colour.
    void SetFont(const TFont& font);

    TNotifyEvent OnClick;

private:
    QStyleOptionButton FaceOption(const QPalette& palette, QPalette::ColorGroup group) const;
    void FitText() override;
    QFont UnfittedFont() const;
    std::vector<QColor> BehindText(const QPalette& palette,
                                   QPalette::ColorGroup group) const override;
};
