// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "ReadableText.h"

#include "Contrast.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>

namespace {

// WCAG's minimum for text of ordinary size.
constexpr double ReadableContrast = 4.5;

double LeastContrast(const QColor& text, const std::vector<QColor>& backgrounds)
{
    double least = 21;
    for (const QColor& background : backgrounds) {
        least = std::min(least, ContrastRatio(text, background));
    }
    return least;
}

bool AllLighterThan(const std::vector<QColor>& backgrounds, const QColor& text)
{
    return std::all_of(backgrounds.begin(), backgrounds.end(), [&](const QColor& background) {
        return RelativeLuminance(background) > RelativeLuminance(text);
    });
}

} // namespace

QPalette QtLightPalette()
{
    return QPalette(QColor(0xef, 0xef, 0xef));
}

void SetReadableText(QPalette& own, QPalette::ColorRole role, const QPalette& design,
                     const QPalette& palette, const QPalette& designLight, const Backdrop& backdrop)
{
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor designed = design.color(group, role);
        const std::vector<QColor> behind = backdrop(palette, group);
        double goal = ReadableContrast;
        // Only where the design's own light look lives: on a dark backdrop nothing of it is left.
        if (AllLighterThan(behind, designed)) {
            goal = std::min(goal, LeastContrast(designed, backdrop(designLight, group)));
        }
        own.setColor(group, role, ReadableOn(designed, behind, goal));
    }
}

void DrawInColourGroup(QStyleOption& option, const QPalette& palette, QPalette::ColorGroup group)
{
    option.palette = palette;
    option.palette.setCurrentColorGroup(group);
    option.state.setFlag(QStyle::State_Enabled, group != QPalette::Disabled);
    option.state.setFlag(QStyle::State_Active, group == QPalette::Active);
}

QPalette InheritedPalette(const QWidget& control)
{
    // As QWidget works out a child's palette: from the palette for the control's class, which a
    // platform theme may fill, with the roles set explicitly on its ancestors up to its window
    // put on top. Where the class has no palette of its own, that is the parent's whole palette.
    QPalette inherited = QApplication::palette(&control);
    const QWidget* parent = control.parentWidget();
    if (parent != nullptr && !control.isWindow()) {
        if (inherited.isCopyOf(QGuiApplication::palette())) {
            inherited = parent->palette();
        } else {
            QPalette::ResolveMask setAbove = 0;
            for (const QWidget* ancestor = parent; ancestor != nullptr;
                 ancestor = ancestor->isWindow() ? nullptr : ancestor->parentWidget()) {
                setAbove |= ancestor->palette().resolveMask();
            }
            QPalette fromAbove = parent->palette();
            fromAbove.setResolveMask(setAbove);
            inherited = fromAbove.resolve(inherited);
        }
    }
    inherited.setResolveMask(0);
    return inherited;
}

std::vector<QColor> PaintedBehindText(const QSize& size, const QColor& underneath,
                                      const QRect& textArea, int lineHeight,
                                      const std::function<void(QPainter&)>& paint)
{
    const QRect line(textArea.left(), textArea.center().y() - lineHeight / 2, textArea.width(),
                     lineHeight);
    const QRect column = line & textArea & QRect(QPoint(0, 0), size);
    if (column.isEmpty()) {
        return {underneath};
    }
    // Only the one column of pixels is read, so only it is painted: the painter clips all else.
    QImage image(1, size.height(), QImage::Format_RGB32);
    image.fill(underneath);
    {
        QPainter painter(&image);
        painter.translate(-column.center().x(), 0);
        paint(painter);
    }
    std::vector<QColor> colors;
    for (int y = column.top(); y <= column.bottom(); ++y) {
        const QColor color = image.pixelColor(0, y);
        if (std::find(colors.begin(), colors.end(), color) == colors.end()) {
            colors.push_back(color);
        }
    }
    return colors;
}
