// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "TButton.h"

#include "ReadableText.h"
#include "TextFit.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionButton>

TButton::TButton(QWidget* owner) : QPushButton(owner)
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
    fitStale_ = true;
    WorkOutLookIfShown();
}

QString TButton::Caption() const
{
    return text().replace("&&", "&");
}

void TButton::SetFont(const TFont& font)
{
    designFont_ = ToQFont(font);
    designText_ = font.Color;
    {
        // One change of look, worked out once below.
        const QScopedValueRollback changing(workingOutLook_, true);
        setFont(designFont_);
        // Until the button works out its look, its palette holds the design's colour as it is.
        setPalette(DesignPalette());
    }
    fitStale_ = true;
    colourStale_ = true;
    WorkOutLookIfShown();
}

void TButton::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    if (workingOutLook_) {
        return;
    }
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
        fitStale_ = true;
        colourStale_ = true;
        break;
    case QEvent::PaletteChange:
        colourStale_ = true;
        break;
    default:
        return;
    }
    WorkOutLookIfShown();
}

void TButton::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    fitStale_ = true;
    // A style may shade a face of another size otherwise.
    colourStale_ = true;
    WorkOutLookIfShown();
}

void TButton::showEvent(QShowEvent* event)
{
    // Qt sends a show event before it draws a button that was hidden.
    WorkOutLook();
    QPushButton::showEvent(event);
}

void TButton::paintEvent(QPaintEvent* event)
{
    // A hidden button is drawn only when asked to be, by QWidget::render or grab: its look is
    // needed now.
    WorkOutLook();
    QPushButton::paintEvent(event);
}

void TButton::WorkOutLookIfShown()
{
    // Qt draws no hidden widget: until the button is shown its look can wait, however many
    // changes come first.
    if (isVisible()) {
        WorkOutLook();
    }
}

void TButton::WorkOutLook()
{
    const QScopedValueRollback working(workingOutLook_, true);
    if (fitStale_) {
        FitCaption();
    }
    if (colourStale_) {
        KeepReadable();
    }
    fitStale_ = false;
    colourStale_ = false;
}

QStyleOptionButton TButton::FaceOption(const QPalette& palette, QPalette::ColorGroup group) const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    option.palette = palette;
    option.palette.setCurrentColorGroup(group);
    return option;
}

void TButton::FitCaption()
{
    // The room the style leaves for the caption on the face, as QPushButton's paint code asks it.
    const QStyleOptionButton option = FaceOption(palette(), QPalette::Active);
    const QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const QFont before = font();
    setFont(CaptionFittingIn(designFont_, UnfittedFont(), text().replace("&&", "&"), room));
    // The colour is read over the rows the caption's line covers, which follow the font.
    if (font() != before) {
        colourStale_ = true;
    }
}

// The font SetFont gave the button, or else its form's, as it was before any fitting.
QFont TButton::UnfittedFont() const
{
    const QFont inherited =
        parentWidget() != nullptr ? parentWidget()->font() : QApplication::font(this);
    return designFont_.resolve(inherited);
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

// Only the role the design fixes is the button's own, so that the rest follows the scheme.
QPalette TButton::DesignPalette() const
{
    QPalette own;
    own.setResolveMask(0);
    if (designText_) {
        own.setColor(QPalette::ButtonText, *designText_);
    }
    return own;
}

void TButton::KeepReadable()
{
    QPalette own;
    own.setResolveMask(0);
    SetReadableText(own, QPalette::ButtonText, DesignPalette().resolve(InheritedPalette(*this)),
                    palette(), QtLightPalette(),
                    [this](const QPalette& palette, QPalette::ColorGroup group) {
                        return BehindText(palette, group);
                    });
    setPalette(own);
}
