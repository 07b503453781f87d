// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "TForm.h"

#include "DesignColors.h"

#include <QEvent>

TForm::TForm(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setAutoFillBackground(true);
    DesignColors::Keep(*this);
}

void TForm::SetCaption(const QString& caption)
{
    setWindowTitle(caption);
}

void TForm::SetBounds(int left, int top, int width, int height)
{
    outerSize_ = QSize(width, height);
    frameFitted_ = false;
    move(left, top);
    resize(outerSize_);
    FitFrameOnce();
}

void TForm::SetColor(const QColor& color)
{
    DesignColors::Set(*this, {QPalette::Window}, color);
}

void TForm::SetFont(const TFont& font)
{
    ApplyFont(*this, font, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText});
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
    frameFitted_ = true;
    resize(outerSize_ - decoration);
}
