// The pictures by number, the window icon and the title logo, made once at start-up.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <array>

#include "view/view.h"

namespace rumona::qt {

class Pictures {
  public:
    static const Pictures& get();

    // Slot 0 and any value without a picture give a null pixmap: an empty square.
    const QPixmap& image(int picture) const;
    const QIcon& icon() const { return windowIcon; }
    const QPixmap& logo() const { return titleLogo; }

    // A picture enlarged for a screen of `ratio` device pixels to a pixel, each pixel a block of
    // its own colour: labels would otherwise smooth it into a blur.
    static QPixmap sharp(const QPixmap& picture, qreal ratio);

  private:
    Pictures();
    std::array<QPixmap, pictureCount> numbered;  // by the number View::showPicture gives
    QPixmap none;
    QIcon windowIcon;
    QPixmap titleLogo;
};

}  // namespace rumona::qt
