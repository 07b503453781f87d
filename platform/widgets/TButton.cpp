// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "TButton.h"

#include "ReadableText.h"
#include "TextFit.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

TButton::TButton(QWidget* owner) : KeepsItsLook(owner)
{
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { FireEvent(OnClick, this); });
}

void TButton::SetBounds(int left, int top, int width, int height)
{
    setGeometry(left, top, width, height);
}

void TButton::SetCaption(const QString& caption)
{
    QString escaped = caption;
    setText(escaped.replace('&', "&&"));
    RefitText();
}

QString TButton::Caption() const
{
    return text().replace("&&", "&");
}

void TButton::SetFont(const TFont& font)
{
    TakeDesignFont(ToQFont(font), font.Color);
}

QStyleOptionButton TButton::FaceOption(const QPalette& palette, QPalette::ColorGroup group) const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    DrawInColourGroup(option, palette, group);
    return option;
}

// The caption condensed, or made smaller, to the room the style leaves on the face.
void TButton::FitText()
{
    // The room the style leaves for the caption on the face, as QPushButton's paint code asks it.
    const QStyleOptionButton option = FaceOption(palette(), QPalette::Active);
    const QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    setFont(CaptionFittingIn(DesignFont(), UnfittedFont(), text().replace("&&", "&"), room));
}

// The font SetFont gave the button, or else its form's, as it was before any fitting.
QFont TButton::UnfittedFont() const
{
    const QFont inherited =
        parentWidget() != nullptr ? parentWidget()->font() : QApplication::font(this);
    return DesignFont().resolve(inherited);
}

// The face the style paints, shaded as it may be, at the button's size, where the caption goes.
std::vector<QColor> TButton::BehindText(const QPalette& palette, QPalette::ColorGroup group) const
{
    const QStyleOptionButton option = FaceOption(palette, group);
    const QRect text = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    return PaintedBehindText(size(), palette.color(group, QPalette::Window), text,
                             fontMetrics().height(), [&](QPainter& painter) {
                                 style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter,
                                                      this);
                             });
}
