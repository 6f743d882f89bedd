// Places and sizes are laid out in twips, 15 to a pixel at 96 dots per inch. This is the one
// place that turns them into pixels.
#pragma once

#include <QRect>

namespace rumona::qt {

// The nearest pixel, also for places above or left of the client area (the splash's logo):
// integer division truncates towards zero, so negative twips are rounded by their magnitude.
constexpr int px(int twips) {
    return twips >= 0 ? (twips * 2 + 15) / 30 : -((-twips * 2 + 15) / 30);
}

constexpr QRect twipRect(int left, int top, int width, int height) {
    return {px(left), px(top), px(width), px(height)};
}

}  // namespace rumona::qt
