"""What Orca says of the keys that tell play again and read the board: M the last move, H the
moves before it, Shift with a column letter that column, an arrow beyond the board's edge, the
name of a square the side to move may play, and V, the pace of a match between the computers,
in Japanese and in English. The squares are played from the keyboard; the move made on the
focused square is heard once, in its announcement, and not again from the square."""

import re
import unittest

from listening import BUTTON, Listening

JAPANESE = {
    "humans": ("試合", "人間同士"),
    "watch": ("試合", "犬 VS その飼い主", "飼い主（黒） ＶＳ ムクル（白）（観戦）"),
    "started": "黒の番です。",
    # Orca reads the focused square by its name, then what it is.
    "playable": re.compile("d3 空き、置けます.*"),
    "placed": "d3 黒",
    "black": "黒 d3、1 個返りました。 黒 4、白 1。 白の番です。",
    "white": "白 c3、1 個返りました。 黒 3、白 3。 黒の番です。",
    "m": "白 c3、1 個返りました。 黒 3、白 3。",
    "h": "黒 d3、白 c3。",
    "shift+d": "d1 から d2 空き, d3 黒, d4 白, d5 黒, d6 から d8 空き。",
    "edge": "端",
    "watching": "観戦中: 黒 ムクルの飼い主、白 ムクル。",
    "tenth": re.compile("10 手目。 黒 [0-9]+、白 [0-9]+。"),
    "every": "観戦: すべての手を読み上げます。",
    "move": re.compile("(黒|白) [a-h][1-8]、[0-9]+ 個返りました。 黒 [0-9]+、白 [0-9]+。 .+"),
    "back": "観戦: 10 手ごとに読み上げます。",
    "result": re.compile("黒 [0-9]+、白 [0-9]+。 勝敗！ .+ 試合中でないのでコマ配置の変更が可能です。"),
}

ENGLISH = {
    "humans": ("Game", "Two Players"),
    "watch": ("Game", "Dog vs. Owner", "Watch Owner (Black) vs. Mukuru (White)"),
    "started": "Black to move.",
    "playable": re.compile("d3 empty, playable.*"),
    "placed": "d3 black",
    "black": "Black d3, 1 turned. Black 4, white 1. White to move.",
    "white": "White c3, 1 turned. Black 3, white 3. Black to move.",
    "m": "White c3, 1 turned. Black 3, white 3.",
    "h": "Black d3, White c3.",
    "shift+d": "d1 to d2 empty, d3 black, d4 white, d5 black, d6 to d8 empty.",
    "edge": "edge",
    "watching": "Watching: Mukuru's owner on black, Mukuru on white.",
    "tenth": re.compile("Move 10\\. Black [0-9]+, white [0-9]+\\."),
    "every": "Watching: every move spoken.",
    "move": re.compile("(Black|White) [a-h][1-8], [0-9]+ turned\\. Black [0-9]+, white [0-9]+\\. .+"),
    "back": "Watching: every 10 moves spoken.",
    "result": re.compile("Black [0-9]+, white [0-9]+\\. Game over! .+ No match on: click the squares to edit the board\\."),
}


class KeysSpoken(Listening):
    """The cases, for a language given by its texts."""

    said = JAPANESE

    def test_the_last_move_the_moves_a_column_and_the_edge(self):
        since = self.heard()
        self.choose(*self.said["humans"])
        self.hear(self.said["started"], since, "the match between two people beginning")
        self.takefocus()
        since = self.heard()
        self.press("d3", key=None)
        self.hear(self.said["playable"], since, "d3 named as a square black may play")
        since = self.heard()
        self.keys("Return")
        moved = self.hear(self.said["black"], since, "black's move")
        self.press("c3", "Return")
        self.hear(self.said["white"], moved + 1, "white's move")
        placed = [at for at, said in enumerate(self.session.reader.spoken()[since:]) if said.startswith(self.said["placed"])]
        self.expect(not placed, "d3 named again after the move that names it",
                    self.transcript(self.session.reader.spoken()))
        # Back on d3, it is read with its piece: the name reached Orca once the focus had left.
        since = self.heard()
        self.press("d3", key=None)
        self.hear(f"{self.said['placed']} {BUTTON}", since, "d3 with black's piece, on coming back to it")
        for key in ("m", "h", "shift+d"):
            since = self.heard()
            self.keys(key)
            self.hear(self.said[key], since, f"the answer to {key}")
        since = self.heard()
        self.press("c1", "Up")
        self.hear(self.said["edge"], since, "the edge beyond c1")
        self.expect_once()

    def test_a_match_of_the_computers_at_a_listeners_pace(self):
        since = self.heard()
        self.choose(*self.said["watch"])
        self.hear(self.said["watching"], since, "the match to watch beginning")
        self.hear(self.said["tenth"], since, "the tenth move's counts")
        self.takefocus()
        since = self.heard()
        self.keys("v")
        since = self.hear(self.said["every"], since, "every move asked for") + 1
        self.hear(self.said["move"], since, "a move of the computers")
        since = self.heard()
        self.keys("v")
        since = self.hear(self.said["back"], since, "every tenth move again") + 1
        # The rest of the match, some 40 seconds at most.
        self.speech_timeout = 120.0
        self.hear(self.said["result"], since, "the counts and the result")


class KeysSpokenInEnglish(KeysSpoken):
    locale = {"LANG": "en_US.UTF-8", "LANGUAGE": "en"}
    caption = "Rumona"
    said = ENGLISH


if __name__ == "__main__":
    unittest.main()
