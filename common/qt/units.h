#pragma once

#include <QRect>
#include <Qt>

namespace quorvanta {

// Twips per pixel of the primary screen, horizontally and vertically.
float TwipsPerPixelX();
float TwipsPerPixelY();

// A place given in twips, in pixels of the primary screen.
QRect TwipsToPixels(float left, float top, float width, float height);
// A place in pixels as whole numbers; edges far off any screen are clamped first, since they
// would not fit in an int.
QRect PixelRect(double left, double top, double width, double height);

// Qt's mouse buttons as the logic numbers them (kLeftButton, kRightButton, kMiddleButton).
int ButtonCode(Qt::MouseButtons buttons);

}  // namespace quorvanta
