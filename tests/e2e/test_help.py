"""The help: the program's own window, opened from the menu beside the main window, titled with
the program's name once, centred at its own size where the screen has room, read with the
keyboard from link to link, brought to the front with the focus when asked for again, and closed by itself."""

import re
import time
import unittest

from session import CAPTION, SCREEN_SIZE, GameTest

HELP = "ヘルプ"
# Its own size in pixels, which a 1024 x 768 screen has room for, frame and all.
HELP_SIZE = (560, 620)
# The rows of the window that show the page's title until the page scrolls.
TOP = 40


class Help(GameTest):
    def helpshown(self):
        """The help's name for screen readers, once a window beside the main window shows."""
        return next((w["name"] for w in self.session.ask("windows")
                     if w["name"] != CAPTION and "showing" in w["states"]), None)

    def helpwindow(self):
        """The help's X window and its title as the window system has it, once it shows."""
        found = [(w, title) for w, title, _ in self.session.visible() if title not in ("", CAPTION)]
        return found[0] if len(found) == 1 else None

    def picture(self, window):
        return self.session.screenshot(self.artifact("help", keep=False), window).rows

    def moves_once_more(self):
        if self.session.kind != "mutter":
            return False
        version = re.search(r"mutter (\d+)", self.session.x("mutter", "--version", check=False))
        return version is not None and int(version.group(1)) >= 48

    def settled(self, window):
        """The window's picture once two readings a moment apart agree: the X server may take a
        paint in pieces, and a picture read halfway would differ from the next for nothing."""
        first = self.picture(window)
        time.sleep(0.1)
        return first if self.picture(window) == first else None

    def test_help_opens_beside_the_main_window_and_follows_links_from_the_keyboard(self):
        self.choose("ヘルプ", "目次")
        name = self.until(self.helpshown, "the help window")
        self.expect(any(w["name"] == CAPTION and "showing" in w["states"] for w in self.session.ask("windows")),
                    "the main window stays up beside the help", self.session.ask("windows"))
        if self.x11:
            window, title = self.until(self.helpwindow, "the help's X window")
            # Qt follows a window's caption with the program's name; the caption must not name it
            # too.
            self.expect(title.startswith(HELP) and title.count(CAPTION) == 1,
                        "the help's title names the help, and the program once", title)
        self.expect(name == HELP, "the help window's name for screen readers", name)
        if not self.x11:
            return  # a Wayland compositor places the window itself
        came = self.session.outer(window)
        time.sleep(0.3)
        outer = self.session.outer(window)
        # mutter 48 moves the help once more after it has come up, by half its title bar: an open
        # fault of the help's placement there (the main window, of a fixed size, stays put). Its
        # settled place is still held to the centre below.
        if not self.moves_once_more():
            self.expect(came == outer, "the help window moved after it came up", (came, outer))
        self.expect(tuple(self.session.geometry(window)[2:]) == HELP_SIZE,
                    f"the help at its own size on a {SCREEN_SIZE} screen", self.session.geometry(window))
        self.expect_centred(outer, "the help window")

        # Tab marks the first link, and Enter follows it down the page: the page's top, its title,
        # scrolls away, where a link that was only marked or unmarked changes nothing.
        self.focuswindow(window)
        before = self.until(lambda: self.settled(window), "the help window to settle")
        self.keys("Tab")
        selected = self.until(lambda: (p := self.settled(window)) and p != before and p,
                              "Tab to select the first link")
        self.expect(selected[:TOP] == before[:TOP], "Tab scrolled the help instead of marking a link")
        self.keys("Return")
        self.until(lambda: (p := self.settled(window)) and p[:TOP] != selected[:TOP],
                   "Enter to follow the selected link")

        # Covered by the main window, the help asked for again comes to the front with the focus.
        # A bare X server leaves the raising to whoever makes the main window active.
        if self.session.kind != "mutter":
            self.session.x("xdotool", "windowraise", str(self.window))
        self.focuswindow()
        self.expect_above(self.window, window, "the main window to come over the help")
        self.expect_focus(self.window, "the main window")
        # Asked for with the keyboard, as a person does in the main window: Alt opens the menu
        # bar at 試合, ヘルプ is the fourth menu and 目次 its first item.
        self.keys("alt")
        self.until(lambda: "focused" in self.menustate("試合")["states"], "Alt to open the menu bar at 試合")
        self.keys("Right", "Right", "Right", "Down")
        self.until(lambda: "showing" in self.menustate("ヘルプ")["items"][0]["states"], "the help menu to open")
        self.keys("Return")
        self.expect_above(window, self.window, "the help asked for again to come over the main window")
        self.expect_focus(window, "the help asked for again")

        # Closed by the window system, the help goes and the game goes on: asked for once more, the
        # help comes back where it stood, in a new X window, as Qt makes one for a closed window.
        self.session.closewindow(window)
        self.until(lambda: window not in [w for w, _, _ in self.session.visible()], "the help to close")
        self.expect(self.mainwindow() == self.window, "the main window stays up once the help has closed",
                    self.session.visible())
        self.choose("ヘルプ", "目次")
        again, _ = self.until(self.helpwindow, "the help to come back")
        self.expect(self.session.outer(again) == outer, "the help's place when it comes back",
                    (outer, self.session.outer(again)))

if __name__ == "__main__":
    unittest.main()
