"""What Orca says around the windows and the menus, used from the keyboard alone as a player who
cannot see them uses them: the version dialog read as it opens and closed by Escape and by Return
with the board's focus where it was and nothing said again; the confirmations of a save, a load,
a reset and a match's start heard once the menu has closed, the focused square once only; and the
help read line by line from its top. In Japanese and in English."""

import os
import re
import time
import unittest

from listening import BUTTON, GREYED, Listening, says
from session import square, squarename

# A board of pieces only, each square the other side's of its neighbours: a load changes every
# square at once, the most that Orca is told of in one go.
CHEQUERED = ["12121212", "21212121"] * 4

def greyed(caption):
    """What Orca says of a menu item that cannot be used now."""
    return re.compile(re.escape(caption) + " " + GREYED + r"\.?")


JAPANESE = {
    "splash": "ルモナ 3.0",
    "version": "ﾊﾞｰｼﾞｮﾝ情報",
    "lines": ["<製品名>  ルモナ", "<ﾊﾞｰｼﾞｮﾝ>  3.0", "質問、意見は以下のアドレスまで", "info@example.org",
              "このソフトの最新版は以下のページで", "https://www.example.org/rumona/"],
    "ok": "確認",
    "caption": "ルモナ",
    # Each menu command as the keys that reach it from the menu bar, with what Orca says at
    # each step: Alt opens the bar at its first menu.
    "menus": {
        "version": [("alt", "試合"), ("Right", "機能"), ("Right", "デザイン"), ("Right", "ヘルプ"),
                    ("Down", "目次"), ("Down", "ﾊﾞｰｼﾞｮﾝ情報")],
        # The stop, greyed out between matches, is a step of its own.
        "save": [("alt", "試合"), ("Right", "機能"), ("Down", "盤面初期化"), ("Down", greyed("試合中止")),
                 ("Down", "盤面保存"), ("Right", "Data1")],
        "load": [("alt", "試合"), ("Right", "機能"), ("Down", "盤面初期化"), ("Down", greyed("試合中止")),
                 ("Down", "盤面保存"), ("Down", "盤面読み込み"), ("Right", "Data1")],
        "reset": [("alt", "試合"), ("Right", "機能"), ("Down", "盤面初期化")],
        # Right from an item of the first menu names the second menu, and Down its first item.
        "across": [("alt", "試合"), ("Down", "人間同士"), ("Right", "機能"), ("Down", "盤面初期化"),
                   ("Left", "試合"), ("Down", "人間同士")],
        # During a match: the matches' menu greyed out, and the board's commands under the second.
        "greyed": [("alt", greyed("試合")), ("Right", "機能"), ("Down", greyed("盤面初期化"))],
        "humans": [("alt", "試合"), ("Down", "人間同士")],
        "help": [("alt", "試合"), ("Right", "機能"), ("Right", "デザイン"), ("Right", "ヘルプ"),
                 ("Down", "目次")],
    },
    "saved": "データ 1 に保存しました。",
    "loaded": "データ 1 を読み込みました。",
    "started": "黒の番です。",
    "reset": "盤面を初期化しました。",
    "square": {"empty": "空き", "black": "黒", "white": "白", "playable": "空き、置けます"},
    "help": "ヘルプ",
    # The help's first lines, from its top, as the arrow keys read them.
    "helplines": ["ルモナ ヘルプ", re.compile("ルモナは、犬のムクルやその飼い主の女の子.*"), "目次",
                  "画面の見かた", "リバーシのルール"],
}

ENGLISH = {
    "splash": "Rumona 3.0",
    "version": "About Rumona",
    "lines": ["<Product>  Rumona", "<Version>  3.0", "Questions and comments to:", "info@example.org",
              "Get the latest version from:", "https://www.example.org/rumona/"],
    "ok": "OK",
    "caption": "Rumona",
    "menus": {
        "version": [("alt", "Game"), ("Right", "Tools"), ("Right", "Colours"), ("Right", "Help"),
                    ("Down", "Contents"), ("Down", "About Rumona")],
        "save": [("alt", "Game"), ("Right", "Tools"), ("Down", "Reset Board"), ("Down", greyed("Stop Match")),
                 ("Down", "Save Board"), ("Right", "Slot 1")],
        "load": [("alt", "Game"), ("Right", "Tools"), ("Down", "Reset Board"), ("Down", greyed("Stop Match")),
                 ("Down", "Save Board"), ("Down", "Load Board"), ("Right", "Slot 1")],
        "reset": [("alt", "Game"), ("Right", "Tools"), ("Down", "Reset Board")],
        "across": [("alt", "Game"), ("Down", "Two Players"), ("Right", "Tools"), ("Down", "Reset Board"),
                   ("Left", "Game"), ("Down", "Two Players")],
        "greyed": [("alt", greyed("Game")), ("Right", "Tools"), ("Down", greyed("Reset Board"))],
        "humans": [("alt", "Game"), ("Down", "Two Players")],
        "help": [("alt", "Game"), ("Right", "Tools"), ("Right", "Colours"), ("Right", "Help"),
                 ("Down", "Contents")],
    },
    "saved": "Board saved to slot 1.",
    "loaded": "Board loaded from slot 1.",
    "started": "Black to move.",
    "reset": "Board reset.",
    "square": {"empty": "empty", "black": "black", "white": "white", "playable": "empty, playable"},
    "help": "Help",
    "helplines": ["Rumona Help", re.compile("Rumona is a game of Reversi.*"), "Contents",
                  "The window", "The rules of Reversi"],
}


class Heard(Listening):
    said = JAPANESE

    def setUp(self):
        super().setUp()
        self.caption = self.said["caption"]

    def splashshown(self):
        # A key pressed while the splash stands is dropped: were it kept for the main window,
        # Tab would already have brought the focus to the board, and each case's own Tab would
        # take it one square further.
        self.keys("Tab")

    # ---- the splash ----------------------------------------------------------------------
    def test_the_splash_says_the_name_and_the_version(self):
        self.hear(self.said["splash"], 0, "the splash's name and version")
        said = self.session.reader.spoken()
        splash = next(at for at, u in enumerate(said) if says(u, self.said["splash"]))
        if self.session.kind == "mutter":
            # A window manager activates the main window as it opens; a bare X server leaves it
            # without the keyboard, unheard.
            frame = self.hear(f"{self.caption} frame", 0, "the main window as it opens")
            self.expect(splash < frame, "the splash is heard before the main window", self.transcript(said))
        byindex = {c["index"]: c for c in self.controls(states=True)}
        focused = [squarename(i) for i in range(64) if "focused" in byindex[self.place[i]]["states"]]
        self.expect(not focused, f"the key pressed during the splash went on to the board: {focused} focused")

    # ---- the version dialog --------------------------------------------------------------
    def test_the_version_dialog_is_read_and_closed_by_escape_and_by_return(self):
        self.takefocus("d3")
        for key in ("Escape", "Return"):
            since = self.heard()
            self.menu("version")
            self.keys("Return")
            opened = self.hear_dialog(since)
            self.hear(f"{self.said['ok']} {BUTTON}", opened, "the dialog's button, which has the focus")
            since = self.heard()
            self.keys(key)
            self.hear(self.squaresaid("d3", "empty"), since, f"the board's square again after {key}")
            self.waitfocus(f"the focus back on d3 after {key}", square("d3"))
            # Nothing of what was announced before comes again, nor anything but the window and
            # its square.
            time.sleep(1.0)
            after = self.session.reader.spoken()[since:]
            extra = [u for u in after if not (u.lower().startswith(key.lower())
                                              or says(u, f"{self.caption} frame")
                                              or says(u, self.squaresaid("d3", "empty")))]
            self.expect(not extra, f"Orca said more after {key} closed the dialog than the window and its "
                        f"square: {extra}", self.transcript(self.session.reader.spoken()))
            self.expect(sum(1 for u in after if says(u, self.squaresaid("d3", "empty"))) == 1,
                        f"the square is said once after {key}", self.transcript(after))

    def hear_dialog(self, since):
        """Waits until Orca has said the dialog's name and every one of its lines, in order,
        from utterance `since` on, and gives where the name was said."""
        lines = self.said["lines"]

        def probe():
            said = self.session.reader.spoken()
            for at in range(since, len(said)):
                if self.said["version"] in said[at] and "dialog" in said[at]:
                    rest = " ".join(said[at:]).split(self.said["version"], 1)[1]
                    where = 0
                    for line in lines:
                        where = rest.find(line, where)
                        if where < 0:
                            return None
                    return at
            return None
        return self.until(probe, f"Orca to read the version dialog's name and its lines {lines}",
                          self.speech_timeout)

    # ---- the board commands --------------------------------------------------------------
    def test_menu_commands_are_confirmed_once_the_menu_has_closed(self):
        with open(os.path.join(self.session.workdir, "data1.dat"), "wb") as f:
            f.write(b"".join(row.encode() + b"\r\n" for row in CHEQUERED))
        self.takefocus("d3")
        # Loaded: every square changes at once, and the focused one is said once, then the
        # confirmation.
        for command, want, content in (("load", "loaded", "white"), ("save", "saved", "white"),
                                       ("reset", "reset", "empty"), ("humans", "started", "playable")):
            since = self.heard()
            self.menu(command)
            self.keys("Return")
            back = self.hear(self.squaresaid("d3", content), since, f"the focused square after {command}")
            if want:
                self.hear(self.said[want], back + 1, f"the confirmation of {command}, after the square")
            time.sleep(1.0)
            after = self.session.reader.spoken()[since:]
            self.expect(sum(1 for u in after if self.said["square"][content] in u and "d3" in u) == 1,
                        f"the focused square said once after {command}", self.transcript(after))
            if want:
                self.expect(sum(1 for u in after if says(u, self.said[want])) == 1,
                            f"the confirmation of {command} said once", self.transcript(after))

    # ---- the menus during a match --------------------------------------------------------
    def test_a_menu_that_cannot_be_used_now_is_said_so(self):
        self.takefocus("a1")
        since = self.heard()
        self.menu("humans")
        self.keys("Return")
        self.hear(self.said["started"], since, "the match between two people beginning")
        # The keys stop on what a match leaves greyed out, and Orca says that it is.
        self.menu("greyed")
        # Return there does nothing.
        self.expect_no_reset("a greyed-out command was carried out", "Return")

    def test_right_from_an_item_names_the_next_menu(self):
        # Right or Left on an item without a submenu goes on to the menu beside: Orca names that
        # menu, and Down its first item, so that a listener knows where Return now leads.
        self.takefocus("a1")
        self.menu("across")
        # Escape closes the menus, and nothing was carried out.
        self.expect_no_reset("a command was carried out on going across the menus", "Escape", "Escape")

    def expect_no_reset(self, what, *keys):
        """Presses `keys` and waits a second: the board is not reset by them."""
        since = self.heard()
        self.keys(*keys)
        time.sleep(1.0)
        self.expect(not any(says(u, self.said["reset"]) for u in self.session.reader.spoken()[since:]),
                    what, self.transcript(self.session.reader.spoken()))

    # ---- the help ------------------------------------------------------------------------
    def test_the_help_is_read_line_by_line_from_its_top(self):
        # From the board, as a player comes to the menus: with the keyboard on no control yet,
        # Alt may reach no menu bar.
        self.takefocus("a1")
        since = self.heard()
        self.menu("help")
        self.keys("Return")
        first, intro, heading, *items = self.said["helplines"]
        # It opens with the caret at its top, and Orca reads the top line.
        at = self.hear(self.said["help"], since, "the help window")
        at = self.hear("read only text", at, "the help's text taking the focus")
        self.hear(first, at, "the help's first line as it opens")
        # Down reads the page a line at a time, down to the contents and its items.
        since = self.heard()
        self.keys("Down")
        self.hear(intro, since, "the line under the title on Down")
        for want in [heading] + items:
            for _ in range(8):
                since = self.heard()
                self.keys("Down")
                self.until(lambda: self.heard() > since, "Orca to read a line on Down", self.speech_timeout)
                if any(says(u, want) for u in self.session.reader.spoken()[since:]):
                    break
            else:
                self.fail(f"Down never read {want!r}; Orca said:\n"
                          + self.transcript(self.session.reader.spoken()))
        # Escape closes it, and the main window comes back.
        since = self.heard()
        self.keys("Escape")
        self.hear(f"{self.caption} frame", since, "the main window once Escape has closed the help")

    # ---- listening -----------------------------------------------------------------------
    def squaresaid(self, name, content):
        return f"{name} {self.said['square'][content]} {BUTTON}"

    def menu(self, command):
        """Walks the menus with the keyboard to a command, each step once Orca has said where
        it stands, as a listener waits to hear it."""
        for key, caption in self.said["menus"][command]:
            since = self.heard()
            self.keys(key)
            self.hear(caption, since, f"the menu item {caption} on the way to {command}")

    def takefocus(self, name):
        """Brings the keyboard focus to the board with Tab, then to square `name`."""
        self.focuswindow()
        since = self.heard()
        self.keys("Tab")
        self.hear(self.squaresaid("a1", "empty"), since, "the focus on a1 after Tab")
        there = square(name)
        steps = ["Right"] * (there % 8) + ["Down"] * (there // 8)
        for step in steps:
            self.keys(step)
        self.waitfocus(f"the focus to reach {name}", there)

    def waitfocus(self, what, want):
        def probe():
            byindex = {c["index"]: c for c in self.controls(states=True)}
            hits = [i for i in range(64) if "focused" in byindex[self.place[i]]["states"]]
            if hits != [want]:
                raise LookupError(f"the focus is on {[squarename(i) for i in hits]}")
            return True
        return self.until(probe, what)


class HeardInEnglish(Heard):
    locale = {"LANG": "en_US.UTF-8", "LANGUAGE": "en"}
    caption = "Rumona"
    said = ENGLISH


if __name__ == "__main__":
    unittest.main()
