// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "TLabel.h"

#include "ReadableText.h"

TLabel::TLabel(QWidget* owner) : KeepsItsLook(owner)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setAutoFillBackground(true);
}

void TLabel::SetBounds(int left, int top, int width, int height)
{
    setGeometry(left, top, width, height);
    MarkFitStale();
    WorkOutLookIfShown();
}

void TLabel::SetCaption(const QString& caption)
{
    setText(caption);
    MarkFitStale();
    WorkOutLookIfShown();
}

void TLabel::SetFont(const TFont& font)
{
    designText_ = font.Color;
    TakeDesignFont(ToQFont(font), DesignPalette());
}

void TLabel::SetColor(const QColor& color)
{
    designBackground_ = color;
    TakeDesignColours(DesignPalette());
}

// The label takes the size its caption needs.
void TLabel::FitText()
{
    resize(sizeHint());
}

// Only the roles the design fixes are the label's own, so that the rest follows the scheme.
QPalette TLabel::DesignPalette() const
{
    QPalette own;
    own.setResolveMask(0);
    if (designBackground_) {
        own.setColor(QPalette::Window, *designBackground_);
    }
    if (designText_) {
        own.setColor(QPalette::WindowText, *designText_);
    }
    return own;
}

void TLabel::KeepReadable()
{
    QPalette own;
    own.setResolveMask(0);
    QPalette light = QtLightPalette();
    if (designBackground_) {
        own.setColor(QPalette::Window, *designBackground_);
        light.setColor(QPalette::Window, *designBackground_);
    }
    // An opaque label is its background colour all over.
    const Backdrop background = [](const QPalette& palette, QPalette::ColorGroup group) {
        return std::vector<QColor>{palette.color(group, QPalette::Window)};
    };
    SetReadableText(own, QPalette::WindowText, DesignPalette().resolve(InheritedPalette(*this)),
                    own.resolve(palette()), light, background);
    setPalette(own);
}
