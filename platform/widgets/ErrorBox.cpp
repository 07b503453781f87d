// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "ErrorBox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextEdit>
#include <algorithm>
#include <cmath>

namespace {

// Qt's message box sizes and lays itself out by these numbers (QMessageBoxPrivate's updateSize
// and setupLayout), and the box keeps them so that a short message looks as a message box's does.
// A message stays on one line until the box is half the screen's width or this wide, whichever
// is less, and wraps after that.
constexpr int WrappingWidth = 500;
// The box is never wider than WidestBox, nor than the screen less ScreenWidthLeftFree; on a
// screen no wider than SmallScreenWidth it may take the screen's whole width instead.
constexpr int ScreenWidthLeftFree = 480;
constexpr int WidestBox = 1000;
constexpr int SmallScreenWidth = 1024;
// It is at least as wide as its title in the title bar's font and this much more.
constexpr int RoomBesideTitle = 50;
// The gap between the icon and the message.
constexpr int IconGap = 7;

// Screen readers speak an alert as it appears; a plain dialog they leave to be explored.
QAccessibleInterface* AccessibleAlert(const QString& className, QObject* object)
{
    if (className == QLatin1String(ErrorBox::staticMetaObject.className()) &&
        object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
    }
    return nullptr;
}

} // namespace

ErrorBox::ErrorBox(const QString& title, const QString& message, QWidget* parent)
    : QDialog(parent, Qt::Dialog), message_(message)
{
    [[maybe_unused]] static const bool alertInstalled = [] {
        QAccessible::installFactory(AccessibleAlert);
        return true;
    }();
    setWindowTitle(title);
    setModal(true);

    // The parts and their places are those of Qt's message box.
    const QScreen& target = *screen();
    auto* icon = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()
                        ->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this)
                        .pixmap(QSize(iconSize, iconSize), target.devicePixelRatio()));
    icon->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    label_ = new QLabel(message, this);
    label_->setTextFormat(Qt::PlainText);
    label_->setTextInteractionFlags(Qt::TextInteractionFlags(
        style()->styleHint(QStyle::SH_MessageBox_TextInteractionFlags, nullptr, this)));
    label_->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setCenterButtons(
        style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, this) != 0);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    grid_ = new QGridLayout(this);
    grid_->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    grid_->addItem(new QSpacerItem(IconGap, 1, QSizePolicy::Fixed, QSizePolicy::Fixed), 0, 1, 2, 1);
    grid_->addWidget(label_, 0, 2, 1, 1);
    grid_->addWidget(buttons, grid_->rowCount(), 0, 1, grid_->columnCount());
    // The size set below is the box's for good: no layout request changes it.
    grid_->setSizeConstraint(QLayout::SetNoConstraint);

    ensurePolished();
    Fit(target);
}

void ErrorBox::keyPressEvent(QKeyEvent* event)
{
    // Qt's message box copies its text with Ctrl+C only on Windows.
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(message_);
        return;
    }
    QDialog::keyPressEvent(event);
}

void ErrorBox::showEvent(QShowEvent* event)
{
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    QDialog::showEvent(event);
}

// The frame the window manager will add; until the box has one, its owner's stands in for it.
QSize ErrorBox::FrameExtent() const
{
    if (parentWidget() == nullptr) {
        return {};
    }
    const QWidget* owner = parentWidget()->window();
    return owner->frameGeometry().size() - owner->size();
}

int ErrorBox::LayoutMinimumWidth()
{
    grid_->activate();
    return grid_->totalMinimumSize().width();
}

void ErrorBox::Fit(const QScreen& screen)
{
    const QRect available = screen.availableGeometry();
    const QSize room = available.size() - FrameExtent();
    if (!FitsAsLabel(available.width(), room)) {
        ScrollTheMessage(room,
                         std::min(room.width(), std::max(WrappingWidth, available.width() / 2)));
    }
}

// Sized as Qt's message box sizes itself: one line up to half the screen or WrappingWidth, then
// wrapped between words. It fits unless a word is wider than the message box would let it grow,
// or the wrapped message is taller than the room.
bool ErrorBox::FitsAsLabel(int screenWidth, const QSize& room)
{
    const int hardLimit = screenWidth <= SmallScreenWidth
                              ? screenWidth
                              : std::min(screenWidth - ScreenWidthLeftFree, WidestBox);
    const int softLimit = std::min(screenWidth / 2, WrappingWidth);

    label_->setWordWrap(false);
    int width = LayoutMinimumWidth();
    if (width > softLimit) {
        label_->setWordWrap(true);
        width = std::max(softLimit, LayoutMinimumWidth());
    }
    const QFontMetrics titleMetrics(QApplication::font("QMdiSubWindowTitleBar"));
    width =
        std::max(width, std::min(titleMetrics.horizontalAdvance(windowTitle()) + RoomBesideTitle,
                                 hardLimit));
    if (width > std::min(hardLimit, room.width())) {
        return false;
    }
    grid_->activate();
    const int height = grid_->hasHeightForWidth() ? grid_->totalHeightForWidth(width)
                                                  : grid_->totalMinimumSize().height();
    if (height > room.height()) {
        return false;
    }
    setFixedSize(width, height);
    return true;
}

// In the label's place goes a read-only text view that wraps anywhere, even inside a long run of
// digits, and scrolls. The box is as tall as the wrapped message, up to the screen's height.
void ErrorBox::ScrollTheMessage(const QSize& room, int width)
{
    auto* view = new QTextEdit(this);
    view->setReadOnly(true);
    view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    view->setFrameShape(QFrame::NoFrame);
    view->viewport()->setAutoFillBackground(false);
    view->setFont(label_->font());
    view->setPlainText(message_);
    // A click selects within the message; the keyboard stays with the OK button, where Return,
    // Escape and Ctrl+C work on the whole box.
    view->setFocusPolicy(Qt::ClickFocus);
    // Screen readers speak an alert's labels and its description, never a text view inside it;
    // a message in a label has no description, so that it is spoken once.
    setAccessibleDescription(message_);
    delete grid_->replaceWidget(label_, view);
    delete label_;
    label_ = nullptr;

    // Laid out at the screen's full height, the view's share of it is what the message may take.
    setFixedSize(width, room.height());
    grid_->setGeometry(contentsRect());
    const int frame = 2 * view->frameWidth();
    QTextDocument* document = view->document();
    document->setTextWidth(view->width() - frame);
    const int wanted = static_cast<int>(std::ceil(document->size().height())) + frame;
    setFixedSize(width, room.height() - view->height() + std::min(wanted, view->height()));
}
