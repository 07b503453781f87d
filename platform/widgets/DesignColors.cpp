// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "DesignColors.h"

#include "Contrast.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace {

// WCAG's minimum for text of ordinary size.
constexpr double ReadableContrast = 4.5;

// Qt's own light palette, built from its window grey, on which the design's colours were chosen.
QPalette LightPalette()
{
    return QPalette(QColor(0xef, 0xef, 0xef));
}

// What the control's style paints behind its text in one colour group of palette: a push
// button's face, which a style may shade, seen down the middle of where its text goes; else
// the control's background colour.
std::vector<QColor> BehindText(const QWidget& control, const QPalette& palette,
                               QPalette::ColorGroup group)
{
    const auto* button = qobject_cast<const QPushButton*>(&control);
    if (button == nullptr || button->size().isEmpty()) {
        return {palette.color(group, control.backgroundRole())};
    }
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = button->rect();
    option.palette = palette;
    option.palette.setCurrentColorGroup(group);
    QImage face(option.rect.size(), QImage::Format_RGB32);
    face.fill(palette.color(group, QPalette::Window));
    {
        QPainter painter(&face);
        button->style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, button);
    }
    const QRect text =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button) &
        face.rect();
    std::vector<QColor> colors;
    for (int y = text.top(); y <= text.bottom(); ++y) {
        const QColor color = face.pixelColor(text.center().x(), y);
        if (std::find(colors.begin(), colors.end(), color) == colors.end()) {
            colors.push_back(color);
        }
    }
    if (colors.empty()) {
        colors.push_back(palette.color(group, control.backgroundRole()));
    }
    return colors;
}

// Lives as a child of its control, and dies with it.
class Keeper : public QObject {
public:
    explicit Keeper(QWidget& control) : QObject(&control), control_(control)
    {
        control.installEventFilter(this);
    }

    std::optional<QColor> Own(QPalette::ColorRole role) const
    {
        const auto found = design_.find(role);
        return found == design_.end() ? std::nullopt : std::optional(found->second);
    }
    void SetOwn(QPalette::ColorRole role, const QColor& color) { design_[role] = color; }
    void Mend();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A new style may shade a button's face otherwise.
        if (watched == &control_ && !mending_ &&
            (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)) {
            Mend();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& control_;
    std::map<QPalette::ColorRole, QColor> design_;
    bool mending_ = false;
};

Keeper* KeeperOf(const QWidget& control)
{
    for (QObject* child : control.children()) {
        if (auto* keeper = dynamic_cast<Keeper*>(child)) {
            return keeper;
        }
    }
    return nullptr;
}

Keeper& EnsureKeeper(QWidget& control)
{
    if (Keeper* keeper = KeeperOf(control)) {
        return *keeper;
    }
    return *new Keeper(control);
}

// The control's own colour for role, or else the nearest parent's, up to its window, as a palette
// is inherited.
std::optional<QColor> DesignColor(const QWidget& control, QPalette::ColorRole role)
{
    for (const QWidget* widget = &control; widget != nullptr;
         widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        if (const Keeper* keeper = KeeperOf(*widget)) {
            if (const std::optional<QColor> color = keeper->Own(role)) {
                return color;
            }
        }
    }
    return std::nullopt;
}

void Keeper::Mend()
{
    // Only the roles the design fixes are set on the control, so that every other colour, the
    // backgrounds above all, still follows the desktop's palette when it changes.
    QPalette fixed;
    fixed.setResolveMask(0);
    for (const auto& [role, color] : design_) {
        fixed.setColor(role, color);
    }
    const QPalette::ColorRole text = control_.foregroundRole();
    const QPalette::ColorRole background = control_.backgroundRole();
    if (const std::optional<QColor> design = DesignColor(control_, text)) {
        QPalette light = LightPalette();
        if (const std::optional<QColor> ownBackground = DesignColor(control_, background)) {
            light.setColor(background, *ownBackground);
        }
        const QPalette drawn = fixed.resolve(control_.palette());
        for (const QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            double goal = ReadableContrast;
            for (const QColor& designBackground : BehindText(control_, light, group)) {
                goal = std::min(goal, ContrastRatio(*design, designBackground));
            }
            fixed.setColor(group, text,
                           ReadableOn(*design, BehindText(control_, drawn, group), goal));
        }
    }
    if (fixed.resolve(control_.palette()) == control_.palette()) {
        return;
    }
    // The palette change this sends comes back here, with nothing left to mend.
    mending_ = true;
    control_.setPalette(fixed);
    mending_ = false;
}

void MendWithDescendants(QWidget& control)
{
    if (Keeper* keeper = KeeperOf(control)) {
        keeper->Mend();
    }
    // Parents come before their children.
    for (QWidget* descendant : control.findChildren<QWidget*>()) {
        if (Keeper* keeper = KeeperOf(*descendant)) {
            keeper->Mend();
        }
    }
}

} // namespace

namespace DesignColors {

void Set(QWidget& control, std::initializer_list<QPalette::ColorRole> roles, const QColor& color)
{
    Keeper& keeper = EnsureKeeper(control);
    for (const QPalette::ColorRole role : roles) {
        keeper.SetOwn(role, color);
    }
    MendWithDescendants(control);
}

void Keep(QWidget& control)
{
    EnsureKeeper(control).Mend();
}

} // namespace DesignColors
