// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "TFont.h"

#include <QLabel>
#include <optional>

// An opaque, single-line, left-aligned caption whose size follows its text, in the design's
// colours, its text kept readable on whatever background the desktop's scheme gives it.
class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget* owner);

    void SetBounds(int left, int top, int width, int height);
    void SetCaption(const QString& caption);
    void SetFont(const TFont& font);
    void SetColor(const QColor& color);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void WorkOutLookIfShown();
    void WorkOutLook();
    QPalette DesignPalette() const;
    void KeepReadable();

    // With no font of its own, the label follows its form's font and text colour.
    std::optional<QColor> designText_;
    std::optional<QColor> designBackground_;
    // The label's size and text colour wait for it to be shown, and follow each change from then
    // on.
    bool sizeStale_ = true;
    bool colourStale_ = true;
    // Set while the label changes its own palette, a change it has no need to answer.
    bool workingOutLook_ = false;
};
