"""What a screen reader says of the game: Orca listens in the session, and each case waits for
what it speaks. A move, the owner's reply with its comment, a refused square with the squares
that can be played, a pass and the result, the first mission's banner and the keys that read
the status and the legal squares, in Japanese and in English. The squares are played from the
keyboard, as a player who cannot see the board plays them."""

import os
import re
import time
import unicodedata
import unittest

from session import GameTest, slotfile, square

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
    "ended": "白 c1、1 個返りました。 黒 0、白 3。 黒パス 勝敗！  白の勝ち！ 試合中でないのでコマ配置の変更が可能です。",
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
    "ended": "White c1, 1 turned. Black 0, white 3. Black passes. Game over!  White wins! "
             "No match on: click the squares to edit the board.",
    "mission": "Mission 1. DEFEAT ME. Black to move.",
}


def says(utterance, want):
    """Whether an utterance is the text `want`, or matches it whole if it is a pattern. Orca
    ends a text that ends in no punctuation with a full stop, its pause before what follows."""
    if not isinstance(want, str):
        return want.fullmatch(utterance) is not None
    return utterance == want or (utterance == want + "." and not unicodedata.category(want[-1]).startswith("P"))


class Spoken(GameTest):
    """The cases, for a language given by its texts."""

    screenreader = True
    typing = True
    said = JAPANESE
    # Orca speaks some time after the program has told it; under load, seconds later.
    speech_timeout = 45.0

    def setUp(self):
        super().setUp()
        # Every announcement the test has waited for, each to be heard once in all.
        self.expected = []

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

    # ---- listening -----------------------------------------------------------------------
    def heard(self):
        """How many utterances Orca has spoken so far: where the next step's speech begins."""
        return len(self.session.reader.spoken())

    def hear(self, want, since, what):
        """Waits until Orca speaks `want`, a whole utterance or a pattern for one, at or after
        utterance `since`, and gives the utterance's place. Fails with all that Orca said if it
        never does."""
        self.expected.append(want)
        deadline = time.monotonic() + self.speech_timeout
        while True:
            said = self.session.reader.spoken()
            for at in range(since, len(said)):
                if says(said[at], want):
                    return at
            self.failifended(what)
            if time.monotonic() > deadline:
                self.fail(f"Orca did not say {what}, {want!r}, after utterance {since}; it said:\n"
                          + self.transcript(said))
            time.sleep(0.05)

    def expect_once(self):
        """Each announcement that was waited for is spoken once only: none told twice over, nor
        read again from a label that has moved on."""
        said = self.session.reader.spoken()
        twice = [want for want in self.expected
                 if sum(1 for utterance in said if says(utterance, want)) != 1]
        self.expect(not twice, f"announcements not spoken exactly once: {twice}; Orca said:\n"
                    + self.transcript(said))

    @staticmethod
    def transcript(said):
        return "\n".join(f"{at:3}: {utterance}" for at, utterance in enumerate(said))

    # ---- the keyboard --------------------------------------------------------------------
    def takefocus(self):
        """Brings the keyboard focus to the board, as Tab does in the window."""
        self.focuswindow()
        self.keys("Tab")
        self.waitfocus("a square to take the keyboard focus on Tab")

    def press(self, name, key="space"):
        """Walks the keyboard focus to square `name` with the arrow keys and presses `key` on it."""
        here, there = self.waitfocus("a square with the keyboard focus"), square(name)
        dx, dy = there % 8 - here % 8, there // 8 - here // 8
        steps = ["Right" if dx > 0 else "Left"] * abs(dx) + ["Down" if dy > 0 else "Up"] * abs(dy)
        if steps:
            self.keys(*steps)
        self.waitfocus(f"the keyboard focus to reach {name}", there)
        self.keys(key)

    def waitfocus(self, what, want=None):
        """Waits until one square holds the keyboard focus (square `want`, if given), as the
        accessibility tree tells it, and gives that square."""
        def probe():
            byindex = {c["index"]: c for c in self.controls(states=True)}
            hits = [i for i in range(64) if "focused" in byindex[self.place[i]]["states"]]
            return hits if len(hits) == 1 and want in (None, hits[0]) else None
        return self.until(probe, what)[0]


class SpokenInEnglish(Spoken):
    locale = {"LANG": "en_US.UTF-8", "LANGUAGE": "en"}
    caption = "Rumona"
    said = ENGLISH


if __name__ == "__main__":
    unittest.main()
