// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "KeepsItsLook.h"
#include "TFont.h"
#include "TNotifyEvent.h"

#include <QLineEdit>
#include <vector>

// A single-line, bordered text box of unlimited length that selects its whole text when it
// receives the focus other than by a mouse click. Its text keeps the design's colour where it
// reads on the box the style draws, and moves just enough to read where it does not.
class TEdit : public KeepsItsLook<QLineEdit, QPalette::Text, ControlSize::GivenByOwner,
                                  TextBackdrop::StyledFace> {
    Q_OBJECT
public:
    explicit TEdit(QWidget* owner);

    void SetBounds(int left, int top, int width, int height);
    // With no font of its own, the box follows its form's font and text colour.
    void SetFont(const TFont& font);
    // Shows the text from its start. A text wider than the box is drawn condensed, as far as it
    // stays legible, rather than cut at the box's edge, whatever font or size the box has later.
    void SetText(const QString& text);

    // Raised on every change of the text: typing, deleting, cutting, pasting or setText.
    TNotifyEvent OnChange;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void FitText() override;
    double TextRoom() const;
    std::vector<QColor> BehindText(const QPalette& palette,
                                   QPalette::ColorGroup group) const override;
};
