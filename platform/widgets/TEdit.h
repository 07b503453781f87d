// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "TFont.h"
#include "TNotifyEvent.h"

#include <QLineEdit>
#include <optional>
#include <vector>

// A single-line, bordered text box of unlimited length that selects its whole text when it
// receives the focus other than by a mouse click. Its text keeps the design's colour where it
// reads on the box the style draws, and moves just enough to read where it does not.
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(QWidget* owner);

    void SetBounds(int left, int top, int width, int height);
    void SetFont(const TFont& font);
    // Shows the text from its start. A text wider than the box is drawn condensed, as far as it
    // stays legible, rather than cut at the box's edge, whatever font or size the box has later.
    void SetText(const QString& text);

    // Raised on every change of the text: typing, deleting, cutting, pasting or setText.
    TNotifyEvent OnChange;

protected:
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void WorkOutLookIfShown();
    void WorkOutLook();
    void CondenseToFit();
    double TextRoom() const;
    std::vector<QColor> BehindText(const QPalette& palette, QPalette::ColorGroup group) const;
    QPalette DesignPalette() const;
    void KeepReadable();

    // The font SetFont gave the box; with none, it sets no attribute, and the box follows its
    // form's font and text colour.
    QFont designFont_;
    std::optional<QColor> designText_;
    // The text's font and colour, worked out for the panel the style paints, wait for the box to
    // be shown, and follow each change from then on.
    bool fitStale_ = true;
    bool colourStale_ = true;
    // Set while the box changes its own font and palette, changes it has no need to answer.
    bool workingOutLook_ = false;
};
