"""Matches: two humans at one board, a human against the owner, and a spectator match."""

import re
import unittest

from session import GameTest, square
import pictures


class Matches(GameTest):
    def test_two_humans_open_and_the_captured_disc_turns_over(self):
        self.choose("試合", "人間同士")
        self.wait_texts("the human match to begin with black to move", turn="黒", portrait="対戦者 人間")
        menu = self.menustate("機能")
        stop = next(i for i in menu["items"] if i["name"] == "試合中止")
        self.expect("enabled" in stop["states"], "試合中止 is not enabled during the match", stop)

        # A click where black cannot move shows where it can.
        self.click(square("a1"))
        legal = [square(n) for n in ("d3", "c4", "f5", "e6")]
        self.look(lambda view: pictures.hinted(view) == legal,
                         "hint circles on d3, c4, f5 and e6 after a click on a1")

        d3, d4 = square("d3"), square("d4")
        # The captured disc shows edge-on for one 170 ms step before it lands black side up; the
        # recording starts before the click, so that it holds d4's name from before the move.
        self.record([d4])
        self.click(d3)
        seen = self.recorded([d4], until="^d4 黒$", key=d4)[d4]
        self.expect(seen == ["d4 白", "d4 黒に返る途中", "d4 黒"],
                    "the names d4 went through while it turned over", seen)
        texts = self.wait_texts("the counts after d3", blackcount="4", whitecount="1", turn="白")
        # White waits for its click: what is shown stays, and is what a screen reader hears.
        self.expect_spoken("after black's d3", turn="順番 白", blackcount="黒コマ 4", whitecount="白コマ 1")
        # What the move announced leaves every control where it was in the tree.
        now = self.findcontrols()
        self.expect(now == self.place, "controls moved in the tree after the move: (before, after)",
                    {k: (i, now.get(k)) for k, i in self.place.items() if now.get(k) != i})
        self.expect(self.names([d3])[d3] == "d3 黒", "d3 after the move", self.names([d3]))
        self.look(lambda v: (pictures.square_kind(v, d3), pictures.square_kind(v, d4)) == ("black", "black"),
                  "the pictures on d3 and d4", lambda v: (pictures.square_kind(v, d3), pictures.square_kind(v, d4)))
        self.look(lambda v: pictures.hinted(v) == [], "hint circles left after the move", pictures.hinted)
        self.assertEqual(texts["message"], "", "the first message line in a match between humans")

    def test_the_owner_answers_a_move_with_a_comment(self):
        self.choose("試合", "ムクルの飼い主（初心者向け）", "初めに打つ（黒）")
        self.wait_texts("the match against the owner to begin", turn="黒", portrait="対戦者 ムクルの飼い主")
        self.click(square("d3"))
        # The owner replies at once, says something and hands the move back.
        # Every reply to d3 turns one piece. The texts are read one by one, so all of them are
        # waited for: under load an early count may be read before the turn label changes.
        texts = self.wait_texts("the owner's comment and black to move again",
                                message=re.compile("^「"), turn="黒", blackcount="3", whitecount="3")
        counts = int(texts["blackcount"]), int(texts["whitecount"])
        self.expect(sum(counts) == 6 and counts[1] >= 2, "the counts after one move each", counts)
        names = self.squares()
        on_board = (sum(n.endswith(" 黒") for n in names), sum(n.endswith(" 白") for n in names))
        self.expect(on_board == counts, "the squares' names against the counts", (on_board, counts))
        want = [pictures.kind_of(n) for n in names]
        self.look(lambda v: pictures.squares(v) == want, "the pictures against the names", pictures.squares)

    def test_a_spectator_match_plays_itself(self):
        # Each side's turn shows only while that computer thinks and its discs turn over: the
        # turn label is recorded from before the match, every 10 ms, not read now and then
        # between the other readings.
        self.record(["turn"], period=0.01)
        self.choose("試合", "犬 VS その飼い主", "ムクル（黒） ＶＳ 飼い主（白）（観戦）")
        self.wait_texts("the spectator match to begin", portrait="対戦者 ムクル")
        game = self.menustate("試合")
        self.expect("enabled" not in game["states"], "the match menu stays enabled during a match", game)
        # Both computers move on their own, taking turns, and comment on their moves.
        texts = self.wait_texts("four moves of the spectator match", timeout=30,
                                where=lambda t: int(t["blackcount"]) + int(t["whitecount"]) >= 8)
        turns = self.recorded(["turn"])["turn"]
        self.expect(set(turns) >= {"黒", "白"}, "the turn label while the computers play", turns)
        self.expect(texts["message"].startswith("「"), "the computers' comments", texts)

if __name__ == "__main__":
    unittest.main()
