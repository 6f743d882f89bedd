// What the program asks of the window system beyond Qt's own calls: the frame a window manager
// will put around a window before it is shown, and keeping a window out of task bars and pagers.
// Both matter only on X11; elsewhere the platform decides and these do nothing.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>
#include <optional>

class QWidget;

namespace rumona::qt {

// The frame the window system puts around `window`, in the window's own (device-independent)
// pixels. Before the window is first shown, an X11 window manager that supports the request
// tells how large it will make the frame; without a window manager the frame is empty. Nullopt
// where the window manager will frame the window but tells by how much only once it has.
std::optional<QMargins> frameMargins(QWidget* window);

// For a window whose frame is not known before it is shown: at its first show it is mapped fully
// transparent, put where `place` says for the frame it then gets, and only then made opaque.
void placeWhenFramed(QWidget* window, std::function<QRect(const QMargins&)> place);

// Keeps a window where it stood when it is hidden and shown again. A window manager that takes
// its frame away from a withdrawn window may leave the window where the frame stood, which
// would move it up by the frame's height at each hide and show.
void keepPlace(QWidget* window);

// Marks a window that is about to be shown as one that task bars and pagers leave out.
void skipTaskBar(QWidget* window);

// Takes away the title Qt gives every window (the program's name when it has none of its own),
// for a window that carries no title. Only X11 lets a program do without one.
void noTitle(QWidget* window);

// The top-left corner that centres a window of the given outer size on the screen: the top is
// (screen height - outer height) / 2 and the left likewise, in integer division that truncates
// towards zero. Not clamped, so a window larger than the screen reaches past both edges. Qt's
// own helpers round otherwise: QStyle::alignedRect halves both sizes before subtracting and
// QRect::moveCenter halves from the centre pixel, each a pixel off for some sizes.
QPoint centred(const QRect& screen, const QSize& outer);

// Where a client area of `client` size goes so that the whole window, `frame` included, stands
// centred on `screen`: the top, then the left, each half the room left over.
QRect centredClient(const QRect& screen, const QSize& client, const QMargins& frame);

}  // namespace rumona::qt
