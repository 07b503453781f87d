// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "ErrorBox.h"

#include <QClipboard>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTextEdit>
#include <algorithm>
#include <cmath>

namespace {

// As wide as a message box grows before it wraps, where the screen allows.
constexpr int ScrollingWidth = 500;

} // namespace

ErrorBox::ErrorBox(const QString& title, const QString& message, QWidget* parent)
    : QMessageBox(QMessageBox::Critical, title, message, QMessageBox::Ok, parent)
{
    setTextFormat(Qt::PlainText);
}

bool ErrorBox::event(QEvent* event)
{
    // The message box sizes itself anew on every layout request.
    const bool handled = QMessageBox::event(event);
    if (event->type() == QEvent::LayoutRequest && isVisible()) {
        FitTheScreen();
    }
    return handled;
}

void ErrorBox::keyPressEvent(QKeyEvent* event)
{
    // Qt's message box copies its text only on Windows.
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(text());
        return;
    }
    QMessageBox::keyPressEvent(event);
}

void ErrorBox::showEvent(QShowEvent* event)
{
    QMessageBox::showEvent(event);
    FitTheScreen();
}

QSize ErrorBox::FrameExtent() const
{
    // Before the window manager has framed the box, the main window's frame stands in for it.
    const QWidget* framed = frameGeometry().size() != size() || parentWidget() == nullptr
                                ? static_cast<const QWidget*>(this)
                                : parentWidget()->window();
    return framed->frameGeometry().size() - framed->size();
}

void ErrorBox::FitTheScreen()
{
    const QRect available = screen()->availableGeometry();
    const QSize frame = FrameExtent();
    const QSize room = available.size() - frame;
    if (scrollingMessage_ == nullptr &&
        (width() > room.width() || height() > room.height() || LabelCutsTheMessage())) {
        ScrollTheMessage();
    }
    if (scrollingMessage_ != nullptr) {
        const int width = std::min(room.width(), std::max(ScrollingWidth, available.width() / 2));
        setFixedSize(width, room.height());
        layout()->activate();
        QTextDocument* document = scrollingMessage_->document();
        document->setTextWidth(scrollingMessage_->viewport()->width());
        const int wanted = height() - scrollingMessage_->height() +
                           static_cast<int>(std::ceil(document->size().height())) +
                           2 * scrollingMessage_->frameWidth();
        setFixedSize(width, std::min(room.height(), wanted));
    }
    // Pulled back inside the screen; where it could not fit, its top left corner stays visible.
    const QPoint topLeft = frameGeometry().topLeft();
    const QSize outer = size() + frame;
    move(std::max(available.left(), std::min(topLeft.x(), available.right() + 1 - outer.width())),
         std::max(available.top(), std::min(topLeft.y(), available.bottom() + 1 - outer.height())));
}

// A long run of digits has no place to wrap, and the message box's label cuts it at the box's
// edge.
bool ErrorBox::LabelCutsTheMessage() const
{
    const auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr) {
        return false;
    }
    layout()->activate();
    const QRect room = label->contentsRect();
    const QRect needed = label->fontMetrics().boundingRect(
        QRect(room.topLeft(), QSize(room.width(), QWIDGETSIZE_MAX)),
        static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0),
        label->text());
    return needed.width() > room.width() || needed.height() > room.height();
}

// The message box's own label only grows; in its place goes a read-only text view that wraps
// anywhere, even inside a long run of digits, and scrolls. The box's text stays the message, for
// Ctrl+C and for screen readers.
void ErrorBox::ScrollTheMessage()
{
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (label == nullptr || grid == nullptr) {
        return;
    }
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rowSpan, &columnSpan);

    scrollingMessage_ = new QTextEdit(this);
    scrollingMessage_->setReadOnly(true);
    scrollingMessage_->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                               Qt::TextSelectableByKeyboard);
    scrollingMessage_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    scrollingMessage_->setFrameShape(QFrame::NoFrame);
    scrollingMessage_->viewport()->setAutoFillBackground(false);
    scrollingMessage_->setFont(label->font());
    scrollingMessage_->setPlainText(text());
    // A click selects within the message; the keyboard stays with the OK button, where Return,
    // Escape and Ctrl+C work on the whole box.
    scrollingMessage_->setFocusPolicy(Qt::ClickFocus);

    label->hide();
    grid->addWidget(scrollingMessage_, row, column, rowSpan, columnSpan);
}
