// What the tests of the Qt binding share: a scratch folder to work in, a fixed clock, colours, and
// a look at what a widget really paints.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include "platform/clock.h"
#include "qt/windows.h"
#include "support/scratchfolder.h"
#include "view/view.h"

namespace rumona::qttest {

// Each test binary works in a scratch folder of its own from before its main to its end, where
// any board file its windows save goes.
inline const test::ScratchFolder scratchFolder{"rumona-qttests"};

class FixedClock : public Clock {
  public:
    int secondsDigit() override { return 3; }
    std::uint32_t seed() override { return 12345; }
};

inline QColor rgb(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

// The colour a widget and its children paint at a point of the widget.
inline QColor paintedAt(QWidget* widget, QPoint at) {
    return widget->grab().toImage().pixelColor(at);
}

// Where the centring rule puts a window of the given outer size on the screen.
inline QPoint centredOn(const QRect& screen, const QSize& outer) {
    return screen.topLeft() +
           QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2);
}

}  // namespace rumona::qttest
