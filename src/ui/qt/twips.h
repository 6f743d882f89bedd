// Places and sizes are laid out in twips, 15 to a pixel at 96 dots per inch.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

namespace rumona::qt {

// The nearest pixel, also for places above or left of the client area (the splash's logo):
// integer division truncates towards zero, so negative twips are rounded by their magnitude.
constexpr int px(int twips) {
    return twips >= 0 ? (twips * 2 + 15) / 30 : -((-twips * 2 + 15) / 30);
}

inline QRect twiprect(int left, int top, int width, int height) {
    return {px(left), px(top), px(width), px(height)};
}

// The top-left corner that centres a window of the given outer size on the screen; not
// clamped, so a window larger than the screen reaches past both edges.
inline QPoint centred(const QRect& screen, const QSize& outer) {
    const int top = (screen.height() - outer.height()) / 2;
    const int left = (screen.width() - outer.width()) / 2;
    return {screen.left() + left, screen.top() + top};
}

}  // namespace rumona::qt
