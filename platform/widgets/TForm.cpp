// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "TForm.h"

#include "WholeOnScreen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

TForm::TForm(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setAutoFillBackground(true);
}

void TForm::SetCaption(const QString& caption)
{
    setWindowTitle(caption);
}

void TForm::SetBounds(int left, int top, int width, int height)
{
    outerSize_ = QSize(width, height);
    // The new outer size has not been fitted to the frame yet, even if an earlier one was.
    frameFitted_ = false;
    QRect frame(left, top, width, height);
    const QScreen* screen = QGuiApplication::screenAt(frame.topLeft());
    // screenAt gives null for a corner that lies on no screen; the primary screen then sets the
    // limits.
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen != nullptr) {
        frame = WholeOnScreen(frame, screen->availableGeometry());
    }
    move(frame.topLeft());
    // Stands as the client size until the decoration is known; FitFrameOnce then takes it off. An
    // outer 400 by 300 with a decoration of 10 by 30 leaves 390 by 270.
    resize(outerSize_);
    FitFrameOnce();
}

void TForm::SetColor(const QColor& color)
{
    designBackground_ = color;
    SetOwnPalette();
}

void TForm::SetFont(const TFont& font)
{
    designText_ = font.Color;
    setFont(ToQFont(font));
    SetOwnPalette();
}

void TForm::SetOwnPalette()
{
    // Only the roles the design fixes are the form's own, so that the rest follows the scheme.
    QPalette own;
    own.setResolveMask(0);
    if (designBackground_.isValid()) {
        own.setColor(QPalette::Window, designBackground_);
    }
    if (designText_.isValid()) {
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            own.setColor(role, designText_);
        }
    }
    // Replaces the form's previous palette whole, which is why both colours are put in again
    // whichever setter was called.
    setPalette(own);
}

bool TForm::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Show || event->type() == QEvent::Move ||
        event->type() == QEvent::Resize) {
        FitFrameOnce();
    }
    return handled;
}

void TForm::FitFrameOnce()
{
    const QSize decoration = frameGeometry().size() - geometry().size();
    if (frameFitted_ || decoration.isEmpty() || !outerSize_.isValid()) {
        return;
    }
    // Set before resizing, since resize can send a Resize event that comes back here through
    // event().
    frameFitted_ = true;
    resize(outerSize_ - decoration);
}
