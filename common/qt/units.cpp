// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "units.h"

#include <algorithm>
#include <cmath>

#include "platform.h"

namespace quorvanta {
namespace {

// Far beyond any screen, yet twice it still fits in an int.
constexpr double kPixelLimit = 1 << 20;

// Every twip value is divided by this; e.g. 1500 twips are 100 pixels.
constexpr float kTwipsPerPixel = 15;

}  // namespace

float TwipsPerPixelX() { return kTwipsPerPixel; }

float TwipsPerPixelY() { return kTwipsPerPixel; }

// E.g. (150, 300, 1500, 750) twips give the rectangle at (10, 20), 100 by 50 pixels.
QRect TwipsToPixels(float left, float top, float width, float height) {
    const double tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
    return PixelRect(left / tx, top / ty, width / tx, height / ty);
}

QRect PixelRect(double left, double top, double width, double height) {
    // NaN becomes 0; anything else is held within plus or minus 2^20.
    auto clamp = [](double value) {
        return std::isnan(value) ? 0.0 : std::clamp(value, -kPixelLimit, kPixelLimit);
    };
    const double l = clamp(left), t = clamp(top);
    // Sizes are the clamped far edge minus the clamped near one, so a rectangle past the limit
    // shrinks rather than overflowing; e.g. left 1e9, width 10 gives width 0.
    return QRect(qRound(l), qRound(t), qRound(clamp(left + width) - l), qRound(clamp(top + height) - t));
}

int ButtonCode(Qt::MouseButtons buttons) {
    // Buttons other than these three add no bit.
    return (buttons.testFlag(Qt::LeftButton) ? kLeftButton : 0) |
           (buttons.testFlag(Qt::RightButton) ? kRightButton : 0) |
           (buttons.testFlag(Qt::MiddleButton) ? kMiddleButton : 0);
}

}  // namespace quorvanta
