// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "Contrast.h"

#include <algorithm>
#include <cmath>

namespace {

// Undoes the sRGB curve for a channel from 0 to 1, since luminance is a weighted sum of linear
// light.
double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double RelativeLuminance(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) +
           0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor& first, const QColor& second)
{
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    // The lighter colour goes on top, so argument order does not matter; black on white gives 1.05
    // / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableOn(const QColor& text, std::span<const QColor> backgrounds, double goal)
{
    const auto least = [&](const QColor& color) {
        // Starts at the highest possible ratio, so that the worst background sets the result.
        double ratio = 21;
        for (const QColor& background : backgrounds) {
            ratio = std::min(ratio, ContrastRatio(color, background));
        }
        return ratio;
    };
    if (backgrounds.empty() || least(text) >= goal) {
        return text;
    }
    const QColor hsl = text.toHsl();
    const int lightness = hsl.lightness();
    // At equal distance, the side away from the backgrounds.
    double backgroundLuminance = 0;
    for (const QColor& background : backgrounds) {
        backgroundLuminance += RelativeLuminance(background) / backgrounds.size();
    }
    // Text darker than the backgrounds' mean luminance gets -1: from lightness 100 the loop tries
    // 99, 101, 98, 102.
    const int away = RelativeLuminance(text) >= backgroundLuminance ? 1 : -1;
    // Steps widen from the original lightness, so the first candidate to reach goal on every
    // background is the nearest; 255 steps cover the whole range from any start.
    for (int step = 1; step <= 255; ++step) {
        for (const int candidate : {lightness + away * step, lightness - away * step}) {
            if (candidate < 0 || candidate > 255) {
                continue;
            }
            const QColor moved =
                QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), candidate, hsl.alpha()).toRgb();
            if (least(moved) >= goal) {
                return moved;
            }
        }
    }
    const QColor black = QColor::fromRgb(0, 0, 0, text.alpha());
    const QColor white = QColor::fromRgb(255, 255, 255, text.alpha());
    // Each is judged by its worst background, and a tie goes to black.
    return least(black) >= least(white) ? black : white;
}

QColor ReadableOn(const QColor& text, const QColor& background, double goal)
{
    return ReadableOn(text, std::span(&background, 1), goal);
}
