// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <Qt>

namespace quorvanta {

// Twips per pixel, horizontally and vertically: 15, as every stored place and skin was made (a
// screen of 96 dots per inch). Qt's pixels are device-independent: a scaled screen's device
// pixel ratio does the scaling, and the font's dots per inch change only the text.
float TwipsPerPixelX();
float TwipsPerPixelY();

// A place given in twips, in Qt's pixels.
QRect TwipsToPixels(float left, float top, float width, float height);
// A place in pixels as whole numbers; edges far off any screen are clamped first, since they
// would not fit in an int.
QRect PixelRect(double left, double top, double width, double height);

// Qt's mouse buttons as the logic numbers them (kLeftButton, kRightButton, kMiddleButton).
int ButtonCode(Qt::MouseButtons buttons);

}  // namespace quorvanta
