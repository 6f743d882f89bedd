"""A panel along the top of the X screen, as a desktop's own would stand: a dock window that
reserves its strip with _NET_WM_STRUT and _NET_WM_STRUT_PARTIAL, so that a window manager takes
the strip out of the work area it tells clients in _NET_WORKAREA.

Run in a test's session as `panel.py HEIGHT`; it stays up until it is ended, or its X server goes.
"""

import sys

from Xlib import X, Xatom, display  # python3-xlib, for Debian's python


def main():
    height = int(sys.argv[1])
    connection = display.Display()
    screen = connection.screen()
    width = screen.width_in_pixels
    window = screen.root.create_window(0, 0, width, height, 0, screen.root_depth, X.InputOutput,
                                       X.CopyFromParent, background_pixel=screen.black_pixel)

    def atom(name):
        return connection.intern_atom(name)
    window.set_wm_name("panel")
    window.change_property(atom("_NET_WM_WINDOW_TYPE"), Xatom.ATOM, 32, [atom("_NET_WM_WINDOW_TYPE_DOCK")])
    # left, right, top, bottom; then each side's start and end along its edge.
    window.change_property(atom("_NET_WM_STRUT"), Xatom.CARDINAL, 32, [0, 0, height, 0])
    window.change_property(atom("_NET_WM_STRUT_PARTIAL"), Xatom.CARDINAL, 32,
                           [0, 0, height, 0, 0, 0, 0, 0, 0, width - 1, 0, 0])
    window.map()
    connection.flush()
    while True:
        connection.next_event()


if __name__ == "__main__":
    main()
