// The face's places and sizes as Qt's rectangles and sizes, for the windows and their tests.
#pragma once

#include <QRect>
#include <QSize>

#include "face/layout.h"

namespace rumona::qt {

namespace layout = face::layout;

constexpr QRect qRect(face::Rect r) {
    return {r.x, r.y, r.width, r.height};
}

constexpr QSize qSize(face::Size s) {
    return {s.width, s.height};
}

constexpr QRect pixels(const layout::Place& place) {
    return qRect(place.pixels());
}

constexpr QRect pixels(const layout::Grid& grid, int index) {
    return qRect(grid.pixels(index));
}

constexpr QSize pixels(const layout::Extent& extent) {
    return qSize(extent.pixels());
}

}  // namespace rumona::qt
