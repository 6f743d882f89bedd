// Places and sizes are laid out in twips, 15 to a pixel at 96 dots per inch. This is the one
// place that turns them into pixels.
#pragma once

namespace rumona::face {

// A rectangle and a size in pixels, for each view to turn into its own.
struct Rect {
    int x;
    int y;
    int width;
    int height;
    friend constexpr bool operator==(Rect, Rect) = default;
};

struct Size {
    int width;
    int height;
    friend constexpr bool operator==(Size, Size) = default;
};

// The nearest pixel, also for places above or left of the client area (the splash's logo):
// integer division truncates towards zero, so negative twips are rounded by their magnitude.
constexpr int px(int twips) {
    return twips >= 0 ? (twips * 2 + 15) / 30 : -((-twips * 2 + 15) / 30);
}

constexpr Rect twipRect(int left, int top, int width, int height) {
    return {px(left), px(top), px(width), px(height)};
}

}  // namespace rumona::face
