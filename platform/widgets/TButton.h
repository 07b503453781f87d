// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "TFont.h"
#include "TNotifyEvent.h"

#include <QPushButton>
#include <optional>
#include <vector>

class QStyleOptionButton;

// A push button that is neither the default nor the cancel button and has no keyboard
// accelerator. Its caption is drawn condensed where the room the style leaves on the face is too
// narrow for it, and in the design's colour where that reads on the face the style paints.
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

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void WorkOutLookIfShown();
    void WorkOutLook();
    QStyleOptionButton FaceOption(const QPalette& palette, QPalette::ColorGroup group) const;
    void FitCaption();
    QFont UnfittedFont() const;
    std::vector<QColor> BehindText(const QPalette& palette, QPalette::ColorGroup group) const;
    QPalette DesignPalette() const;
    void KeepReadable();

    // With no font of its own, the button follows its form's font and text colour.
    QFont designFont_;
    std::optional<QColor> designText_;
    // The caption's font and colour, worked out for the face the style paints, wait for the
    // button to be shown, and follow each change from then on.
    bool fitStale_ = true;
    bool colourStale_ = true;
    // Set while the button changes its own font and palette, changes it has no need to answer.
    bool workingOutLook_ = false;
};
