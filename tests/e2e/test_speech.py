"""What a screen reader says of the game: Orca listens in the session, and each case waits for
what it speaks. A move, the owner's reply with its comment, a refused square with the squares
that can be played, a pass and the result, the first mission's banner and the keys that read
the status and the legal squares, in Japanese and in English. The squares are played from the
keyboard, as a player who cannot see the board plays them."""

import os
import re
import unittest

from listening import Listening
from session import slotfile

# Black cannot move; white's one move, c1, takes b1 and leaves no piece of black's: a pass, then
# the result with the move that ends the match.
BLACK_STUCK = ["21000000"] + ["00000000"] * 7

JAPANESE = {
    "owner": ("試合", "ムクルの飼い主（初心者向け）", "初めに打つ（黒）"),
    "humans": ("試合", "人間同士"),
    "load": ("機能", "盤面読み込み", "Data1"),
    "missions": ("試合", "ロボ（ミッションモード）"),
    "started": "黒の番です。",
    "refused": "a1 には置けません。 置ける場所: c4, d3, e6, f5。",
    "moved": "黒 d3、1 個返りました。 黒 4、白 1。 白の番です。 ムクルの飼い主が考えています。",
    # The owner's move is its own choice; each of them turns one piece. Its comment follows.
    "reply": re.compile("白 [a-h][1-8]、1 個返りました。 黒 3、白 3。 黒の番です。 (「.+)"),
    "status": "黒の番です。 黒 3、白 3。 対戦者はムクルの飼い主（白）です。 {comment}",
    "loaded": "データ 1 を読み込みました。",
    "passed": "黒パス 白の番です。",
    "keys": {"l": "白の置ける場所: c1。", "s": "白の番です。 黒 1、白 1。 対戦者は人間です。 黒パス"},
    # Neither side can move after c1: the end, without a pass.
    "ended": "白 c1、1 個返りました。 黒 0、白 3。 勝敗！ 白の勝ち！ 試合中でないのでコマ配置の変更が可能です。",
    "mission": "ミッション 1。 ワタシヲタオセ。 黒の番です。",
}

ENGLISH = {
    "owner": ("Game", "Mukuru's Owner (Beginner)", "Move First (Black)"),
    "humans": ("Game", "Two Players"),
    "load": ("Tools", "Load Board", "Slot 1"),
    "missions": ("Game", "Robo (Mission Mode)"),
    "started": "Black to move.",
    "refused": "a1 cannot be played. Legal moves: c4, d3, e6, f5.",
    "moved": "Black d3, 1 turned. Black 4, white 1. White to move. Mukuru's owner is thinking.",
    "reply": re.compile("White [a-h][1-8], 1 turned\\. Black 3, white 3\\. Black to move\\. (\u201c.+)"),
    "status": "Black to move. Black 3, white 3. Rival: Mukuru's owner, playing white. {comment}",
    "loaded": "Board loaded from slot 1.",
    "passed": "Black passes. White to move.",
    "keys": {"l": "White can play c1.", "s": "White to move. Black 1, white 1. Rival: human. Black passes."},
    "ended": "White c1, 1 turned. Black 0, white 3. Game over! White wins! "
             "No match on: click the squares to edit the board.",
    "mission": "Mission 1. DEFEAT ME. Black to move.",
}


class Spoken(Listening):
    """The cases, for a language given by its texts."""

    said = JAPANESE

    def test_a_refused_square_a_move_and_the_owners_reply(self):
        since = self.heard()
        self.choose(*self.said["owner"])
        self.hear(self.said["started"], since, "the match against the owner beginning")
        self.takefocus()
        since = self.heard()
        self.press("a1")
        self.hear(self.said["refused"], since, "why a1 cannot be played, and where black can play")
        since = self.heard()
        self.press("d3", "Return")
        moved = self.hear(self.said["moved"], since, "black's move")
        reply = self.hear(self.said["reply"], moved + 1, "the owner's reply and its comment")
        comment = self.said["reply"].fullmatch(self.session.reader.spoken()[reply]).group(1)
        since = self.heard()
        self.keys("s")
        self.hear(self.said["status"].format(comment=comment), since, "the status, the owner's comment with it")
        self.expect_once()

    def test_a_pass_the_keys_and_the_result(self):
        with open(os.path.join(self.session.workdir, slotfile(1)), "wb") as f:
            f.write(b"".join(row.encode() + b"\r\n" for row in BLACK_STUCK))
        since = self.heard()
        self.choose(*self.said["load"])
        since = self.hear(self.said["loaded"], since, "the board file loaded") + 1
        self.choose(*self.said["humans"])
        self.hear(self.said["passed"], since, "black's pass and white's turn")
        self.takefocus()
        for key, answer in self.said["keys"].items():
            since = self.heard()
            self.keys(key)
            self.hear(answer, since, f"the answer to key {key}")
        since = self.heard()
        self.press("c1")
        self.hear(self.said["ended"], since, "white's last move, black's pass and the result")
        self.expect_once()

    def test_the_first_mission_banner(self):
        since = self.heard()
        self.choose(*self.said["missions"])
        self.hear(self.said["mission"], since, "the first mission's banner")
        self.expect_once()


class SpokenInEnglish(Spoken):
    locale = {"LANG": "en_US.UTF-8", "LANGUAGE": "en"}
    caption = "Rumona"
    said = ENGLISH


if __name__ == "__main__":
    unittest.main()
