"""Start-up: the splash, then the main window in edit mode, its menus and what it shows; and where
the program's windows stand on a desktop whose panel takes a strip of the screen."""

import time
import unittest

from session import (CAPTION, DIALOG_SIZE, EDIT_HINT, LABELS, SPLASH_SIZE, WELCOME, GameTest, bordered, offcentre,
                     squarename)
import pictures

MENUS = {
    ("試合",): ["人間同士", "ムクルの飼い主（初心者向け）", "ムクル（一般向け）", "犬 VS その飼い主",
               "ロボ（ミッションモード）"],
    ("試合", "ムクルの飼い主（初心者向け）"): ["初めに打つ（黒）", "後から打つ（白）", "初めに打つ（白）",
                                    "後から打つ（黒）"],
    ("試合", "ムクル（一般向け）"): ["初めに打つ（黒）", "後から打つ（白）", "初めに打つ（白）", "後から打つ（黒）"],
    ("試合", "犬 VS その飼い主"): ["ムクル（黒） ＶＳ 飼い主（白）（観戦）", "飼い主（黒） ＶＳ ムクル（白）（観戦）"],
    ("機能",): ["盤面初期化", "試合中止", "", "盤面保存", "盤面読み込み"],
    ("機能", "盤面保存"): ["Data1", "Data2", "Data3"],
    ("機能", "盤面読み込み"): ["Data1", "Data2", "Data3"],
    ("デザイン",): ["濃い黄色", "薄い黄色", "緑色", "黄緑色", "灰色"],
    ("ヘルプ",): ["目次", "", "ﾊﾞｰｼﾞｮﾝ情報"],
}


class StartUp(GameTest):
    def splashshown(self):
        # Where the splash stood when it came up, and how it looks a moment later.
        self.splashfirst = self.session.outer(self.splash) if self.x11 else None
        # What task bars and pagers are told of it: the window manager, where there is one, has
        # taken the states the program asked for by the time the window is mapped.
        self.splashstates = self.session.netstate(self.splash) if self.x11 else None
        time.sleep(0.3)
        self.splashlook = self.outline(self.splash, SPLASH_SIZE)

    def test_splash_gives_way_to_the_main_window_in_edit_mode(self):
        # setUp saw the splash and then the main window without it; the splash stands for two
        # seconds, so the main window cannot have come much sooner.
        self.assertIsNotNone(self.splash)
        self.assertGreater(self.shown - self.session.started, 1.5,
                           "the main window came before the splash's two seconds were up")
        if self.x11:
            # On X the program places its windows, by their outer size; on Wayland the compositor does.
            main = self.session.outer(self.window)
            self.expect_centred(main, "the main window")
            self.expect(self.firstplace == main, "the main window moved after it came up",
                        (self.firstplace, main))
            splash = self.splashlook[1]
            self.expect_centred(splash, "the splash")
            self.expect(self.splashfirst == splash, "the splash moved after it came up",
                        (self.splashfirst, splash))
            self.expect({"SKIP_TASKBAR", "SKIP_PAGER"} <= set(self.splashstates),
                        "the splash is kept out of task bars and pagers (_NET_WM_STATE)", self.splashstates)
        self.expect_bordered(self.splashlook, SPLASH_SIZE, "the splash")
        self.assertEqual([w["name"] for w in self.session.ask("windows") if "showing" in w["states"]],
                         [CAPTION], "the windows on the screen")

        texts = self.texts()
        self.expect(texts == {"turn": "EDIT", "blackcount": "2", "whitecount": "2", "portrait": texts["portrait"],
                              "message": WELCOME, "message2": EDIT_HINT},
                    "the labels after the start-up", texts)
        self.expect(texts["portrait"].startswith("対戦者"), "the portrait's name", texts["portrait"])
        # A screen reader hears each side label after its heading, which it is told labels it.
        self.expect_spoken("after the start-up", turn="順番 編集中", blackcount="黒コマ 2", whitecount="白コマ 2")
        self.expect_headings_tied()

        names = self.squares()
        want = [squarename(i) + " " + {27: "白", 28: "黒", 35: "黒", 36: "白"}.get(i, "空き")
                for i in range(64)]
        self.expect(names == want, "the squares' names after the start-up", names)

        if self.x11:
            # The search that finds the client area on Wayland's screenshots finds it where X has
            # it, here on the picture of the window that X placed.
            self.look(lambda v: self.findclient(v.shot) == self.origin, "the client area found on the picture",
                      lambda v: (self.findclient(v.shot), self.origin))
        kinds = [pictures.kind_of(n) for n in want]
        self.look(lambda v: pictures.squares(v) == kinds, "the pictures on the squares do not match their names",
                  pictures.squares)

        def colours(view):
            return {"board": view.pixel(*pictures.board_point()),
                    "window": view.pixel(*pictures.window_point()),
                    "turn": view.pixel(LABELS["turn"][0] + 3, LABELS["turn"][1] + 3)}
        self.look(lambda v: colours(v) == {"board": (128, 128, 0), "window": (255, 255, 192), "turn": (192, 192, 192)},
                  "the default colours and the edit look's silver", colours)
        self.look(lambda v: v.count(LABELS["turn"], (0, 0, 128)) > 20, "the edit look's navy text",
                  lambda v: v.count(LABELS["turn"], (0, 0, 128)))
        self.look(pictures.portrait_blank, "the portrait is not blank")

    def test_menus_hold_their_commands_and_only_the_stop_is_disabled(self):
        bar = self.session.ask("menubar", window=CAPTION)
        self.expect(bar["items"] == ["試合", "機能", "デザイン", "ヘルプ"], "the menu bar", bar["items"])
        for path, captions in MENUS.items():
            menu = self.menustate(*path)
            self.expect("enabled" in menu["states"], f"menu {' > '.join(path)} is disabled", menu)
            items = menu.get("items", [])
            self.expect([i["name"] for i in items] == captions, f"the items of {' > '.join(path)}",
                        [i["name"] for i in items])
            for item in items:
                if item["role"] == "separator":
                    continue
                enabled = "enabled" in item["states"]
                self.expect(enabled == (item["name"] != "試合中止"),
                            f"{' > '.join(path + (item['name'],))} enabled: {enabled}", item)


class BesidePanel(GameTest):
    """A desktop with a panel along the top of the screen, which the window manager keeps free."""

    panel = 48

    def setUp(self):
        if self.kind != "mutter":
            self.skipTest("only a window manager keeps a panel's strip out of the area windows take")
        super().setUp()

    def splashshown(self):
        self.splashplace = self.session.outer(self.splash)

    def visiblewindow(self, size):
        """The program's one X window of a bordered window's client size, once it shows."""
        found = [w for w, _, g in self.session.visible() if bordered(size, g)]
        return found[0] if len(found) == 1 else None

    def test_windows_centre_on_the_screen_and_the_help_on_the_area_left_free(self):
        free = self.session.workarea()
        # The splash, the main window and the version dialog stand where they stand on any
        # desktop, in the middle of the whole screen, with room to spare beside the panel.
        self.expect_centred(self.splashplace, "the splash")
        self.expect_centred(self.firstplace, "the main window")
        self.choose("ヘルプ", "ﾊﾞｰｼﾞｮﾝ情報")
        dialog = self.until(lambda: self.visiblewindow(DIALOG_SIZE), "the version dialog")
        self.expect_centred(self.session.outer(dialog), "the version dialog")
        self.session.ask("act", window="ﾊﾞｰｼﾞｮﾝ情報", name="確認")
        self.until(self.mainwindow, "the main window back after the version dialog")
        # The help, sized for the free area, is centred on it.
        self.choose("ヘルプ", "目次")
        helpwindow = self.until(lambda: next((w for w, title, _ in self.session.visible()
                                              if title not in ("", CAPTION)), None), "the help's X window")

        def centred():
            outer = self.session.outer(helpwindow)
            off = offcentre(outer, free)
            if max(abs(v) for v in off) > 1:
                raise LookupError(f"the help stands at {outer}, off the free area's centre by {off}")
            return outer
        self.until(centred, f"the help centred on the area {free} that the panel leaves free")


if __name__ == "__main__":
    unittest.main()
