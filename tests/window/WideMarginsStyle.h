// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QProxyStyle>
#include <QStyleFactory>

// Fusion with more room around a button's caption and a box's text than any desktop's style
// leaves (Breeze's is 6 pixels a side on a button, 3 in a box), so that fitting text into what a
// style leaves is tried where Breeze is not installed.
class WideMarginsStyle : public QProxyStyle {
public:
    WideMarginsStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override
    {
        const QRect rect = QProxyStyle::subElementRect(element, option, widget);
        switch (element) {
        case SE_PushButtonContents:
            return rect.adjusted(ButtonMargin, 2, -ButtonMargin, -2);
        case SE_LineEditContents:
            return rect.adjusted(BoxMargin, 0, -BoxMargin, 0);
        default:
            return rect;
        }
    }

private:
    static constexpr int ButtonMargin = 10;
    static constexpr int BoxMargin = 8;
};
