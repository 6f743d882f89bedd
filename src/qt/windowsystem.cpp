#include "qt/windowsystem.h"

#include <xcb/xcb.h>

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace rumona::qt {

namespace {

// ---- X11 --------------------------------------------------------------------------------------

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

xcb_connection_t* x11Connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit items of a window property of the given type; empty when it is not set.
std::vector<uint32_t> property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name,
                               xcb_atom_t type) {
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, 4096), nullptr));
    if (!reply || reply->type != type || reply->format != 32) return {};
    const auto* items = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return {items, items + xcb_get_property_value_length(reply.get()) / 4};
}

xcb_window_t rootOf(xcb_connection_t* c, xcb_window_t window) {
    const Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
    return tree ? tree->root : xcb_window_t{XCB_WINDOW_NONE};
}

bool supported(xcb_connection_t* c, xcb_window_t root, xcb_atom_t wanted) {
    const std::vector<uint32_t> atoms = property(c, root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    return std::find(atoms.begin(), atoms.end(), wanted) != atoms.end();
}

// The window's _NET_FRAME_EXTENTS (left, right, top, bottom), if the window manager has set it.
std::optional<QMargins> x11Extents(xcb_connection_t* c, xcb_window_t window) {
    const std::vector<uint32_t> frame =
        property(c, window, atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    if (frame.size() != 4) return std::nullopt;
    return QMargins(static_cast<int>(frame[0]), static_cast<int>(frame[2]),
                    static_cast<int>(frame[1]), static_cast<int>(frame[3]));
}

// Asks the window manager for the frame it will draw around a window not yet mapped, and waits
// for the answer. Empty without a window manager that takes the request; nullopt where it takes
// the request but answers with no frame at all while it will draw one. mutter does so since it
// draws its frames in a process of its own: it answers nothing but zeros, then adds a title bar
// once the window is mapped.
std::optional<QMargins> x11FrameExtents(xcb_connection_t* c, xcb_window_t window) {
    const xcb_window_t root = rootOf(c, window);
    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    if (root == XCB_WINDOW_NONE || !supported(c, root, request)) return QMargins();
    const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    xcb_delete_property(c, window, extents);

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);

    // A window manager answers within a few milliseconds; one that does not answer at all
    // must not hold up the start for long.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    do {
        if (const std::optional<QMargins> frame = x11Extents(c, window)) {
            if (frame->isNull()) return std::nullopt;
            return frame;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (std::chrono::steady_clock::now() < deadline);
    return QMargins();
}

void x11SkipTaskBar(xcb_connection_t* c, xcb_window_t window) {
    // The window manager drops _NET_WM_STATE when a window is withdrawn and reads it when the
    // window is mapped again, so this is set before every show. Qt adds its own states to it.
    const xcb_atom_t state = atom(c, "_NET_WM_STATE");
    std::vector<uint32_t> states = property(c, window, state, XCB_ATOM_ATOM);
    for (const char* name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t skip = atom(c, name);
        if (std::find(states.begin(), states.end(), skip) == states.end()) states.push_back(skip);
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.data());
    xcb_flush(c);
}

class PlaceKeeper : public QObject {
  public:
    explicit PlaceKeeper(QWidget* window) : QObject(window), window(window) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window || event->spontaneous()) return false;
        // Hidden: the window system has yet to report anything of the withdrawal. Shown: the
        // platform window is not shown yet, so the place is set before it appears.
        if (event->type() == QEvent::Hide) {
            place = window->geometry();
        } else if (event->type() == QEvent::Show && place.isValid() &&
                   window->geometry() != place) {
            window->setGeometry(place);
        }
        return false;
    }

  private:
    QWidget* window;
    QRect place;
};

QMargins scaled(const QMargins& device, qreal ratio) {
    if (ratio == 1.0) return device;
    const auto logical = [ratio](int value) {
        return static_cast<int>(std::lround(value / ratio));
    };
    return {logical(device.left()), logical(device.top()), logical(device.right()),
            logical(device.bottom())};
}

// Places a window whose frame the window manager tells only once it has framed it: the window
// is mapped fully transparent, placed as soon as its frame is known, and then made opaque, so
// that nobody sees it stand anywhere else first. Once only, at the window's first show.
class FramedPlacer : public QObject {
  public:
    FramedPlacer(QWidget* window, std::function<QRect(const QMargins&)> place)
        : QObject(window), window(window), place(std::move(place)) {
        window->installEventFilter(this);
        poll.setInterval(5);
        connect(&poll, &QTimer::timeout, this, &FramedPlacer::look);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window && event->type() == QEvent::Show && !event->spontaneous() &&
            !poll.isActive()) {
            window->setWindowOpacity(0.0);
            deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
            poll.start();
        }
        return false;
    }

  private:
    // The frame comes some milliseconds after the map; a window manager that frames nothing
    // leaves it empty, and then the window shows where it stands at the deadline.
    void look() {
        xcb_connection_t* c = x11Connection();
        const bool late = std::chrono::steady_clock::now() >= deadline;
        std::optional<QMargins> frame;
        if (c != nullptr) frame = x11Extents(c, static_cast<xcb_window_t>(window->winId()));
        if (c != nullptr && !late && (!frame || frame->isNull())) return;
        poll.stop();
        const QMargins margins =
            scaled(frame.value_or(QMargins()), window->windowHandle()->devicePixelRatio());
        const QRect wanted = place(margins);
        if (window->geometry() != wanted) window->setGeometry(wanted);
        window->setWindowOpacity(1.0);
        window->removeEventFilter(this);
        deleteLater();
    }

    QWidget* window;
    std::function<QRect(const QMargins&)> place;
    QTimer poll;
    std::chrono::steady_clock::time_point deadline;
};

}  // namespace

std::optional<QMargins> frameMargins(QWidget* window) {
    window->winId();  // creates the platform window of a top-level widget
    QWindow* handle = window->windowHandle();
    // A window that asked for no frame gets none; a window manager asked for its frame in
    // advance would tell the frame of an ordinary window.
    if (handle == nullptr || window->windowFlags().testFlag(Qt::FramelessWindowHint)) {
        return QMargins();
    }
    // Once the window manager has framed the window, Qt knows the frame itself.
    const QMargins known = handle->frameMargins();
    if (!known.isNull() || handle->isExposed()) return known;
    if (xcb_connection_t* c = x11Connection()) {
        const std::optional<QMargins> frame =
            x11FrameExtents(c, static_cast<xcb_window_t>(window->winId()));
        if (!frame) return std::nullopt;
        return scaled(*frame, handle->devicePixelRatio());
    }
    return QMargins();
}

void placeWhenFramed(QWidget* window, std::function<QRect(const QMargins&)> place) {
    new FramedPlacer(window, std::move(place));
}

void noTitle(QWidget* window) {
    if (xcb_connection_t* c = x11Connection()) {
        const auto id = static_cast<xcb_window_t>(window->winId());
        for (const char* name : {"WM_NAME", "_NET_WM_NAME", "WM_ICON_NAME", "_NET_WM_ICON_NAME"}) {
            xcb_delete_property(c, id, atom(c, name));
        }
        xcb_flush(c);
    }
}

void keepPlace(QWidget* window) {
    const QString name = QStringLiteral("placekeeper");
    if (window->findChild<QObject*>(name, Qt::FindDirectChildrenOnly) == nullptr) {
        (new PlaceKeeper(window))->setObjectName(name);
    }
}

void skipTaskBar(QWidget* window) {
    if (xcb_connection_t* c = x11Connection()) {
        x11SkipTaskBar(c, static_cast<xcb_window_t>(window->winId()));
    }
}

QPoint centred(const QRect& screen, const QSize& outer) {
    const int top = (screen.height() - outer.height()) / 2;
    const int left = (screen.width() - outer.width()) / 2;
    return screen.topLeft() + QPoint(left, top);
}

QRect centredClient(const QRect& screen, const QSize& client, const QMargins& frame) {
    const QSize outer = client.grownBy(frame);
    return QRect(centred(screen, outer), outer).marginsRemoved(frame);
}

}  // namespace rumona::qt
