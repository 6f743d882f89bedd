"""The colours a person sees change: mission mode's yellow on black, and the five designs."""

import unittest

from session import EDIT_HINT, GameTest, square
import pictures

# An outside yardstick: the colours a person sees on the screen, written out again on purpose.
DEFAULT = {"board": (128, 128, 0), "window": (255, 255, 192)}

# Caption, board colour, window colour; the dark yellow comes last to show it gives back the
# start-up colours after another design.
DESIGNS = (
    ("薄い黄色", (255, 255, 0), (0, 0, 0)),
    ("緑色", (0, 128, 0), (128, 128, 128)),
    ("黄緑色", (0, 255, 0), (128, 128, 0)),
    ("灰色", (192, 192, 192), (128, 255, 255)),
    ("濃い黄色", DEFAULT["board"], DEFAULT["window"]),
)


def colours(view):
    return {"board": view.pixel(*pictures.board_point()), "window": view.pixel(*pictures.window_point())}


class Colours(GameTest):
    def test_mission_mode_paints_the_board_yellow_on_black_until_it_is_stopped(self):
        self.choose("試合", "ロボ（ミッションモード）")
        self.wait_texts("the first mission's banner", message="ＭＩＳＳＩＯＮ １", message2="ワタシヲタオセ。",
                        turn="黒", portrait="対戦者 ロボ")
        a1 = square("a1")
        self.expect(self.names([a1])[a1] == "a1 白", "the first mission's board has white in the corner",
                    self.names([a1]))
        self.look(lambda v: colours(v) == {"board": (255, 255, 0), "window": (0, 0, 0)},
                         "the mission colours: a yellow board on a black window")
        for path in (("デザイン",), ("機能", "盤面保存"), ("機能", "盤面読み込み"), ("試合",)):
            menu = self.menustate(*path)
            self.expect("enabled" not in menu["states"], f"{' > '.join(path)} is usable during a mission", menu)

        self.choose("機能", "試合中止")
        # The stop's message written out on purpose: these tests read the running program from
        # outside, a yardstick for the game's matchStopped that the core tests compare with.
        self.wait_texts("the stop to return to edit mode", message="試合を中止しました。", message2=EDIT_HINT,
                        turn="EDIT")
        self.look(lambda v: colours(v) == DEFAULT, "the default colours back after the stop")
        self.expect("enabled" in self.menustate("デザイン")["states"], "the design menu after the stop")

    def test_each_design_sets_the_board_and_window_colours(self):
        for caption, board, window in DESIGNS:
            self.choose("デザイン", caption)
            self.look(lambda v: colours(v) == {"board": board, "window": window},
                             f"design {caption}: board {board} on window {window}")
        # Designs change only colours.
        self.expect(self.texts()["turn"] == "EDIT" and self.texts()["blackcount"] == "2", "the labels after the designs",
                    self.texts())


if __name__ == "__main__":
    unittest.main()
