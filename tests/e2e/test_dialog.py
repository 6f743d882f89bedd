"""The version dialog, reached through the menus with the keyboard (or, on Wayland, the accessibility
tree), how it stands on the screen, and the way back; and that only closing the main window ends
the program, not the help's closing while the main window is hidden under the dialog."""

import subprocess
import time
import unittest

from session import CAPTION, DIALOG_SIZE, GameTest, WELCOME, bordered

# The version written out on purpose, a yardstick outside the build, which takes it from
# project(VERSION); bump it with the release.
# Untitled on the screen, the dialog is named for screen readers by the menu item that opens it.
NAME = "ﾊﾞｰｼﾞｮﾝ情報"
LINES = ["<製品名>  ルモナ", "<ﾊﾞｰｼﾞｮﾝ>  3.0", "質問、意見は以下のアドレスまで", "an e-mail address",
         "このソフトの最新版は以下のページで", "a web address"]


def readable(labels):
    """The dialog's lines, with the two addresses told by their kind."""
    return [("an e-mail address" if i == 3 and "@" in text else
             "a web address" if i == 5 and text.startswith(("http://", "https://")) else text)
            for i, text in enumerate(labels)]


class VersionDialog(GameTest):
    def dialog(self):
        """The version dialog's lines and button while it is on the screen, else None."""
        windows = self.session.ask("windows")
        if any(w["name"] == CAPTION and "showing" in w["states"] for w in windows):
            return None  # the main window is still up
        if not any(w["name"] == NAME and w["role"] == "dialog" and "showing" in w["states"] for w in windows):
            return None
        tree = self.session.ask("tree", window=NAME, depth=3)
        # The lines and the button, in order, however deep the dialog's frame holds them.
        found = []

        def walk(node):
            for c in node.get("children", []):
                found.append(c)
                walk(c)
        walk(tree)
        # The lines are the paragraphs of the dialog's text.
        return {"rect": tree["rect"], "labels": [c["name"] for c in found if c["role"] == "paragraph"],
                "buttons": [c for c in found if c["role"] == "push button"]}

    def dialogwindow(self):
        """The dialog's X window: the program's one window of the dialog's size."""
        # The dialog may already be in the accessibility tree while its X window still waits,
        # unmapped or transparent, for its frame: waited for, not looked at once.
        found = self.until(lambda: [w for w, _, g in self.session.visible()
                                    if bordered(DIALOG_SIZE, g)] or None,
                           "the version dialog's X window")
        self.expect(len(found) == 1, "the version dialog's X window, once", self.session.visible())
        return found[0]

    def expect_dialog(self, first=None):
        """The dialog is up with its lines and button, bordered, untitled and in place: centred
        the first time, where it was the first time after that. Gives its outer rectangle."""
        shown = self.until(self.dialog, "the version dialog in place of the main window")
        self.expect(readable(shown["labels"]) == LINES, "the version dialog's lines", shown["labels"])
        self.expect([b["name"] for b in shown["buttons"]] == ["確認"], "the dialog's button", shown["buttons"])
        self.expect(self.mainwindow() is None, "the main window stays up under the version dialog")
        window = self.dialogwindow() if self.x11 else "dialog"
        came = self.session.outer(window) if self.x11 else None
        if self.x11:
            # A window manager drops a window's states when it is withdrawn: they are asked for
            # again at every show.
            states = self.session.netstate(window)
            self.expect({"SKIP_TASKBAR", "SKIP_PAGER"} <= set(states),
                        "the version dialog is kept out of task bars and pagers (_NET_WM_STATE)", states)
            self.expect_focus(window, "the version dialog")
        time.sleep(0.3)
        look = self.outline(window, DIALOG_SIZE)
        outer = look[1]
        if self.x11:
            self.expect(came == outer, "the version dialog moved after it came up", (came, outer))
            if first is None:
                self.expect_centred(outer, "the version dialog")
            else:
                self.expect(outer == first, "the version dialog's place the second time", (first, outer))
        self.expect_bordered(look, DIALOG_SIZE, "the version dialog")
        return window, shown, outer

    def back_in_main_window(self, place):
        def back():
            window = self.mainwindow()
            if window and self.x11:
                outer = self.session.outer(window)
                if outer != place:
                    raise LookupError(f"the main window is back at {outer}, not at {place}")
            return window
        self.until(back, "the main window back at its place")
        self.expect(self.dialog() is None and self.session.ask("windows")[0]["name"] == CAPTION,
                    "the version dialog is still up")
        self.wait_texts("the main window's texts unchanged", message=WELCOME, turn="EDIT")

    def test_version_dialog_and_back(self):
        place = self.session.outer(self.window) if self.x11 else None
        if self.x11:
            self.focuswindow()
            # Alt opens the menu bar at 試合; ヘルプ is the fourth menu, ﾊﾞｰｼﾞｮﾝ情報 its last item.
            self.keys("alt")
            self.until(lambda: "focused" in self.menustate("試合")["states"], "Alt to open the menu bar at 試合")
            self.keys("Right", "Right", "Right", "Down")
            self.until(lambda: "showing" in self.menustate("ヘルプ")["items"][0]["states"], "the help menu to open")
            self.keys("Down", "Return")
        else:
            self.choose("ヘルプ", "ﾊﾞｰｼﾞｮﾝ情報")
        window, shown, outer = self.expect_dialog()
        self.press_ok(shown, mouse=True)
        self.back_in_main_window(place)

        # Once more through the accessibility tree; it comes back where it was the first time,
        # and Enter on its button dismisses it.
        self.choose("ヘルプ", "ﾊﾞｰｼﾞｮﾝ情報")
        window, shown, _ = self.expect_dialog(first=outer)
        if self.x11:
            # Into the dialog, which has had the focus since it came up.
            self.keys("Return")
        else:
            self.press_ok(shown)
        self.back_in_main_window(place)

    def test_only_closing_the_main_window_ends_the_program(self):
        if not self.x11:
            self.skipTest("a Wayland client cannot close another program's window")
        place = self.session.outer(self.window)
        self.choose("ヘルプ", "目次")
        helpwindow = self.until(lambda: next((w for w, title, _ in self.session.visible()
                                              if title not in ("", CAPTION)), None), "the help's X window")
        self.choose("ヘルプ", "ﾊﾞｰｼﾞｮﾝ情報")
        dialog, _, _ = self.expect_dialog()
        # The help closed by the window system while the main window is hidden under the dialog:
        # the game goes on, and the dialog closed the same way gives the main window back.
        self.session.closewindow(helpwindow)
        self.until(lambda: helpwindow not in [w for w, _, _ in self.session.visible()], "the help to close")
        self.session.closewindow(dialog)
        self.back_in_main_window(place)
        self.session.closewindow(self.window)
        try:
            status = self.session.game.wait(self.wait_timeout)
        except subprocess.TimeoutExpired:
            self.fail(f"the program still runs {self.wait_timeout} s after its main window closed; "
                      f"screenshot {self.shoot('running')}")
        self.assertEqual(status, 0, "the program's exit status once its main window closed")

    def press_ok(self, shown, mouse=False):
        """Presses the dialog's button: with the mouse on X when asked, else as a screen reader does."""
        if mouse and self.x11:
            x, y, w, h = shown["buttons"][0]["rect"]
            self.session.x("xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1")
        else:
            self.session.ask("act", window=NAME, name="確認")


if __name__ == "__main__":
    unittest.main()
