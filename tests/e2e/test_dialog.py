"""The version dialog, reached through the menus with the keyboard, and the way back."""

import unittest

from session import CAPTION, GameTest, WELCOME

LINES = ["<製品名>  ルモナ", "<ﾊﾞｰｼﾞｮﾝ>  3.0", "質問、意見は以下のアドレスまで", "an e-mail address",
         "このソフトの最新版は以下のページで", "a web address"]


def readable(labels):
    """The dialog's lines, with the two addresses told by their kind."""
    return [("an e-mail address" if i == 3 and "@" in text else
             "a web address" if i == 5 and text.startswith(("http://", "https://")) else text)
            for i, text in enumerate(labels)]


class VersionDialog(GameTest):
    def dialog(self):
        """The version dialog's labels and button while it is on the screen, else None."""
        windows = self.session.ask("windows")
        if any(w["name"] == CAPTION and "showing" in w["states"] for w in windows):
            return None  # the main window is still up
        if not any(w["name"] == "" and "showing" in w["states"] for w in windows):
            return None
        tree = self.session.ask("tree", window="", depth=1)
        return {"rect": tree["rect"], "labels": [c["name"] for c in tree["children"] if c["role"] == "label"],
                "buttons": [c for c in tree["children"] if c["role"] == "push button"]}

    def back_in_main_window(self, place):
        self.until(lambda: self.mainwindow() and self.session.geometry(self.mainwindow())[:2] == place,
                   "the main window back at its place")
        self.expect(self.dialog() is None and self.session.ask("windows")[0]["name"] == CAPTION,
                    "the version dialog is still up")
        self.wait_texts("the main window's texts unchanged", message=WELCOME, turn="EDIT")

    def test_version_dialog_through_the_keyboard_and_back(self):
        place = self.session.geometry(self.window)[:2]
        self.focuswindow()
        # Alt opens the menu bar at 試合; ヘルプ is the fourth menu, ﾊﾞｰｼﾞｮﾝ情報 its last item.
        self.keys("alt")
        self.until(lambda: "focused" in self.menustate("試合")["states"], "Alt to open the menu bar at 試合")
        self.keys("Right", "Right", "Right", "Down")
        self.until(lambda: "showing" in self.menustate("ヘルプ")["items"][0]["states"], "the help menu to open")
        self.keys("Down", "Return")
        shown = self.until(self.dialog, "the version dialog in place of the main window")
        self.expect(readable(shown["labels"]) == LINES, "the version dialog's lines", shown["labels"])
        self.expect([b["name"] for b in shown["buttons"]] == ["確認"], "the dialog's button", shown["buttons"])
        self.expect(self.mainwindow() is None, "the main window stays up under the version dialog")

        x, y, w, h = shown["buttons"][0]["rect"]
        self.session.x("xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1")
        self.back_in_main_window(place)

        # Once more through the accessibility tree; it comes back where it was the first time,
        # and Enter on its button dismisses it.
        self.choose("ヘルプ", "ﾊﾞｰｼﾞｮﾝ情報")
        again = self.until(self.dialog, "the version dialog a second time")
        self.expect(again["rect"] == shown["rect"], "the dialog's place the second time", again["rect"])
        dialogs = [w for w, title, g in self.session.visible() if list(g) == shown["rect"]]
        self.expect(len(dialogs) == 1, "the dialog's X window", self.session.visible())
        self.session.x("xdotool", "windowfocus", "--sync", str(dialogs[0]))
        self.keys("Return")
        self.back_in_main_window(place)


if __name__ == "__main__":
    unittest.main()
